/** The seven interface languages, in the order their cards appear on the language screen. */
export const LANGUAGE_CODES = ['ja', 'en', 'ru', 'vi', 'zh', 'ne', 'uz'] as const;
export type LanguageCode = (typeof LANGUAGE_CODES)[number];

export interface LanguageInfo {
  code: LanguageCode;
  /** Name in the language itself (first line of the card). */
  name: string;
  /** Second line of the card. */
  subtitle: string;
  /** Intl locale used for numbers and dates. */
  locale: string;
  /** Suffix of translated record fields (titleEn, nameUz …); Japanese is the base field. */
  fieldSuffix: string;
  /** Open Graph locale. */
  ogLocale: string;
}

// Each language is named in itself (what a reader looks for on the language screen), the same in every
// interface language: a data table, not text for the translation tables.
export const LANGUAGES: readonly LanguageInfo[] = [
  { code: 'ja', name: '日本語', subtitle: 'にほんご', locale: 'ja-JP', fieldSuffix: '', ogLocale: 'ja_JP' },
  { code: 'en', name: 'English', subtitle: 'English', locale: 'en-US', fieldSuffix: 'En', ogLocale: 'en_US' },
  { code: 'ru', name: 'Русский', subtitle: 'Русский', locale: 'ru-RU', fieldSuffix: 'Ru', ogLocale: 'ru_RU' },
  { code: 'vi', name: 'Tiếng Việt', subtitle: 'Việt Nam', locale: 'vi-VN', fieldSuffix: 'Vi', ogLocale: 'vi_VN' },
  { code: 'zh', name: '中文', subtitle: '简体中文', locale: 'zh-CN', fieldSuffix: 'Zh', ogLocale: 'zh_CN' },
  { code: 'ne', name: 'नेपाली', subtitle: 'नेपाल', locale: 'ne-NP', fieldSuffix: 'Ne', ogLocale: 'ne_NP' },
  { code: 'uz', name: "O'zbekcha", subtitle: "O'zbek tili", locale: 'uz-UZ', fieldSuffix: 'Uz', ogLocale: 'uz_UZ' },
];

const BY_CODE = new Map<string, LanguageInfo>(LANGUAGES.map((l) => [l.code, l]));

export function isLanguageCode(value: unknown): value is LanguageCode {
  return typeof value === 'string' && BY_CODE.has(value);
}

export function languageInfo(code: LanguageCode): LanguageInfo {
  return BY_CODE.get(code)!;
}

/** "zh-TW" → "zh", "EN_us" → "en"; anything outside the seven codes is Japanese, the reference language. */
export function normalizeLanguage(code: unknown): LanguageCode {
  if (typeof code !== 'string') return 'ja';
  const base = code.trim().toLowerCase().split(/[-_]/, 1)[0];
  return isLanguageCode(base) ? base : 'ja';
}

/** Intl locale for a language; unknown languages format as American English. */
export function localeFor(language: unknown): string {
  if (typeof language !== 'string') return 'en-US';
  return BY_CODE.get(language.slice(0, 2).toLowerCase())?.locale ?? 'en-US';
}

/** The language the user chose, kept on the device. */
export const LANG_STORAGE_KEY = 'zelvo_lang';
