// Reading the claims of access tokens. The app never verifies signatures (the server does); it only needs
// the expiry to renew ahead of time, and the scope of a view-as token.

export const DEV_PLACEHOLDER_TOKEN = 'loc-display-stamp';

export function decodeJwtPayload(token: unknown): Record<string, unknown> | null {
  if (typeof token !== 'string') return null;
  const parts = token.split('.');
  if (parts.length < 2 || !parts[1]) return null;
  try {
    const b64 = parts[1].replace(/-/g, '+').replace(/_/g, '/');
    const padded = b64 + '='.repeat((4 - (b64.length % 4)) % 4);
    const binary = atob(padded);
    const bytes = Uint8Array.from(binary, (ch) => ch.charCodeAt(0));
    const payload = JSON.parse(new TextDecoder().decode(bytes));
    return payload && typeof payload === 'object' ? (payload as Record<string, unknown>) : null;
  } catch {
    return null;
  }
}

export function decodeJwtExpMs(token: unknown): number | undefined {
  const exp = decodeJwtPayload(token)?.exp;
  return typeof exp === 'number' && Number.isFinite(exp) ? exp * 1000 : undefined;
}

/** Placeholders of development previews never expire. */
export function isDevPlaceholderToken(token: unknown): boolean {
  return typeof token === 'string' && (token === DEV_PLACEHOLDER_TOKEN || token.startsWith('local-token-') || token.startsWith('audit-'));
}

export function isTokenExpired(token: unknown, skewMs = 0): boolean {
  if (!token || typeof token !== 'string') return true;
  if (isDevPlaceholderToken(token)) return false;
  const expMs = decodeJwtExpMs(token);
  if (expMs === undefined) return false;
  return expMs - Date.now() <= skewMs;
}

export function needsProactiveRefresh(token: unknown, skewMs = 300_000): boolean {
  return isTokenExpired(token, skewMs);
}
