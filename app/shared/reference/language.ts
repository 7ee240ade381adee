// The seven languages of the driver forms and how a label object is read in one of them.

export const REFERENCE_LANGUAGES = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'] as const;
export type ReferenceLanguage = (typeof REFERENCE_LANGUAGES)[number];
/** One text per reference language. */
export type Labels = Record<ReferenceLanguage, string>;

/** The part before the first "-", lower-cased, when it is a reference language; empty means ja; else en. */
export function toReferenceLanguage(language: string | null | undefined): ReferenceLanguage {
  const code = String(language ?? '').trim();
  if (!code) return 'ja';
  const base = code.split('-')[0].toLowerCase();
  return (REFERENCE_LANGUAGES as readonly string[]).includes(base) ? (base as ReferenceLanguage) : 'en';
}

/** The text in the language, else the en, ja or uz text, else the fallback. */
export function pickLocalizedText(
  language: string | null | undefined,
  labels: Partial<Record<string, string>> | null | undefined,
  fallback = '',
): string {
  if (!labels) return fallback;
  return labels[toReferenceLanguage(language)] || labels.en || labels.ja || labels.uz || fallback;
}
