// Signing out: the server is told to revoke the session (best effort), and every copy of the account's tokens
// and client state leaves this device; a kept saved account keeps only its own refresh token for one-tap
// sign-in later.
import { ENDPOINTS } from '../api/config';
import { getDeviceHeaders } from '../api/device';
import { endImpersonation, isImpersonating } from './impersonation';
import { isDevPlaceholderToken } from './jwt';
import { purgeActiveAccountClientState } from './purge';
import { local } from '../shared/storage';
import {
  clearStoredTokens,
  getStoredRefreshTokenValue,
  getStoredToken,
  getStoredUser,
  getStoredRefreshExpiresAt,
  GUEST_SESSION_KEY,
  setStoredUser,
} from './tokens';
import { findSavedAccount, removeSavedAccount, upsertSavedAccount } from './savedAccounts';
import { broadcastAuthSync } from './authSync';
import { getStoredSessionId } from '../api/device';

/** Tells the server to end a session; fire and forget, a failure must never keep the user signed in. */
export function postLogout(refreshToken: string | null | undefined, accessToken?: string | null): void {
  if (!refreshToken && !accessToken) return;
  const headers: Record<string, string> = { 'Content-Type': 'application/json', ...getDeviceHeaders() };
  if (accessToken && !isDevPlaceholderToken(accessToken)) headers.Authorization = `Bearer ${accessToken}`;
  try {
    void fetch(ENDPOINTS.LOGOUT, {
      method: 'POST',
      headers,
      body: JSON.stringify({ refreshToken: refreshToken ?? undefined }),
      credentials: 'omit',
      keepalive: true,
    }).catch(() => undefined);
  } catch {
    /* fire and forget */
  }
}

export interface LogoutOptions {
  keepSavedAccount?: boolean;
  clearUserDrafts?: boolean;
}

export async function logoutUser({ keepSavedAccount = false, clearUserDrafts = false }: LogoutOptions = {}): Promise<void> {
  if (isImpersonating()) {
    endImpersonation();
    return;
  }
  const user = getStoredUser();
  const accessToken = getStoredToken();
  const refreshToken = getStoredRefreshTokenValue();
  const accountId = user ? String(user.id || user.email || '') : '';

  if (keepSavedAccount && user && refreshToken) {
    upsertSavedAccount(user, { refreshToken, sessionId: getStoredSessionId(), refreshExpiresAt: getStoredRefreshExpiresAt() });
  } else {
    if (accountId) removeSavedAccount(accountId);
    if (accessToken || refreshToken) postLogout(refreshToken, accessToken);
  }

  purgeActiveAccountClientState(user?.id ? String(user.id) : null, { keepSavedAccount, clearUserDrafts, accessToken });
  clearStoredTokens();
  setStoredUser(null);
  local.remove(GUEST_SESSION_KEY);
  broadcastAuthSync({ type: 'SIGNED_OUT', keepSavedAccount });
}

export function signOutKeepSaved(): Promise<void> {
  return logoutUser({ keepSavedAccount: true });
}

/** Ends a saved account's server session and forgets it on this device. */
export function revokeAndForgetSavedAccount(idOrEmail: string): void {
  const entry = findSavedAccount(idOrEmail);
  if (entry?.refreshToken && !isDevPlaceholderToken(entry.refreshToken)) postLogout(entry.refreshToken);
  removeSavedAccount(idOrEmail);
}
