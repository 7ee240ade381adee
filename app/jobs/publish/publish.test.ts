import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { lookupPostalCode } from './postalLookup';
import { scaledSize } from './imageCompressor';
import { loadTestEngine } from '../../platform/testing/engine';
import { blankForm, duplicateForm, formFromListing, formatPostalCode, parseAddressParts, type AdForm } from './form';
import { buildJobPayload, buildSchoolPayload, type PayloadContext } from './payload';
import { buildQuickJob, quickRulesInput, withRole, type QuickPostForm } from './quickPost';
import { errorsOf, firstFailingField } from './validation';
import { fallbackCoordinates, formProblems, jobPublishRules, quickPostSalary, schoolPublishRules } from './engineCalls';
import { deleteDraft, draftKey, loadDraft, saveDraft } from './drafts';
import { expiryOf, moderationNotice } from './expiry';
import { moveToTrash, restoreFromTrash, type ListingRef, type TrashDeps } from './trash';
import { STATUTORY_DEFAULTS } from './presets';

beforeAll(() => loadTestEngine());

const ctx: PayloadContext = { companyName: '青葉運輸', agency: null };
const jobPayload = (form: AdForm, c: PayloadContext = ctx) => buildJobPayload(form, jobPublishRules(form), c, fallbackCoordinates);
const validate = (form: AdForm) => errorsOf(formProblems(form, form.kind, 'editor'), form.branches.map((b) => b.name));

function validJobForm(fields: Partial<AdForm> = {}): AdForm {
  return {
    ...blankForm('job', {}),
    title: '大型ドライバー', salary: '月給30万円', bonus: 'bonus_yearly', subcategory: 'long_haul_truck', postalCode: '135-0061',
    prefecture: '東京都', detailAddress: '江東区', townAddress: '豊洲1-2-3', phone: '03-1234-5678', email: 'hr@aoba.example.com',
    description: '幹線輸送', hasShoukai: 'no', workplaceScopeOfChange: '変更なし', dutiesScopeOfChange: '変更なし', renewalLimitText: '期間の定めなし',
    ...fields,
  };
}

describe('publishing an edited listing through the shared rules', () => {
  const listing = { id: 'job_1', title: '大型', prefecture: '東京都', city: '江東区', lat: 35.65, lng: 139.8, status: 'rejected', moderation: { reason: '給与が不明確' } };

  it.each([
    ['rejected', 'rejected', null, true],
    ['pending', 'pending', null, true],
    ['hidden by moderation', 'active', { hidden: true }, true],
    ['active', 'active', null, false],
  ])('a %s listing is sent for review again: %s', (_name, status, moderation, resubmit) => {
    const payload = jobPayload(formFromListing({ ...listing, status, moderation: moderation ?? listing.moderation }, {}));
    if (resubmit) expect(payload).toMatchObject({ status: 'pending', resubmit: true, moderation: { hidden: true, status: 'pending' } });
    else expect(payload).toMatchObject({ status: 'active' });
    if (!resubmit) expect(payload).not.toHaveProperty('resubmit');
  });

  it('keeps stored coordinates while the address is unchanged and replaces them when the city changes', () => {
    const form = formFromListing(listing, {});
    expect(jobPayload(form)).toMatchObject({ lat: 35.65, lng: 139.8 });
    const moved = jobPayload({ ...form, detailAddress: '八王子市' });
    expect(moved).toMatchObject(fallbackCoordinates('東京都', '八王子市'));
    expect(moved.lat).not.toBe(35.65);
    // A copy is a new listing: its coordinates come from the table even for the same address.
    expect(jobPayload(duplicateForm(form))).toMatchObject(fallbackCoordinates('東京都', '江東区'));
  });

  it('a job that is not international never sends lane A; the salary text gives the range', () => {
    const payload = jobPayload(validJobForm({ acceptedSswLanes: ['C', 'A'], isInternational: false, salary: '月給28万〜35万円（残業手当含む）' }));
    expect(payload).toMatchObject({ acceptedSswLanes: ['C'], allowedTracks: ['TRACK_C_JP_READY'], minSalary: 280_000, maxSalary: 350_000 });
    expect(jobPayload(validJobForm({ title: '海上コンテナ', subcategory: '' })).licenses).toEqual(['lic_kenin']);
  });

  it('agency caps are sent only above zero; an agency never opens its job to pitches and discloses itself', () => {
    const form = validJobForm({ acceptsAgencyPitches: true, maxAgencyFeeYen: '¥300,000円', maxAgencyFeePercent: '140' });
    expect(jobPayload(form)).toMatchObject({ maxAgencyFeeYen: 300_000, maxAgencyFeePercent: 100 });
    expect(jobPayload({ ...form, maxAgencyFeeYen: '0', maxAgencyFeePercent: '' })).not.toHaveProperty('maxAgencyFeeYen');
    const agency = { agencyUserId: 'ag1', agencyName: '紹介社', mhlwPermitNumber: '13-ユ-000001', isaRsoNumber: '', supportedLanguages: [] };
    const byAgency = jobPayload(form, { ...ctx, agency });
    expect(byAgency).not.toHaveProperty('acceptsAgencyPitches');
    expect(byAgency).toMatchObject({ listingSource: 'agency', agencyUserId: 'ag1', agencyDisclosure: { supportedLanguages: ['ja'], candidateFeeYen: 0 } });
  });

  it('school payload: courses become records, accommodation from the facilities', () => {
    const form: AdForm = { ...validJobForm(), kind: 'school', courses: ['Futsu'], langs: ['JP'], facilities: ['合宿免許'], hasShoukai: 'no' };
    const payload = buildSchoolPayload(form, schoolPublishRules(form), ctx, fallbackCoordinates);
    expect(payload).toMatchObject({ courses: [{ name: 'Futsu', license: 'Futsu' }], hasAccommodation: true, hasShoukai: false, shoukaiAmount: 0, name: '青葉運輸' });
  });
});

describe('the editor form', () => {
  it.each([
    ['〒135-0061 東京都江東区豊洲1-2-3', { postalCode: '135-0061', prefecture: '東京都', city: '江東区', town: '豊洲1-2-3' }],
    ['神奈川県横浜市西区みなとみらい2', { postalCode: '', prefecture: '神奈川県', city: '横浜市西区', town: 'みなとみらい2' }],
    ['北海道虻田郡倶知安町南1条', { postalCode: '', prefecture: '北海道', city: '虻田郡倶知安町', town: '南1条' }],
  ])('parses %s', (text, parts) => {
    expect(parseAddressParts(text)).toEqual(parts);
  });

  it.each([['1350061', '135-0061'], ['１３５００６１９', '135-0061'], ['13', '13'], ['135a00', '135-00']])('postal code %s -> %s', (input, out) => {
    expect(formatPostalCode(input)).toBe(out);
  });

  it('a duplicate drops id, coordinates and moderation and marks the title once, within 50 characters', () => {
    const form = formFromListing({ id: 'j1', title: 'A'.repeat(49), lat: 35, lng: 139, status: 'rejected' }, {});
    const copy = duplicateForm(form);
    expect(copy.id).toBeUndefined();
    expect(copy.lat).toBeNull();
    expect([...copy.title].length).toBeLessThanOrEqual(50);
    expect(copy.title.endsWith('（コピー）')).toBe(true);
    expect(duplicateForm(copy).title).toBe(copy.title);
    expect(jobPayload(copy).status).toBe('active');
  });

  it.each([
    ['a referral of 999 yen', { hasShoukai: 'yes' as const, shoukaiFee: '999' }, 'shoukaiFee', 'minShoukaiSum'],
    ['a malformed postal code', { postalCode: '1350' }, 'postalCode', 'invalidPostalCode'],
    ['a short phone', { phone: '0312' }, 'phone', 'invalidPhone'],
    ['an e-mail without domain dot', { email: 'hr@aoba' }, 'email', 'invalidEmail'],
    ['a branch job without branches', { hiringScope: 'branch' as const }, 'branches', 'reqBranches'],
    ['no statutory renewal text', { renewalLimitText: ' ' }, 'renewalLimitText', 'reqRenewalLimit'],
  ])('%s is refused', (_name, fields, field, key) => {
    const errors = validate(validJobForm(fields));
    expect(errors[field]?.key).toBe(key);
    expect(firstFailingField(errors)).toBe(field);
  });

  it('a valid form passes, 1,000 yen of referral included; errors scroll to the first field in screen order', () => {
    expect(validate(validJobForm({ hasShoukai: 'yes', shoukaiFee: '1,000' }))).toEqual({});
    expect(firstFailingField(validate(validJobForm({ title: '', email: '' })))).toBe('title');
  });
});

describe('quick post', () => {
  const quick = (fields: Partial<QuickPostForm> = {}): QuickPostForm => ({
    roleId: 'truck_10t', title: '', titleEdited: false, salaryMin: '', salaryMax: '', companyName: '青葉運輸', postalCode: '', prefecture: '東京都',
    city: '江東区', town: '', corridorId: 'track_c', acceptsAgencyPitches: false, maxAgencyFeeYen: '', ...STATUTORY_DEFAULTS,
    holidayType: '週休2日制', socialInsurance: true, carCommuteOk: true, nearestStation: '', disclosuresConfirmed: true, ...fields,
  });

  it.each([
    ['35', '45', 350_000, 450_000],
    ['', '', 350_000, 350_000],
    ['400000', '30', 400_000, 400_000],
    ['abc', '500,000', 350_000, 500_000],
    ['３０', '３８', 300_000, 380_000],
  ])('salary %s / %s publishes %i to %i', (min, max, lo, hi) => {
    const job = buildQuickJob(quick({ salaryMin: min, salaryMax: max }), quickPostSalary(min, max), { lat: 1, lng: 2 }, null);
    expect(job).toMatchObject({ minSalary: lo, maxSalary: hi, salary: `月給 ${lo.toLocaleString('ja-JP')}円〜${hi.toLocaleString('ja-JP')}円` });
  });

  it('maps the role and the corridor, and asks for company, prefecture and the confirmed disclosures', () => {
    const job = buildQuickJob(quick({ roleId: 'trailer', corridorId: 'track_cba' }), quickPostSalary('', ''), { lat: 1, lng: 2 }, null);
    expect(job).toMatchObject({ category: 'delivery_driver', subcategory: 'container_trailer', licenses: ['lic_kenin', 'lic_oogata'], isInternational: true, overseasStrictGate: true, insurance: 'insurance_full' });
    const rule = (f: QuickPostForm) => formProblems(quickRulesInput(f), 'job', 'quick')[0]?.rule ?? null;
    expect(rule(quick({ companyName: ' ' }))).toBe('reqCompany');
    expect(rule(quick({ prefecture: '' }))).toBe('reqPrefecture');
    expect(rule(quick({ disclosuresConfirmed: false }))).toBe('reqDisclosureConfirm');
    expect(rule(quick())).toBeNull();
    expect(withRole(quick({ title: '自分の題名', titleEdited: true }), 'bus').title).toBe('自分の題名');
    expect(withRole(quick(), 'bus').title).toContain('バス');
  });
});

describe('drafts per account and kind', () => {
  beforeEach(() => localStorage.clear());

  it('a job draft opens for the next new job only, empty forms and edits are not kept', () => {
    saveDraft('co1', validJobForm({ title: '下書き' }));
    expect(loadDraft('co1', 'job')?.title).toBe('下書き');
    expect(loadDraft('co1', 'school')).toBeNull();
    expect(loadDraft('co2', 'job')).toBeNull();
    saveDraft('co1', blankForm('job', {}));
    expect(localStorage.getItem(draftKey('co1', 'job'))).toBeNull();
    saveDraft('co1', validJobForm({ id: 'j1' }));
    expect(loadDraft('co1', 'job')).toBeNull();
    saveDraft('co1', validJobForm({ isInternational: true }));
    expect(loadDraft('co1', 'job_intl')).not.toBeNull();
    deleteDraft('co1', 'job_intl');
    expect(loadDraft('co1', 'job_intl')).toBeNull();
  });
});

describe('expiry and moderation notices', () => {
  const now = Date.parse('2026-05-01T00:00:00Z');
  it.each([
    [{ status: 'expired', expiresAt: '2027-01-01' }, 'expired'],
    [{ expiresAt: 'not a date' }, 'none'],
    [{ expiresAt: '2026-04-30T00:00:00Z' }, 'expired'],
    [{ expiresAt: '2026-05-08T00:00:00Z' }, 'soon'],
    [{ expiresAt: '2026-05-09T00:00:01Z' }, 'ok'],
  ])('%o is %s', (listing, state) => {
    expect(expiryOf(listing, now).state).toBe(state);
  });

  it.each([
    [{ status: 'rejected', moderation: { reason: '不明確' } }, { kind: 'rejected', reason: '不明確' }],
    [{ status: 'pending', moderation: { reason: 'x' } }, { kind: 'pending', reason: '' }],
    [{ status: 'hidden' }, { kind: 'hidden', reason: '' }],
    [{ status: 'active' }, null],
    [{ status: 'trashed' }, null],
  ])('%o shows %o', (listing, notice) => {
    expect(moderationNotice(listing)).toEqual(notice);
  });
});

describe('trash with per-item revert', () => {
  function deps(failing: Set<string>) {
    const hidden = new Set<string>();
    const status = new Map<string, string>();
    const d: TrashDeps = {
      hide: (keys) => keys.forEach((k) => hidden.add(k)),
      unhide: (keys) => keys.forEach((k) => hidden.delete(k)),
      setStatus: (i, s) => status.set(i.id, s),
      server: async (i) => {
        if (failing.has(i.id)) throw new Error('offline');
      },
      isDeviceOnly: (i) => i.id.startsWith('local_'),
      notifyChanged: () => undefined,
    };
    return { d, hidden, status };
  }
  const items: ListingRef[] = [{ kind: 'job', id: 'a' }, { kind: 'job', id: 'b' }, { kind: 'school', id: 'c' }, { kind: 'job', id: 'local_d' }];

  it('puts back exactly the items whose server call failed', async () => {
    const { d, hidden, status } = deps(new Set(['a', 'c']));
    const failed = await moveToTrash(items, d);
    expect(failed.map((i) => i.id)).toEqual(['a', 'c']);
    expect([...hidden].sort()).toEqual(['ad_job:b', 'ad_job:local_d']);
    expect(Object.fromEntries(status)).toEqual({ a: 'active', b: 'trashed', c: 'active' });
  });

  it('all three come back when the server cannot be reached; a restore failure goes back to the trash', async () => {
    const { d, hidden } = deps(new Set(['a', 'b', 'c']));
    expect(await moveToTrash(items.slice(0, 3), d)).toHaveLength(3);
    expect(hidden.size).toBe(0);
    const second = deps(new Set(['b']));
    second.hidden.add('ad_job:a').add('ad_job:b');
    await restoreFromTrash(items.slice(0, 2), second.d);
    expect([...second.hidden]).toEqual(['ad_job:b']);
    expect(second.status.get('b')).toBe('trashed');
  });
});

describe('postal code lookup', () => {
  afterEach(() => vi.unstubAllGlobals());

  it('offline it sends nothing and says so', async () => {
    const fetchSpy = vi.fn();
    vi.stubGlobal('fetch', fetchSpy);
    vi.spyOn(navigator, 'onLine', 'get').mockReturnValueOnce(false);
    expect(await lookupPostalCode('135-0061')).toEqual({ ok: false, reason: 'offline' });
    expect(fetchSpy).not.toHaveBeenCalled();
  });

  it('only the latest lookup fills the form', async () => {
    const answers: ((body: unknown) => void)[] = [];
    vi.stubGlobal('fetch', vi.fn(() => new Promise((resolve) => answers.push((body) => resolve({ json: async () => body })))));
    const first = lookupPostalCode('135-0061');
    const second = lookupPostalCode('530-0001');
    answers[1]({ results: [{ address1: '大阪府', address2: '大阪市北区', address3: '梅田' }] });
    answers[0]({ results: [{ address1: '東京都', address2: '江東区', address3: '豊洲' }] });
    expect(await second).toEqual({ ok: true, address: { prefecture: '大阪府', city: '大阪市北区', town: '梅田' } });
    expect(await first).toBeNull();
  });
});

describe('image size', () => {
  it.each([
    [1200, 800, 600, 400],
    [800, 1600, 300, 600],
    [600, 300, 600, 300],
    [100, 50, 100, 50],
  ])('%i×%i is drawn at %i×%i', (w, h, ow, oh) => {
    expect(scaledSize(w, h)).toEqual({ width: ow, height: oh });
  });
});
