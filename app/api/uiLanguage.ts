// The current UI language for texts that are built outside of components (incidents, error messages).
import i18next from 'i18next';
import { LANG_STORAGE_KEY } from '../i18n/languages';
import { local } from '../shared/storage';

export const UI_LANGUAGES = ['ja', 'en', 'ru', 'vi', 'zh', 'ne', 'uz'] as const;
export type UiLanguage = (typeof UI_LANGUAGES)[number];
export type LocalizedText = Partial<Record<UiLanguage, string>>;

export function normalizeUiLanguage(code: unknown): UiLanguage {
  const cut = String(code ?? '').toLowerCase().split(/[-_]/)[0];
  return (UI_LANGUAGES as readonly string[]).includes(cut) ? (cut as UiLanguage) : 'ja';
}

export function currentUiLanguage(): UiLanguage {
  const engine = i18next?.language;
  if (engine) return normalizeUiLanguage(engine);
  return normalizeUiLanguage(local.get(LANG_STORAGE_KEY) ?? 'ja');
}

/** The text for the language, else English, else Japanese. */
export function textIn(lang: string, texts: LocalizedText): string {
  const code = normalizeUiLanguage(lang);
  return texts[code] ?? texts.en ?? texts.ja ?? '';
}
