// Listing records: the app's status rules agree with the engine's golden tables, normalization keeps
// what the filters need, and merging keeps the newest-first order.
import { beforeAll, describe, expect, it } from 'vitest';
import { mergeListings, compareNewest } from './merge';
import { normalizeJobListing, normalizeSchoolListing, schoolLicenseKeys } from './normalize';
import { isDemoRecord, isInactiveListing, isVerifiedListing, verificationSummary } from './status';
import { goldenTable, loadTestEngine } from '../platform/testing/engine';

beforeAll(loadTestEngine);

describe('status rules match the server', () => {
  it.each(goldenTable('listings', 'isDemoRecord'))('isDemoRecord %j', ({ args, expect: expected }) => {
    expect(isDemoRecord(args[0])).toBe(expected);
  });
  it.each(goldenTable('listings', 'isInactiveListing'))('isInactiveListing %j', ({ args, expect: expected }) => {
    expect(isInactiveListing(args[0])).toBe(expected);
  });
});

describe('verification', () => {
  it.each([
    [{ isContractVerified: true }, true, true],
    [{ authorVerified: true }, true, false],
    [{ corporateNumberVerified: true, authorVerified: true }, false, false],
    [{ registryChecked: true, companyVerified: true }, true, true],
    [{ verificationStatus: 'pending', authorVerified: true }, false, false],
    [{ isContractVerified: false, companyVerified: true }, false, false],
  ])('%j', (raw, verified, contract) => {
    const s = verificationSummary(raw);
    expect(s.verified).toBe(verified);
    expect(s.isContractVerified).toBe(contract);
    expect(isVerifiedListing(raw)).toBe(verified);
  });
});

describe('normalizeJobListing', () => {
  it('places a job saved at the map default in its own prefecture, marked approximate', () => {
    const osaka = normalizeJobListing({ id: 'a', lat: 35.6812, lng: 139.7671, prefecture: '大阪府' })!;
    expect([osaka.lat, osaka.lng]).toEqual([34.6863, 135.52]);
    expect(osaka.coordsApproximate).toBe(true);
    const tokyo = normalizeJobListing({ id: 'b', lat: 35.6812, lng: 139.7671, prefecture: '東京都' })!;
    expect([tokyo.lat, tokyo.lng]).toEqual([35.6812, 139.7671]);
    expect(tokyo).not.toHaveProperty('coordsApproximate');
  });

  it('reads grouped and snake_case fields and keeps unknown ones', () => {
    const job = normalizeJobListing({
      id: 7, type: '派遣社員', category: 'truck', subCategory: 'long_distance', salary: '250000 / Oyiga', truckType: 'AT車',
      location: { prefecture: '神奈川県', city: '横浜市', addressLine: '本牧1', nearestStation: 'マイカー通勤可', walkMinutes: 4 },
      conditions: { socialInsurance: true, acceptedSswLanes: ['A', 'X'], acceptsAgencyPitches: true },
      contact: { phone: '045-000-0000', callReceptionStyle: '一般公開' }, shoukai: { enabled: true, amount: 30000 },
      branches: [{ name: '川崎', phone: '044-1', phone_public: false, walk_minutes: 'x' }],
    })!;
    expect(job).toMatchObject({
      id: '7', type: 'dispatch', category: 'delivery_driver', subcategory: 'long_haul_truck', salary: '¥250,000',
      salaryRaw: '250000', fullAddress: '神奈川県, 横浜市, 本牧1', nearestStation: '', carCommuteOk: true, walkTime: 4,
      insurance: 'insurance_full', acceptedSswLanes: ['A'], acceptsAgencyPitches: true, phone: '045-000-0000', phoneMode: 'public',
      hasShoukai: true, shoukaiAmount: '¥30,000', truckType: 'AT車', company: 'Kompaniya',
    });
    expect(job.branches[0]).toMatchObject({ id: 'b0', phone: '', phonePublic: false, walkMinutes: null });
    expect(normalizeJobListing({ title: 'no id' })).toBeNull();
  });

  it('builds salary text from bounds and finds the prefecture in a full address', () => {
    const job = normalizeJobListing({ id: 'c', salary: { min: 200000, max: 260000 }, fullAddress: '札幌市中央区北1条' })!;
    expect(job.salary).toBe('¥200,000〜¥260,000');
    expect(job.salaryRaw).toBe('200000〜260000');
    expect(job.prefecture).toBe('Hokkaido');
  });
});

describe('normalizeSchoolListing', () => {
  it('derives courses, licence keys, styles, features and languages', () => {
    const school = normalizeSchoolListing({
      id: 's', name: 'みどり', price: 298000, courses: [{ license: 'AT', key: 'Futsu' }, { name: 'Course 2', license: 'AT' }, '大型二種免許'],
      facilities: ['合宿免許', '無料送迎バス'], langs: ['日本語', 'VN'], shoukai: { enabled: true, amount: 10000 },
    })!;
    expect(school.courses).toEqual(['Futsu', 'AT', '大型二種免許']);
    expect(school.price).toBe('¥298,000');
    expect(school.licenseKeys).toEqual(expect.arrayContaining(['Futsu', 'OogataNishu']));
    expect(school.licenseKeys).not.toContain('Oogata');
    expect(school.trainingStyle).toContain('Gashuku');
    expect(school.features).toEqual(expect.arrayContaining(['dormitory', 'shuttle', 'shoukai']));
    expect(school.langs).toEqual(['JA', 'VI', 'VN']);
    expect(school.hasAccommodation).toBe(true);
  });

  it.each([
    [['準中型免許'], ['JunChugata'], ['Chugata']],
    [['nishu'], ['FutsuNishu', 'OogataNishu'], []],
    [['junchugata'], ['JunChugata', 'Junchugata'], []],
    [['大型特殊免許'], ['OogataTokushu'], ['Oogata']],
  ])('licence keys of %j', (values, present, absent) => {
    const keys = schoolLicenseKeys(values);
    for (const k of present) expect(keys).toContain(k);
    for (const k of absent) expect(keys).not.toContain(k);
  });
});

describe('merge and order', () => {
  it('lays incoming over existing, drops inactive, sorts newest first with natural id ties', () => {
    const existing = [
      { id: 'j9', publishedAt: '2026-01-01T00:00:00Z', note: 'kept' },
      { id: 'j2', publishedAt: '2026-01-02T00:00:00Z' },
    ];
    const incoming = [{ id: 'j9', title: 'new' }, { id: 'j10', publishedAt: '2026-01-01T00:00:00Z' }, { id: 'j2', isActive: false }];
    const merged = mergeListings<Record<string, unknown>>(existing, incoming);
    expect(merged.map((j) => j.id)).toEqual(['j10', 'j9']);
    expect(merged[1]).toMatchObject({ note: 'kept', title: 'new' });
    expect(compareNewest({ id: 'a', publishedAt: 'garbage' }, { id: 'b', createdAt: '2020-01-01' })).toBeGreaterThan(0);
  });
});
