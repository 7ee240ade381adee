// Session renewal. One renewal runs per page (callers share its promise) and renewals of several tabs are
// serialised by a Web Lock, so a rotated refresh token is used exactly once. After every wait the epoch and
// the user are compared again: a renewal that began before a sign-out or an account switch must neither sign
// the new session out nor store stale tokens.
import { ENDPOINTS } from '../api/config';
import { getDeviceHeaders, getDeviceMetadata } from '../api/device';
import { fetchWithTimeout, readJsonBody } from '../api/timedFetch';
import { isImpersonating } from './impersonation';
import { recordRotation, wasRecentlyRotated } from './rotationLedger';
import { DEV_PLACEHOLDER_TOKEN, isTokenExpired } from './jwt';
import {
  ensureNativeTokensHydrated,
  getAuthSessionEpoch,
  getStoredRefreshTokenValue,
  getStoredToken,
  getStoredUser,
  getStoredUserId,
  isTerminalAuthFailure,
  setStoredTokens,
} from './tokens';
import { upsertSavedAccount } from './savedAccounts';
import { broadcastAuthSync } from './authSync';

export const REFRESH_LOCK_NAME = 'zelvo_auth_refresh_lock';
const REFRESH_TIMEOUT_MS = 8000;

/** true: renewed; false: the session is dead; undefined: undecided, try again later. */
export type RefreshResult = boolean | undefined;

let running: Promise<RefreshResult> | null = null;

export function isRefreshRunning(): boolean {
  return running !== null;
}

/** Runs fn while holding the cross-tab lock; where the browser has no lock manager it runs unguarded. */
export async function withRefreshLock<T>(fn: () => Promise<T>): Promise<T> {
  const locks = typeof navigator !== 'undefined' ? (navigator as Navigator & { locks?: LockManager }).locks : undefined;
  if (locks && typeof locks.request === 'function') {
    return locks.request(REFRESH_LOCK_NAME, { mode: 'exclusive' }, () => fn()) as Promise<T>;
  }
  return fn();
}

export function refreshAccessToken(): Promise<RefreshResult> {
  if (isImpersonating()) return Promise.resolve(undefined);
  if (running) return running;
  // Read in the same task as the caller's look at the access token: another tab's write lands between
  // tasks, so what this renewal remembers matches what made the caller ask for it.
  running = renew(getStoredRefreshTokenValue(), getStoredUserId(), getAuthSessionEpoch()).finally(() => {
    running = null;
  });
  return running;
}

async function renew(rememberedBefore: string | null, userId: string | null, epoch: number): Promise<RefreshResult> {
  await ensureNativeTokensHydrated();
  const remembered = rememberedBefore ?? getStoredRefreshTokenValue();
  if (!remembered) return false;

  return withRefreshLock(async (): Promise<RefreshResult> => {
    const current = getStoredRefreshTokenValue();
    if (!current) return false;
    if (getStoredUserId() !== userId) return undefined;
    // Another tab renewed while this one waited for the lock: its rotated tokens are already stored.
    if (current !== remembered) return true;
    if (getAuthSessionEpoch() !== epoch) return undefined;
    // The previous lock holder may have spent this very token while its new one is still on the way here.
    if (await wasRecentlyRotated(current)) return awaitRotatedTokens(current, userId);

    let response: Response;
    try {
      response = await fetchWithTimeout(
        ENDPOINTS.REFRESH_TOKEN,
        {
          method: 'POST',
          headers: { 'Content-Type': 'application/json', ...getDeviceHeaders() },
          body: JSON.stringify({ refreshToken: current, ...getDeviceMetadata() }),
          credentials: 'omit',
          cache: 'no-store',
        },
        REFRESH_TIMEOUT_MS,
      );
    } catch (err) {
      console.warn('[auth] Refresh token transient network error:', (err as Error)?.name ?? 'Error');
      return undefined;
    }
    const sameSession = () => getAuthSessionEpoch() === epoch && getStoredUserId() === userId;
    if (!sameSession()) return undefined;
    const body = await readJsonBody(response);

    if (response.ok) {
      const token = (body.token ?? body.accessToken) as string | undefined;
      if (!token || typeof token !== 'string') return false;
      if (!sameSession()) return undefined;
      const refreshToken = typeof body.refreshToken === 'string' && body.refreshToken ? body.refreshToken : current;
      const sessionId = typeof body.sessionId === 'string' ? body.sessionId : undefined;
      const refreshExpiresAt = (body.refreshExpiresAt as string | number | undefined) ?? undefined;
      setStoredTokens({ accessToken: token, refreshToken, sessionId, refreshExpiresAt }, { preserveEpoch: true });
      if (refreshToken !== current) await recordRotation(current);
      upsertSavedAccount(getStoredUser(), { refreshToken, sessionId, refreshExpiresAt });
      broadcastAuthSync({ type: 'TOKENS_UPDATED', token, refreshToken, sessionId, userId, isUserSwitch: false });
      return true;
    }

    const stored = getStoredRefreshTokenValue();
    if (stored && stored !== current && getStoredUserId() === userId && getStoredToken()) return true;
    if (response.status === 429 || response.status >= 500) return undefined;
    if (!sameSession()) return undefined;
    if (isTerminalAuthFailure(response.status, body.code) || response.status === 400) return false;
    return undefined;
  });
}

const ROTATION_WAIT_MS = 3000;

/** Waits for another tab's rotated tokens to reach this tab's storage; undecided when they never come. */
async function awaitRotatedTokens(spent: string, userId: string | null): Promise<RefreshResult> {
  const deadline = Date.now() + ROTATION_WAIT_MS;
  while (Date.now() < deadline) {
    const stored = getStoredRefreshTokenValue();
    if (!stored || getStoredUserId() !== userId) return undefined;
    if (stored !== spent) return Boolean(getStoredToken());
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
  return undefined;
}

export async function ensureFreshAccessToken({ skewMs = 300_000 }: { skewMs?: number } = {}): Promise<RefreshResult> {
  if (isImpersonating()) return true;
  await ensureNativeTokensHydrated();
  const token = getStoredToken();
  if (token === DEV_PLACEHOLDER_TOKEN) return true;
  if (token && !isTokenExpired(token, skewMs)) return true;
  if (getStoredRefreshTokenValue()) return refreshAccessToken();
  return Boolean(token);
}

export function isTokenExpiringSoon(token: unknown, skewMs = 300_000): boolean {
  return isTokenExpired(token, skewMs);
}
