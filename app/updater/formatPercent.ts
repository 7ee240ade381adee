import { languageInfo, type LanguageCode } from '../i18n';

/** The progress number in the language's own digits (Nepali texts write Devanagari digits). */
export function progressNumber(progress: number, lang: LanguageCode): string {
  try {
    return new Intl.NumberFormat(languageInfo(lang).locale, { maximumFractionDigits: 0 }).format(progress);
  } catch {
    return String(Math.round(progress));
  }
}
