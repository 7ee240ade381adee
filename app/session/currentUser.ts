// Who the server says the signed-in user is. An unreachable server never signs anybody out: the stored
// record is used until a renewal answers that the session is dead.
import { ENDPOINTS } from '../api/config';
import { apiRequest } from '../api/request';
import { readJsonBody } from '../api/timedFetch';
import { isImpersonating } from './impersonation';
import { logoutUser } from './logout';
import { getStoredToken, getStoredUser, getStoredUserId, hasAnyStoredToken, setStoredUser } from './tokens';
import { upsertSavedAccount } from './savedAccounts';
import type { UserRecord } from './types';
import { userFromAnswer } from './signIn';

export async function fetchCurrentUser(): Promise<UserRecord | null | undefined> {
  if (!getStoredToken()) return undefined;
  const userIdBefore = getStoredUserId();
  let response: Response;
  try {
    response = await apiRequest(ENDPOINTS.ME, { method: 'GET' });
  } catch (err) {
    console.warn('[auth] Fetch current user network error, using cached session:', (err as Error)?.name ?? 'Error');
    return hasAnyStoredToken() ? getStoredUser() : undefined;
  }
  if (response.status === 401) {
    if (getStoredToken()) return getStoredUser();
    await logoutUser();
    return undefined;
  }
  if (response.status === 403) {
    await logoutUser();
    return undefined;
  }
  if (!hasAnyStoredToken()) return undefined;
  if (!response.ok) return getStoredUser();
  const stored = getStoredUser();
  if (stored?.id && userIdBefore && String(stored.id) !== userIdBefore) return stored;
  const user = userFromAnswer(await readJsonBody(response));
  setStoredUser(user);
  if (!isImpersonating()) upsertSavedAccount(user, { preserveLastUsedAt: true });
  return user;
}

export const getMe = fetchCurrentUser;
