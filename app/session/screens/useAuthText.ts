// Texts of the sign-in screens: looked up by key, with the Japanese text as the call-site default so a key
// missing from a table never shows up as a bare key.
import { useCallback } from 'react';
import { useT } from '../../i18n';
import jaAuth from '../../i18n/locales/ja/auth';

export type AuthTextKey = keyof typeof jaAuth;
export type Say = (key: AuthTextKey, params?: Record<string, string | number>) => string;

export function useAuthText(): { say: Say; lang: string } {
  const { t, lang } = useT();
  const say = useCallback<Say>((key, params) => t(key, { defaultValue: jaAuth[key], ...(params ?? {}) }), [t]);
  return { say, lang };
}
