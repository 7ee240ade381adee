// Texts read straight from the tables, without the i18n engine: for code that runs outside components, and
// for the crash screen, which must still speak when the engine is what failed.
import { LANGUAGE_CODES, normalizeLanguage, type LanguageCode } from './languages';
import { TEXT_TABLES } from './tables';

/** The text of `key` in the language, else English, else Japanese, else empty. */
export function tableText(language: unknown, key: string): string {
  const lang = normalizeLanguage(language);
  for (const code of [lang, 'en', 'ja'] as const) {
    const value = TEXT_TABLES[code]?.[key];
    if (value) return value;
  }
  return '';
}

/** The text of `key` in every language, for values that are handed on before a language is chosen. */
export function tableTexts(key: string): Record<LanguageCode, string> {
  return Object.fromEntries(LANGUAGE_CODES.map((code) => [code, tableText(code, key)])) as Record<LanguageCode, string>;
}
