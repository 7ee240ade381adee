import { beforeEach, describe, expect, it } from 'vitest';
import { blankForm, duplicateForm, formFromListing, formatPostalCode, parseAddressParts, type AdForm } from './form';
import { buildJobPayload, buildSchoolPayload, coordinatesFor, inferLicences, type PayloadContext } from './payload';
import { buildQuickJob, quickPostProblem, quickSalaryRange, withRole, type QuickPostForm } from './quickPost';
import { firstFailingField, validateAdForm } from './validation';
import { deleteDraft, draftKey, loadDraft, saveDraft } from './drafts';
import { expiryOf, moderationNotice } from './expiry';
import { moveToTrash, restoreFromTrash, type ListingRef, type TrashDeps } from './trash';
import { lanesForJob, tracksFromLanes } from './lanes';
import { STATUTORY_DEFAULTS } from './presets';

const fallback = (prefecture: string, city: string) => ({ lat: prefecture.length, lng: city.length + 100 });
const ctx: PayloadContext = { companyName: '青葉運輸', salaryRange: { min: 300_000, max: 0 }, fallbackCoordinates: fallback, agency: null };

function validJobForm(fields: Partial<AdForm> = {}): AdForm {
  return {
    ...blankForm('job', {}),
    title: '大型ドライバー', salary: '月給30万円', bonus: 'bonus_yearly', subcategory: 'long_haul_truck', postalCode: '135-0061',
    prefecture: '東京都', detailAddress: '江東区', townAddress: '豊洲1-2-3', phone: '03-1234-5678', email: 'hr@aoba.example.com',
    description: '幹線輸送', hasShoukai: 'no', workplaceScopeOfChange: '変更なし', dutiesScopeOfChange: '変更なし', renewalLimitText: '期間の定めなし',
    ...fields,
  };
}

describe('resubmission and coordinates of an edited listing', () => {
  const listing = { id: 'job_1', title: '大型', prefecture: '東京都', city: '江東区', lat: 35.65, lng: 139.8, status: 'rejected', moderation: { reason: '給与が不明確' } };

  it.each([
    ['rejected', 'rejected', true],
    ['pending', 'pending', true],
    ['hidden by moderation', 'active', true],
    ['active', 'active', false],
  ])('a %s listing is sent %s', (_name, status, resubmit) => {
    const moderation = _name.startsWith('hidden') ? { hidden: true } : listing.moderation;
    const payload = buildJobPayload(formFromListing({ ...listing, status, moderation }, {}), ctx);
    if (resubmit) expect(payload).toMatchObject({ status: 'pending', resubmit: true, previousStatus: status, moderation: { hidden: true, status: 'pending' } });
    else expect(payload).toMatchObject({ status: 'active' });
    if (!resubmit) expect(payload).not.toHaveProperty('resubmit');
  });

  it('keeps stored coordinates while the address is unchanged and recomputes them when the city changes', () => {
    const form = formFromListing(listing, {});
    expect(coordinatesFor(form, fallback)).toEqual({ lat: 35.65, lng: 139.8 });
    expect(coordinatesFor({ ...form, detailAddress: '品川区' }, fallback)).toEqual(fallback('東京都', '品川区'));
    expect(coordinatesFor({ ...form, lat: 0 }, fallback)).toEqual(fallback('東京都', '江東区'));
    // A new listing never keeps coordinates, even when they match.
    expect(coordinatesFor(duplicateForm(form), fallback)).toEqual(fallback('東京都', '江東区'));
  });
});

describe('job payload rules', () => {
  it('a job that is not international never sends lane A', () => {
    const payload = buildJobPayload(validJobForm({ acceptedSswLanes: ['C', 'A'], isInternational: false }), ctx);
    expect(payload.acceptedSswLanes).toEqual(['C']);
    expect(payload.allowedTracks).toEqual(['TRACK_C_JP_READY']);
    expect(lanesForJob([], true)).toEqual(['C', 'B', 'A']);
    expect(tracksFromLanes(['X'])).toEqual(['TRACK_C_JP_READY']);
  });

  it.each([
    ['大型二種 路線バス', '', 'lic_oogata_nishu'],
    ['タクシー乗務員', '', 'lic_futsu_nishu'],
    ['海上コンテナ', '', 'lic_kenin'],
    ['2tルート配送', '', 'lic_junchugata'],
    ['長距離ドライバー', '', 'lic_oogata'],
    ['ドライバー', 'refrigerated_truck', 'lic_chugata'],
    ['倉庫作業', 'tech_forklift', 'lic_forklift'],
    ['配送スタッフ', '', 'lic_futsu'],
  ])('licences inferred from "%s" / "%s": %s', (title, sub, licence) => {
    expect(inferLicences(title, sub)).toEqual([licence]);
  });

  it('agency caps: yen without separators, percent clamped, nothing sent at zero; agencies never set pitching', () => {
    const form = validJobForm({ acceptsAgencyPitches: true, maxAgencyFeeYen: '¥300,000円', maxAgencyFeePercent: '140' });
    expect(buildJobPayload(form, ctx)).toMatchObject({ maxAgencyFeeYen: 300_000, maxAgencyFeePercent: 100 });
    expect(buildJobPayload({ ...form, maxAgencyFeeYen: '0', maxAgencyFeePercent: '' }, ctx)).not.toHaveProperty('maxAgencyFeeYen');
    const agency = { agencyUserId: 'ag1', agencyName: '紹介社', mhlwPermitNumber: '13-ユ-000001', isaRsoNumber: '', supportedLanguages: [] };
    const byAgency = buildJobPayload(form, { ...ctx, agency });
    expect(byAgency).not.toHaveProperty('acceptsAgencyPitches');
    expect(byAgency).toMatchObject({ listingSource: 'agency', agencyDisclosure: { supportedLanguages: ['ja'], candidateFeeYen: 0 } });
  });

  it('school payload: courses become records, referral only with an amount', () => {
    const form: AdForm = { ...validJobForm(), kind: 'school', courses: ['Futsu'], langs: ['JP'], facilities: ['合宿免許'], hasShoukai: 'yes', shoukaiFee: '0' };
    const payload = buildSchoolPayload(form, ctx);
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
    expect(buildJobPayload(copy, ctx).status).toBe('active');
  });

  it.each([
    ['a referral of 999 yen', { hasShoukai: 'yes' as const, shoukaiFee: '999' }, 'shoukaiFee', 'minShoukaiSum'],
    ['a malformed postal code', { postalCode: '1350' }, 'postalCode', 'invalidPostalCode'],
    ['a short phone', { phone: '0312' }, 'phone', 'invalidPhone'],
    ['an e-mail without domain dot', { email: 'hr@aoba' }, 'email', 'invalidEmail'],
    ['a branch job without branches', { hiringScope: 'branch' as const }, 'branches', 'reqBranches'],
    ['no statutory renewal text', { renewalLimitText: ' ' }, 'renewalLimitText', 'reqRenewalLimit'],
  ])('%s is refused', (_name, fields, field, key) => {
    const errors = validateAdForm(validJobForm(fields), 'ja');
    expect(errors[field]?.key).toBe(key);
    expect(firstFailingField(errors)).toBe(field);
  });

  it('a valid form passes, 1,000 yen of referral included; errors scroll to the first field in screen order', () => {
    expect(validateAdForm(validJobForm({ hasShoukai: 'yes', shoukaiFee: '1,000' }), 'ja')).toEqual({});
    expect(firstFailingField(validateAdForm(validJobForm({ title: '', email: '' }), 'ja'))).toBe('title');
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
    expect(quickSalaryRange(min, max)).toEqual({ min: lo, max: hi });
    const job = buildQuickJob(quick({ salaryMin: min, salaryMax: max }), { lat: 1, lng: 2 }, null);
    expect(job).toMatchObject({ minSalary: lo, maxSalary: hi, salary: `月給 ${lo.toLocaleString('ja-JP')}円〜${hi.toLocaleString('ja-JP')}円` });
  });

  it('maps the role and the corridor, and asks for company, prefecture and the confirmed disclosures', () => {
    const job = buildQuickJob(quick({ roleId: 'trailer', corridorId: 'track_cba' }), { lat: 1, lng: 2 }, null);
    expect(job).toMatchObject({ category: 'delivery_driver', subcategory: 'container_trailer', licenses: ['lic_kenin', 'lic_oogata'], isInternational: true, overseasStrictGate: true, insurance: 'insurance_full' });
    expect(quickPostProblem(quick({ companyName: ' ' }))).toBe('company');
    expect(quickPostProblem(quick({ prefecture: '' }))).toBe('prefecture');
    expect(quickPostProblem(quick({ disclosuresConfirmed: false }))).toBe('disclosures');
    expect(quickPostProblem(quick())).toBeNull();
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
