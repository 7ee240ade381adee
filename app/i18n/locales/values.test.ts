import { describe, expect, it } from 'vitest';
import ja from './ja/values';
import uz from './uz/values';
import en from './en/values';
import ru from './ru/values';
import zh from './zh/values';
import vi from './vi/values';
import ne from './ne/values';

const tables: Record<string, Record<string, string>> = { ja, uz, en, ru, zh, vi, ne };
const languages = Object.keys(tables);

// The ids that listings store for prefectures, north to south; a typo here or in a table
// would make a stored prefecture show up as its raw id.
const PREFECTURE_IDS = [
  'Hokkaido', 'Aomori', 'Iwate', 'Miyagi', 'Akita', 'Yamagata', 'Fukushima', 'Ibaraki',
  'Tochigi', 'Gunma', 'Saitama', 'Chiba', 'Tokyo', 'Kanagawa', 'Niigata', 'Toyama',
  'Ishikawa', 'Fukui', 'Yamanashi', 'Nagano', 'Gifu', 'Shizuoka', 'Aichi', 'Mie', 'Shiga',
  'Kyoto', 'Osaka', 'Hyogo', 'Nara', 'Wakayama', 'Tottori', 'Shimane', 'Okayama',
  'Hiroshima', 'Yamaguchi', 'Tokushima', 'Kagawa', 'Ehime', 'Kochi', 'Fukuoka', 'Saga',
  'Nagasaki', 'Kumamoto', 'Oita', 'Miyazaki', 'Kagoshima', 'Okinawa',
];

// Licence and course classes as listings and schools store them.
const LICENCE_CLASSES = [
  'Futsu', 'JunChugata', 'Junchugata', 'Chugata', 'Oogata', 'Kenin', 'OogataTokushu', 'Tokushu',
  'Nishu', 'FutsuNishu', 'ChugataNishu', 'OogataNishu', 'Nirin', 'Forklift', 'Gaimen',
];
const LANGUAGE_CODES = ['JP', 'EN', 'UZ', 'RU', 'VI', 'ZH', 'NE'];

// Option texts that older records hold verbatim in Uzbek and that screens pass through t().
const STORED_UZBEK_VALUES = [
  'Erkin grafik', 'Haftada 1 kun', 'Yotoqxona mavjud', 'Koyo Hoken (Bandlik)',
  'Yapon tilini bilish N3+', 'Futsu (Oddiy)', 'Boshqa', "Yo'q", 'Talab qilinmaydi',
];

// What a prefecture name must look like in each language.
const PREFECTURE_SHAPE: Record<string, RegExp> = {
  ja: /^(北海道|[\u4e00-\u9fff]{2,3}[都府県])$/,
  zh: /^(北海道|[\u4e00-\u9fff]{2,3}[都府县])$/,
  ru: /^[А-ЯЁ][а-яё]+$/,
  ne: /^[\u0900-\u097f]+$/,
  uz: /^[A-Z][a-z]+$/,
  en: /^[A-Z][a-z]+$/,
  vi: /^[A-Z][a-z]+$/,
};

describe('value tables', () => {
  it('hold exactly the same keys in all seven languages', () => {
    const reference = Object.keys(ja).sort();
    for (const lang of languages) {
      expect(Object.keys(tables[lang]).sort(), lang).toEqual(reference);
    }
  });

  it('have no empty or padded texts', () => {
    for (const lang of languages) {
      for (const [key, text] of Object.entries(tables[lang])) {
        expect(typeof text, `${lang}:${key}`).toBe('string');
        expect(text.trim(), `${lang}:${key}`).not.toBe('');
        expect(text, `${lang}:${key}`).toBe(text.trim());
      }
    }
  });

  it('cover all 47 prefectures and the stored values screens look up', () => {
    expect(new Set(PREFECTURE_IDS).size).toBe(47);
    for (const key of [...PREFECTURE_IDS, ...LICENCE_CLASSES, ...LANGUAGE_CODES, ...STORED_UZBEK_VALUES]) {
      expect(ja, key).toHaveProperty([key]);
    }
  });

  it.each(languages)('write every prefecture in the %s script and form', (lang) => {
    const names = PREFECTURE_IDS.map((id) => tables[lang][id]);
    for (const name of names) expect(name).toMatch(PREFECTURE_SHAPE[lang]);
    expect(new Set(names).size, 'two prefectures share a name').toBe(47);
  });

  it('keep the well-known prefecture forms of each language', () => {
    const cases: Array<[string, Record<string, string>]> = [
      ['Kyoto', { ja: '京都府', uz: 'Kioto', en: 'Kyoto', ru: 'Киото', zh: '京都府', ne: 'क्योटो' }],
      ['Hokkaido', { ja: '北海道', uz: 'Xokkaydo', ru: 'Хоккайдо', zh: '北海道', ne: 'होक्काइडो' }],
      ['Hyogo', { ja: '兵庫県', uz: 'Xyogo', ru: 'Хёго', zh: '兵库县', ne: 'ह्योगो' }],
      ['Fukushima', { uz: 'Fukusima', ru: 'Фукусима', zh: '福岛县', ne: 'फुकुशिमा' }],
      ['Gunma', { ja: '群馬県', uz: 'Gunma', ru: 'Гумма', zh: '群马县', ne: 'गुन्मा' }],
      ['Hiroshima', { uz: 'Xirosima', ru: 'Хиросима', zh: '广岛县', ne: 'हिरोशिमा' }],
      ['Tokyo', { ja: '東京都', uz: 'Tokio', ru: 'Токио', zh: '东京都', vi: 'Tokyo' }],
    ];
    for (const [id, names] of cases) {
      for (const [lang, name] of Object.entries(names)) expect(tables[lang][id], `${lang}:${id}`).toBe(name);
    }
  });

  it('translate the stored Uzbek option texts in every other language', () => {
    const known = new Set([...PREFECTURE_IDS, ...LICENCE_CLASSES, ...LANGUAGE_CODES]);
    const uzbekKeys = Object.keys(uz).filter((key) => !known.has(key));
    expect(uzbekKeys).toEqual(expect.arrayContaining(STORED_UZBEK_VALUES));
    for (const lang of languages.filter((l) => l !== 'uz')) {
      for (const key of uzbekKeys) expect(tables[lang][key], `${lang}:${key}`).not.toBe(key);
    }
  });

  it('write Uzbek with one apostrophe character only', () => {
    for (const [key, text] of Object.entries(uz)) {
      expect(text, key).not.toMatch(/[\u02bb\u02bc\u2018\u2019`]/);
    }
  });

  it('keep Japanese and Chinese apart: no Japanese-only forms in Chinese', () => {
    for (const [key, text] of Object.entries(zh)) {
      expect(text, key).not.toMatch(/[県広島児縄愛長岡徳賀庫鳥馬]|[\u3040-\u30ff]/);
    }
  });
});
