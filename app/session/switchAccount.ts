// One-tap switch to a saved account: its stored refresh token opens a new session without the password.
import { ENDPOINTS } from '../api/config';
import { getDeviceHeaders, getDeviceMetadata } from '../api/device';
import { fetchWithTimeout, readJsonBody } from '../api/timedFetch';
import { AuthError } from './authError';
import { verifyAccountBiometricUnlock } from './biometric';
import { fetchCurrentUser } from './currentUser';
import { readUserDraft } from './drafts';
import { clearFeedFilterSessionState, purgeActiveAccountClientState } from './purge';
import { withRefreshLock } from './refresh';
import {
  clearStoredTokens,
  bumpAuthSessionEpoch,
  getStoredRefreshExpiresAt,
  getStoredRefreshTokenValue,
  getStoredToken,
  getStoredUser,
  isTerminalAuthFailure,
  setStoredTokens,
  setStoredUser,
} from './tokens';
import { accountKey, findSavedAccount, patchSavedAccount, upsertSavedAccount } from './savedAccounts';
import { broadcastAuthSync } from './authSync';
import { getStoredSessionId } from '../api/device';
import type { SavedAccount, UserRecord } from './types';

const SWITCH_TIMEOUT_MS = 12_000;

function userFromSavedAccount(entry: SavedAccount): UserRecord {
  const profile = readUserDraft<Record<string, unknown>>('profile', {}, entry.userId || entry.email);
  const user: UserRecord = {
    id: entry.userId,
    email: entry.email,
    fullName: entry.fullName,
    companyName: entry.companyName,
    role: entry.role,
    profileData: { ...profile, userId: entry.userId, ...(entry.companyType ? { companyType: entry.companyType } : {}) },
  };
  if (entry.avatar) user.avatar = entry.avatar;
  return user;
}

export async function switchToSavedAccount(idOrEmail: string): Promise<{ success: true; user: UserRecord }> {
  const entry = findSavedAccount(idOrEmail);
  if (!entry) throw new AuthError('Saved account not found', { code: 'SAVED_ACCOUNT_NOT_FOUND' });
  if (!entry.refreshToken) throw new AuthError('Saved session requires password sign-in', { code: 'REFRESH_EXPIRED' });
  if (entry.biometricEnabled) {
    const unlock = await verifyAccountBiometricUnlock(entry);
    if (!unlock.ok) throw new AuthError('Biometric verification cancelled', { code: 'BIOMETRIC_CANCELLED', reason: unlock.reason });
  }

  bumpAuthSessionEpoch();
  const current = getStoredUser();
  const currentAccess = getStoredToken();
  const entryKey = accountKey(entry);

  const { response, data } = await withRefreshLock(async () => {
    const currentRefresh = getStoredRefreshTokenValue();
    if (current && currentRefresh) {
      upsertSavedAccount(current, {
        refreshToken: currentRefresh,
        sessionId: getStoredSessionId(),
        refreshExpiresAt: getStoredRefreshExpiresAt(),
        preserveLastUsedAt: true,
      });
    }
    let answer: Response;
    try {
      answer = await fetchWithTimeout(
        ENDPOINTS.REFRESH_TOKEN,
        {
          method: 'POST',
          headers: { 'Content-Type': 'application/json', ...getDeviceHeaders() },
          body: JSON.stringify({ refreshToken: entry.refreshToken, ...getDeviceMetadata() }),
          credentials: 'omit',
          cache: 'no-store',
        },
        SWITCH_TIMEOUT_MS,
      );
    } catch {
      throw new AuthError('Network unavailable while switching account', { code: 'NETWORK_ERROR' });
    }
    return { response: answer, data: await readJsonBody(answer) };
  });

  const token = (data.token ?? data.accessToken) as string | undefined;
  if (!response.ok || !token) {
    const code = typeof data.code === 'string' ? data.code : undefined;
    if (!response.ok && !isTerminalAuthFailure(response.status, code)) {
      throw new AuthError('Network unavailable while switching account', { code: 'NETWORK_ERROR', status: response.status });
    }
    patchSavedAccount(entryKey, {}, ['refreshToken', 'sessionId']);
    throw new AuthError(typeof data.error === 'string' && data.error ? data.error : 'Session expired, please enter password', {
      code: code ?? 'REFRESH_EXPIRED',
      status: response.status,
    });
  }

  const currentKey = current ? accountKey({ userId: current.id, email: current.email }) : '';
  const sameAccount = currentKey === entryKey;
  if (sameAccount) clearFeedFilterSessionState();
  else if (current) purgeActiveAccountClientState(current.id ? String(current.id) : null, { keepSavedAccount: true, accessToken: currentAccess });

  const refreshToken = typeof data.refreshToken === 'string' && data.refreshToken ? data.refreshToken : entry.refreshToken;
  const sessionId = typeof data.sessionId === 'string' ? data.sessionId : undefined;
  const refreshExpiresAt = (data.refreshExpiresAt as string | number | undefined) ?? undefined;
  // Nothing of the previous session (its session id, refresh expiry) may leak into the new one.
  clearStoredTokens({ preserveEpoch: true });
  setStoredTokens({ accessToken: token, refreshToken, sessionId, refreshExpiresAt, userId: entry.userId }, { preserveEpoch: true });
  const built = userFromSavedAccount(entry);
  setStoredUser(built);
  const user = (await fetchCurrentUser()) ?? built;
  upsertSavedAccount(user, { refreshToken, sessionId: sessionId ?? null, refreshExpiresAt: refreshExpiresAt ?? null });
  broadcastAuthSync({ type: 'TOKENS_UPDATED', token, refreshToken, sessionId, userId: entry.userId, isUserSwitch: !sameAccount });
  return { success: true, user };
}
