// Texts of the sign-in screens: looked up by key, with the Japanese text as the call-site default so a key
// missing from a table never shows up as a bare key.
import { useCallback } from 'react';
import { useT } from '../../i18n';
import enAuth from '../../i18n/locales/en/auth';
import jaAuth from '../../i18n/locales/ja/auth';
import neAuth from '../../i18n/locales/ne/auth';
import ruAuth from '../../i18n/locales/ru/auth';
import uzAuth from '../../i18n/locales/uz/auth';
import viAuth from '../../i18n/locales/vi/auth';
import zhAuth from '../../i18n/locales/zh/auth';

export type AuthTextKey = keyof typeof jaAuth;
export type Say = (key: AuthTextKey, params?: Record<string, string | number>) => string;

export function useAuthText(): { say: Say; lang: string } {
  const { t, lang } = useT();
  const say = useCallback<Say>((key, params) => t(key, { defaultValue: jaAuth[key], ...(params ?? {}) }), [t]);
  return { say, lang };
}

/** One text in all seven languages, for records (incidents) that carry every language at once. */
export function textInAllLanguages(key: AuthTextKey): Record<string, string> {
  return { ja: jaAuth[key], en: enAuth[key], uz: uzAuth[key], ru: ruAuth[key], zh: zhAuth[key], vi: viAuth[key], ne: neAuth[key] };
}
