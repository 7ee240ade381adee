import i18next from 'i18next';
import { initReactI18next, useTranslation } from 'react-i18next';
import { useMemo } from 'react';
import { isLanguageCode, LANG_STORAGE_KEY, normalizeLanguage, type LanguageCode } from './languages';
import { TEXT_TABLES } from './tables';
import { makeTranslate, type Translate } from './lookup';
import { local } from '../shared/storage';

export { LANG_STORAGE_KEY };

/** Start-up language: ?lang (not stored), then the stored choice, then Japanese. */
export function startupLanguage(search: string, stored: string | null): LanguageCode {
  const fromUrl = new URLSearchParams(search).get('lang');
  if (isLanguageCode(fromUrl)) return fromUrl;
  if (isLanguageCode(stored)) return stored;
  return 'ja';
}

// The default instance: modules outside the component tree (request errors, incidents) read its language.
export const i18n = i18next;
export const t: Translate = makeTranslate(i18n);

function setDocumentLanguage(lang: string): void {
  if (typeof document !== 'undefined') document.documentElement.lang = lang;
}

/** Initialises the engine synchronously with all seven tables, before the first render. */
export function initI18n(lang: LanguageCode = startupLanguage(location.search, local.get(LANG_STORAGE_KEY))): typeof i18n {
  if (i18n.isInitialized) return i18n;
  const resources = Object.fromEntries(
    Object.entries(TEXT_TABLES).map(([code, table]) => [code, { translation: table }]),
  );
  // initAsync: false makes the tables usable before init returns; its promise carries nothing more.
  void i18n.use(initReactI18next).init({
    resources,
    lng: lang,
    fallbackLng: 'en',
    supportedLngs: Object.keys(TEXT_TABLES),
    initAsync: false,
    keySeparator: false, // stored option values such as "Futsu (Oddiy)" are keys as they stand
    nsSeparator: false,
    interpolation: { escapeValue: false }, // React escapes what it renders
    returnNull: false,
    react: { useSuspense: false },
  });
  setDocumentLanguage(lang);
  i18n.on('languageChanged', setDocumentLanguage);
  return i18n;
}

export function currentLanguage(): LanguageCode {
  return normalizeLanguage(i18n.language);
}

/** Switches the interface language; `remember` stores it as the user's choice. */
export function changeLanguage(lang: LanguageCode, remember = true): void {
  if (remember) local.set(LANG_STORAGE_KEY, lang);
  if (i18n.language !== lang) void i18n.changeLanguage(lang);
  setDocumentLanguage(lang);
}

/** The lookup for components; re-renders on every language change. */
export function useT(): { t: Translate; lang: LanguageCode } {
  const { i18n: bound } = useTranslation();
  const lang = normalizeLanguage(bound.language);
  // A new function per language makes memoised children re-render with the new texts.
  // eslint-disable-next-line react-hooks/exhaustive-deps -- the language is the reason for a new function
  const translate = useMemo<Translate>(() => (key, ...args) => t(key, ...args), [lang]);
  return { t: translate, lang };
}
