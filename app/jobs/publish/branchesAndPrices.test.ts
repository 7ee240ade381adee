import { beforeAll, describe, expect, it } from 'vitest';
import { loadTestEngine } from '../../platform/testing/engine';
import { blankBranch } from './BranchEditor';
import { coursePriceSummary, withCourseChange } from './coursePrices';
import { fallbackCoordinates, formProblems, jobPublishRules } from './engineCalls';
import { blankForm, formFromListing, type AdForm } from './form';
import { buildJobPayload } from './payload';

beforeAll(() => loadTestEngine());

describe('the course price summary', () => {
  it.each([
    ['an amount gets the yen sign, grouping and 〜', ['Futsu'], { Futsu: '300000' }, {}, '普通免許 ¥300,000〜'],
    ['a written price keeps its own yen and closing bracket', ['Oogata'], { Oogata: '42万円（税込）' }, {}, '大型一種 42万円（税込）'],
    ['a range ending in ~ is not given another', ['Gaimen'], { Gaimen: '¥30,000~' }, {}, '外免切替 ¥30,000~'],
    ['a subsidised course says so; a course without price is left out', ['Futsu', 'Chugata', 'Nirin'], { Futsu: '２９８，０００', Nirin: '９万' }, { Futsu: true }, '普通免許 ¥298,000〜（給付金対象） / 二輪免許 ¥９万〜'],
    ['an unknown key is shown as it is', ['Bus'], { Bus: '500000' }, {}, 'Bus ¥500,000〜'],
  ])('%s', (_name, courses, prices, subsidy, expected) => {
    expect(coursePriceSummary(courses, prices, subsidy)).toBe(expected);
  });

  it('is cut to 160 characters', () => {
    const courses = Array.from({ length: 30 }, (_, i) => `C${i}`);
    expect([...coursePriceSummary(courses, Object.fromEntries(courses.map((c) => [c, '100000'])), {})]).toHaveLength(160);
  });

  it('the price text follows the summary until the school writes its own', () => {
    let form = withCourseChange(blankForm('school', {}), { courses: ['Futsu'], coursePrices: { Futsu: '300000' } });
    expect(form.salary).toBe('普通免許 ¥300,000〜');
    form = withCourseChange(form, { courseSubsidy: { Futsu: true } });
    expect(form.salary).toBe('普通免許 ¥300,000〜（給付金対象）');
    form = withCourseChange({ ...form, salary: '要問合せ' }, { coursePrices: { Futsu: '310000' } });
    expect(form.salary).toBe('要問合せ');
  });

  it('a listing opened for editing brings its course prices back', () => {
    const form = formFromListing({ id: 's1', isSchool: true, courses: ['Futsu'], coursePrices: { Futsu: 300000 }, courseSubsidy: { Futsu: true, Oogata: 'yes' } }, {});
    expect([form.coursePrices, form.courseSubsidy]).toEqual([{ Futsu: '300000' }, { Futsu: true, Oogata: false }]);
  });
});

describe('branch hiring', () => {
  const branch = (fields: Partial<ReturnType<typeof blankBranch>>) => ({
    ...blankBranch(), name: '横浜営業所', postalCode: '220-0012', prefecture: '神奈川県', city: '横浜市西区', town: 'みなとみらい2-2-1', phone: '045-123-4567', ...fields,
  });
  const form = (branches: AdForm['branches']): AdForm => ({
    ...blankForm('job', {}), hiringScope: 'branch', branches, title: '大型ドライバー', salary: '月給30万円', bonus: 'bonus_yes', subcategory: 'long_haul_truck',
    postalCode: '135-0061', prefecture: '東京都', detailAddress: '江東区', townAddress: '豊洲1-2-3', phone: '03-1234-5678', email: 'hr@aoba.example.com',
    description: '幹線輸送', hasShoukai: 'no', workplaceScopeOfChange: '変更なし', dutiesScopeOfChange: '変更なし', renewalLimitText: '期間の定めなし',
  });

  it('two complete branches pass; a private phone is kept for the owner with its flag, and each branch gets its own point', () => {
    const f = form([branch({}), branch({ name: '大阪営業所', postalCode: '530-0001', prefecture: '大阪府', city: '大阪市北区', town: '梅田1-1', phone: '06-1234-5678', phonePublic: false })]);
    expect(formProblems(f, 'job', 'editor')).toEqual([]);
    const sent = buildJobPayload(f, jobPublishRules(f), { companyName: '青葉運輸', agency: null }, fallbackCoordinates).branches as Record<string, unknown>[];
    expect(sent.map((b) => [b.name, b.phone, b.phonePublic])).toEqual([['横浜営業所', '045-123-4567', true], ['大阪営業所', '06-1234-5678', false]]);
    expect(sent[0].lat).not.toBe(sent[1].lat);
  });

  it('an incomplete branch is named in the problem; headquarters hiring sends no branches', () => {
    const f = form([branch({}), branch({ name: '仙台', phone: '' })]);
    expect(formProblems(f, 'job', 'editor')).toEqual([{ field: 'branches', rule: 'invalidBranch', branch: 1 }]);
    const hq = { ...f, hiringScope: 'headquarters' as const };
    expect(buildJobPayload(hq, jobPublishRules(hq), { companyName: '青葉運輸', agency: null }, fallbackCoordinates).branches).toEqual([]);
  });
});
