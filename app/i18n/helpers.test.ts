import { beforeAll, describe, expect, it } from 'vitest';
import { loadTestEngine } from '../platform/testing/engine';
import { localeFor, normalizeLanguage } from './languages';
import { pickField, pickText } from './pick';
import { formatYen } from './money';
import {
  ageFromBirthDate, formatEraYear, formatJapaneseEraDate, isAcceptableBirthDate, parseCalendarDate, todayInTokyo,
} from './dates';

describe('language codes', () => {
  it.each([
    ['zh-TW', 'zh'], ['EN_us', 'en'], ['uz', 'uz'], ['pt', 'ja'], ['', 'ja'], [undefined, 'ja'],
  ])('normalizeLanguage(%s) = %s', (input, expected) => {
    expect(normalizeLanguage(input)).toBe(expected);
  });

  it.each([
    ['ja', 'ja-JP'], ['ne', 'ne-NP'], ['zh-Hans', 'zh-CN'], ['UZ', 'uz-UZ'], ['de', 'en-US'], [null, 'en-US'],
  ])('localeFor(%s) = %s', (input, expected) => {
    expect(localeFor(input)).toBe(expected);
  });
});

describe('pickText and pickField', () => {
  it.each([
    ['zh-TW', { ja: 'A', en: 'B' }, 'B'],
    ['pt', { ja: 'A' }, 'A'],
    ['ru', { ru: 'R', en: 'B' }, 'R'],
    ['ru', { ru: '', en: 'B' }, 'B'],
    ['vi', {}, ''],
  ])('pickText(%s, %j) = %s', (lang, texts, expected) => {
    expect(pickText(lang, texts)).toBe(expected);
  });

  const record = { title: '運転手', titleEn: 'Driver', titleRu: 'Водитель' };
  it.each([
    ['uz', record, 'Driver'],
    ['ja', record, '運転手'],
    ['ru', record, 'Водитель'],
    ['ja', { titleEn: 'Driver' }, 'Driver'],
    ['ne', { title: '運転手' }, '運転手'],
    ['en', {}, ''],
  ])('pickField(%s) = %s', (lang, rec, expected) => {
    expect(pickField(rec, 'title', lang)).toBe(expected);
  });
});

describe('formatYen', () => {
  it.each([
    [250000, '¥250,000'], ['1,200,000', '¥1,200,000'], [0, '¥0'], [NaN, ''], ['abc', ''], [null, ''],
  ])('%s → %s', (amount, expected) => {
    expect(formatYen(amount as never)).toBe(expected);
  });
});

describe('calendar dates in Tokyo', () => {
  it.each([
    ['2024-03-04', { year: 2024, month: 3, day: 4 }],
    ['2024/3/4', { year: 2024, month: 3, day: 4 }],
    ['2024.03.04', { year: 2024, month: 3, day: 4 }],
    ['2024年3月4日', { year: 2024, month: 3, day: 4 }],
    ['2024 年 3 月 4', { year: 2024, month: 3, day: 4 }],
    ['2024-03-04T20:00:00Z', { year: 2024, month: 3, day: 5 }],
    ['2024-02-29', { year: 2024, month: 2, day: 29 }],
    ['2024年2月30日', null],
    ['2023-02-29', null],
    ['2024-13-01', null],
    ['1867-12-31', null],
    ['2101-01-01', null],
    ['2024-03/04', null],
    ['next tuesday', null],
    [12345, null],
  ])('parseCalendarDate(%s)', (input, expected) => {
    expect(parseCalendarDate(input)).toEqual(expected);
  });

  it('reads a Date as its date in Tokyo, whatever the device zone', () => {
    expect(parseCalendarDate(new Date('2024-12-31T16:30:00Z'))).toEqual({ year: 2025, month: 1, day: 1 });
    expect(todayInTokyo(new Date('2024-06-30T15:00:00Z'))).toEqual({ year: 2024, month: 7, day: 1 });
  });

  it.each([
    ['1989-01-07', '昭和64年1月7日'],
    ['1989-01-08', '平成元年1月8日'],
    ['2019-04-30', '平成31年4月30日'],
    ['2019-05-01', '令和元年5月1日'],
    ['2024-03-04', '令和6年3月4日'],
    ['1926-12-25', '昭和元年12月25日'],
    ['1926-12-24', '1926年12月24日'],
    ['bad', ''],
  ])('formatJapaneseEraDate(%s) = %s', (input, expected) => {
    expect(formatJapaneseEraDate(input)).toBe(expected);
  });

  it.each([
    [2019, '令和元年'], [2024, '令和6年'], [1989, '平成元年'], [2018, '平成30年'], [1926, '昭和元年'], [1990, '平成2年'], ['x', ''],
  ])('formatEraYear(%s) = %s', (year, expected) => {
    expect(formatEraYear(year)).toBe(expected);
  });

  const today = { year: 2026, month: 12, day: 13 };
  beforeAll(loadTestEngine);
  it.each([
    ['2010-12-13', true, 16],
    ['2010-12-14', false, ''],
    ['1926-12-13', true, 100],
    ['1925-12-13', false, ''],
    ['1926-12-12', true, 100],
    ['2027-01-01', false, ''],
    ['not a date', false, ''],
    ['2010年12月13日', true, 16],
  ])('birth date %s on 2026-12-13', (birth, acceptable, age) => {
    expect(isAcceptableBirthDate(birth, today)).toBe(acceptable);
    expect(ageFromBirthDate(birth, today)).toBe(age);
  });
});
