import { languageInfo, normalizeLanguage } from './languages';

export type InlineTexts = Partial<Record<string, string>>;

/** Picks an inline text for a language: that language, else English, else Japanese, else empty. */
export function pickText(language: unknown, texts: InlineTexts | null | undefined): string {
  if (!texts) return '';
  const lang = normalizeLanguage(language);
  for (const code of [lang, 'en', 'ja']) {
    const value = texts[code];
    if (typeof value === 'string' && value !== '') return value;
  }
  return '';
}

function textField(record: Record<string, unknown>, name: string): string | undefined {
  const value = record[name];
  if (typeof value === 'string' && value.trim() !== '') return value;
  if (typeof value === 'number') return String(value);
  return undefined;
}

/**
 * Reads a record's own translation from its suffixed fields (titleEn, nameUz …).
 * Japanese uses the base field; other languages fall back to English, then to the base field.
 */
export function pickField(record: unknown, field: string, language: unknown): string {
  if (!record || typeof record !== 'object') return '';
  const r = record as Record<string, unknown>;
  const lang = normalizeLanguage(language);
  if (lang === 'ja') return textField(r, field) ?? textField(r, `${field}En`) ?? '';
  const suffix = languageInfo(lang).fieldSuffix;
  return textField(r, `${field}${suffix}`) ?? textField(r, `${field}En`) ?? textField(r, field) ?? '';
}
