import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadTestEngine } from '../../platform/testing/engine';
import { historyEraYear, parseCalendarDate, parseYearMonth, resumeAge, resumeEraDate, todayInTokyo } from './resumeDates';

// The machine's zone must not matter: the suite runs as if in New York, far from Tokyo.
const savedTz = process.env.TZ;
beforeAll(() => {
  process.env.TZ = 'America/New_York';
});
afterAll(() => {
  process.env.TZ = savedTz;
});
afterEach(() => vi.useRealTimers());

describe('Japanese dates on the résumé', () => {
  it.each([
    ['2019-04-30', '平成31年4月30日'],
    ['2019/05/01', '令和元年5月1日'],
    ['1989年1月7日', '昭和64年1月7日'],
    ['1989.1.8', '平成元年1月8日'],
    ['1926-12-24', '1926年12月24日'],
    ['1926-12-25', '昭和元年12月25日'],
    ['1995-04-03', '平成7年4月3日'],
    ['2019-02-30', ''],
    ['1867-12-31', ''],
    ['2101-01-01', ''],
    ['', ''],
  ])('%s → %s', (input, expected) => {
    expect(resumeEraDate(input)).toBe(expected);
  });

  it('reads the three input forms alike and refuses days that do not exist', () => {
    const same = ['2019-05-01', '2019/5/1', '2019.05.01', '2019年5月1日', '2019年5月1'].map(parseCalendarDate);
    expect(new Set(same.map((d) => JSON.stringify(d))).size).toBe(1);
    expect(parseCalendarDate('2019-02-30')).toBeNull();
    expect(parseCalendarDate('2020-02-29')).toEqual({ year: 2020, month: 2, day: 29 });
  });

  it.each([
    [2021, '令和3'], [2019, '令和元'], [2018, '平成30'], [1989, '平成元'], [1988, '昭和63'], [1926, '昭和元'], [1925, '1925'],
  ])('history year %s → %s', (year, expected) => {
    expect(historyEraYear(year)).toBe(expected);
  });

  it.each([
    ['2020-04', { year: 2020, month: 4 }],
    ['2020/4', { year: 2020, month: 4 }],
    ['1899-12', null],
    ['2020-13', null],
    ['2015-03-20', { year: 2015, month: 3 }],
    ['Present', null],
  ])('year-month %s', (input, expected) => {
    expect(parseYearMonth(input)).toEqual(expected);
  });
});

describe("Tokyo's today and the age", () => {
  beforeAll(loadTestEngine);
  beforeEach(() => vi.useFakeTimers());

  it('is already tomorrow in Tokyo at 15:30 UTC', () => {
    vi.setSystemTime(new Date('2026-03-31T15:30:00Z'));
    expect(todayInTokyo()).toEqual({ year: 2026, month: 4, day: 1 });
    expect(resumeEraDate(todayInTokyo())).toBe('令和8年4月1日');
    // The birthday is tomorrow in UTC but today in Tokyo.
    expect(resumeAge('2000-04-01')).toBe(26);
    vi.setSystemTime(new Date('2026-03-31T14:59:59Z'));
    expect(resumeAge('2000-04-01')).toBe(25);
  });

  it.each([
    ['2010-04-01', 16],
    ['2010-04-02', ''],
    ['1926-04-01', 100],
    ['1925-04-01', ''],
    ['2030-01-01', ''],
    ['bad', ''],
  ])('born %s is shown as %s on 2026-04-01', (birth, age) => {
    vi.setSystemTime(new Date('2026-03-31T16:00:00Z'));
    expect(resumeAge(birth)).toBe(age);
  });
});
