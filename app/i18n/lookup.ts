import type { i18n as I18n, TOptions } from 'i18next';

export type TextArgs = [defaultOrOptions?: string | (TOptions & { defaultValue?: string }) | null, options?: TOptions];
export type Translate = (key: unknown, ...args: unknown[]) => string;

/**
 * The lookup every screen uses: current language → English → the call site's default → the key.
 * A key that is not text looks nothing up and passes through the first text argument (or the key as
 * text, empty for an absent key), so screens can hand already-translated or empty values to t safely.
 */
export function makeTranslate(i18n: I18n): Translate {
  return (key: unknown, ...args: unknown[]): string => {
    if (typeof key !== 'string') {
      const firstText = args.find((a): a is string => typeof a === 'string');
      if (firstText !== undefined) return firstText;
      return key == null ? '' : String(key);
    }
    const [second, third] = args;
    let options: Record<string, unknown> = {};
    let defaultValue: string | undefined;
    if (typeof second === 'string') {
      defaultValue = second;
      if (third && typeof third === 'object') options = { ...(third as object) };
    } else if (second && typeof second === 'object') {
      options = { ...(second as object) };
      if (typeof options.defaultValue === 'string') defaultValue = options.defaultValue;
    }
    delete options.defaultValue;
    const lng = i18n.language;
    for (const code of [lng, 'en']) {
      if (i18n.exists(key, { lng: code, fallbackLng: false } as TOptions)) {
        return i18n.t(key, { ...options, lng: code, fallbackLng: false } as TOptions) as string;
      }
    }
    if (defaultValue !== undefined) {
      // The default is interpolated like a table text so "{{count}} …" defaults still read well.
      return i18n.services.interpolator.interpolate(defaultValue, options, lng, {}) as string;
    }
    return key;
  };
}
