// Address by postal code through the configurable lookup service (zipcloud's answer shape). Offline or
// failing, it gives null and the caller says so; only the latest lookup may fill the form.
const DEFAULT_BASE = 'https://zipcloud.ibsnet.co.jp/api/search';
const TIMEOUT_MS = 8_000;

function serviceBase(): string {
  try {
    const v = (import.meta as unknown as { env?: Record<string, string | undefined> }).env?.VITE_ZELVO_POSTAL_BASE;
    return typeof v === 'string' && v.trim() ? v.trim() : DEFAULT_BASE;
  } catch {
    return DEFAULT_BASE;
  }
}

export interface PostalAddress {
  prefecture: string;
  city: string;
  town: string;
}

export type PostalResult = { ok: true; address: PostalAddress } | { ok: false; reason: 'offline' | 'not_found' | 'error' };

let latest = 0;

/** Resolves with null when a newer lookup started meanwhile (its answer must not apply). */
export async function lookupPostalCode(code: string): Promise<PostalResult | null> {
  const ticket = ++latest;
  const digits = code.replace(/\D/g, '');
  if (typeof navigator !== 'undefined' && navigator.onLine === false) return { ok: false, reason: 'offline' };
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), TIMEOUT_MS);
  let result: PostalResult;
  try {
    const response = await fetch(`${serviceBase()}?zipcode=${digits}`, { signal: controller.signal });
    const data = (await response.json()) as { results?: { address1?: string; address2?: string; address3?: string }[] | null };
    const first = data.results?.[0];
    result = first ? { ok: true, address: { prefecture: first.address1 ?? '', city: first.address2 ?? '', town: first.address3 ?? '' } } : { ok: false, reason: 'not_found' };
  } catch {
    result = { ok: false, reason: controller.signal.aborted ? 'error' : 'offline' };
  } finally {
    clearTimeout(timer);
  }
  return ticket === latest ? result : null;
}
