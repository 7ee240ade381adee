import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import {
  EDUCATION_LEVELS,
  JOB_ROLE_CATEGORIES,
  LICENSE_CLASSES,
  LICENSE_ORDER,
  LICENSE_ORIGINS,
  REFERENCE_LANGUAGES,
  RESIDENCE_COUNTRIES,
  TONNAGE_CLASSES,
  TRANSMISSIONS,
  VISA_STATUSES,
  defaultResidenceCountry,
  findLicenseClass,
  formatLicenseLabel,
  getResidenceCountry,
  normalizeCertificateId,
  normalizeLicenseId,
  normalizeLicenseIds,
  pickLocalizedText,
  toReferenceLanguage,
  type Labels,
} from './index';

const golden = JSON.parse(readFileSync(join(resolve(__dirname, '../../..'), 'core', 'golden', 'ssw-licenses.json'), 'utf8'));

describe('reference labels', () => {
  const labelled: [string, Labels][] = [
    ...RESIDENCE_COUNTRIES.flatMap((c) => [[`country ${c.code}`, c.labels], [`country name ${c.code}`, c.countryNames]] as [string, Labels][]),
    ...[LICENSE_ORIGINS, TRANSMISSIONS, TONNAGE_CLASSES, VISA_STATUSES, EDUCATION_LEVELS, JOB_ROLE_CATEGORIES].flatMap((list) =>
      list.map((o) => [o.id, o.labels] as [string, Labels]),
    ),
    ...LICENSE_CLASSES.map((c) => [c.id, c.jpLabels] as [string, Labels]),
  ];

  it.each(labelled)('%s has a text in every reference language', (_, labels) => {
    for (const lang of REFERENCE_LANGUAGES) expect(labels[lang]?.trim(), lang).toBeTruthy();
  });

  it('gives each licensing system its own languages for every licence class', () => {
    const own: Record<string, string[]> = { VIENNA_CIS: ['en', 'uz', 'ru'], VN: ['en', 'vi'], CN: ['en', 'zh'], NP: ['en', 'ne'], INTL_PH: ['en'] };
    for (const cls of LICENSE_CLASSES)
      for (const [system, langs] of Object.entries(own))
        for (const lang of langs) expect(cls.foreignBySystem[system as keyof typeof cls.foreignBySystem][lang as 'en'], `${cls.id} ${system} ${lang}`).toBeTruthy();
  });

  it('offers every licence class once in the licence order', () => {
    expect([...LICENSE_ORDER].sort()).toEqual(LICENSE_CLASSES.map((c) => c.shortId).sort());
  });
});

describe('languages and countries', () => {
  it.each([['', 'ja'], ['uz-Latn', 'uz'], ['RU', 'ru'], ['de', 'en'], [null, 'ja']])('toReferenceLanguage(%s) = %s', (code, lang) => {
    expect(toReferenceLanguage(code)).toBe(lang);
  });

  it('picks the language, then English, Japanese, Uzbek, then the fallback', () => {
    expect(pickLocalizedText('vi-VN', { vi: 'Xin chào', en: 'Hello' })).toBe('Xin chào');
    expect(pickLocalizedText('vi', { ja: 'こんにちは', uz: 'Salom' })).toBe('こんにちは');
    expect(pickLocalizedText('vi', { uz: 'Salom' })).toBe('Salom');
    expect(pickLocalizedText('vi', {}, 'fallback')).toBe('fallback');
  });

  it('finds countries by code and picks the default foreign country by language', () => {
    expect(getResidenceCountry('uz').jaName).toBe('ウズベキスタン');
    expect(getResidenceCountry('XX').code).toBe('JP');
    expect(getResidenceCountry('').code).toBe('JP');
    expect(['vi', 'ne', 'zh', 'en', 'uz', 'ru', 'ja'].map((l) => defaultResidenceCountry(l).code)).toEqual(['VN', 'NP', 'CN', 'PH', 'UZ', 'UZ', 'UZ']);
  });
});

describe('licence ids', () => {
  it('normalise as the engine does (the engine\'s golden cases)', () => {
    for (const c of golden.normalizeLicenseId) expect(normalizeLicenseId(c.args[0]), c.args[0]).toBe(c.expect);
    for (const c of golden.normalizeLicenseIds) expect(normalizeLicenseIds(c.args[0])).toEqual(c.expect);
    for (const c of golden.normalizeCertificateId) expect(normalizeCertificateId(c.args[0])).toBe(c.expect);
  });

  it('finds a class by id, short id, trust id or the lic_ form', () => {
    expect(findLicenseClass('lic_ogata')?.id).toBe('lic_oogata');
    expect(findLicenseClass('OGATA')?.id).toBe('lic_oogata');
    expect(findLicenseClass('futsu2')?.id).toBe('lic_futsu_nishu');
    expect(findLicenseClass('motorcycle')?.id).toBe('lic_futsu_nirin');
    expect(findLicenseClass('tractor')).toBeNull();
    expect(findLicenseClass('')).toBeNull();
  });
});

describe('formatLicenseLabel', () => {
  it.each([
    ['oogata', 'en', 'foreign_gaimen', 'JP', 'Class C / LTO Restriction 3 — Heavy Truck ≥11t (→ JP: Oogata equiv.)', 'living in Japan: the Philippine default system'],
    ['oogata', 'ru', 'foreign_gaimen', 'UZ', 'Категория C — тяжёлый грузовик ≥11 т (→ JP: экв. оогата)', 'Russian text of the CIS system'],
    ['oogata', 'ja', 'foreign_gaimen', 'UZ', '大型一種相当（ウズベキスタン免許・外免切替対象）', 'Japanese document wording'],
    ['oogata', 'vi', 'foreign_gaimen', 'UZ', 'Oogata (Xe tải nặng ≥11 tấn / Tải trọng 10 tấn+)', 'no Vietnamese text in the CIS system: the Japanese class in Vietnamese'],
    ['lic_futsu', 'zh', 'jp_license', 'JP', '普通驾照（轿车 / 面包车 <3.5吨）', 'a Japanese licence'],
    ['lic_tractor', 'en', 'jp_license', 'JP', 'lic_tractor', 'unknown ids are shown as they are'],
  ])('%s in %s (%s, %s)', (id, lang, origin, country, label) => {
    expect(formatLicenseLabel(id, lang, origin, country)).toBe(label);
  });
});
