// Sign-in and registration. Both hand over a fresh session; whoever was signed in before is saved (with
// their refresh token) for one-tap return and their client state is purged before the new tokens land.
import { ENDPOINTS } from '../api/config';
import { getDeviceHeaders, getDeviceMetadata } from '../api/device';
import { fetchWithTimeout, readJsonBody } from '../api/timedFetch';
import { runCleaners } from './accountDataCleaners';
import { AuthError } from './authError';
import { clearAnonymousDrafts } from './drafts';
import { postLogout } from './logout';
import { purgeActiveAccountClientState } from './purge';
import { local } from '../shared/storage';
import { LEGACY_RESUME_DRAFT_KEY } from './legacyStorageKeys';
import {
  clearStoredTokens,
  getStoredRefreshExpiresAt,
  getStoredRefreshTokenValue,
  getStoredToken,
  getStoredUser,
  setStoredTokens,
  setStoredUser,
} from './tokens';
import { accountKey, upsertSavedAccount } from './savedAccounts';
import { broadcastAuthSync } from './authSync';
import { clearPendingSignup } from './pendingSignup';
import { getStoredSessionId } from '../api/device';
import type { CompanyType, UserRecord, UserRole } from './types';
import { normalizeRole, userCompanyType } from './types';

const AUTH_TIMEOUT_MS = 12_000;
const TOKEN_FIELDS = ['token', 'accessToken', 'refreshToken', 'sessionId', 'refreshExpiresAt', 'success'];

export interface SessionResult {
  success: true;
  user: UserRecord;
  token: string;
  refreshToken?: string;
  sessionId?: string;
}

function str(value: unknown): string | undefined {
  return typeof value === 'string' && value ? value : undefined;
}

/** The user record of a sign-in answer: under "user", or the answer itself without its token fields. */
export function userFromAnswer(body: Record<string, unknown>): UserRecord {
  if (body.user && typeof body.user === 'object') return body.user as UserRecord;
  const rest: Record<string, unknown> = { ...body };
  for (const field of TOKEN_FIELDS) delete rest[field];
  return rest as UserRecord;
}

async function postSessionRequest(url: string, body: Record<string, unknown>): Promise<{ response: Response; data: Record<string, unknown> }> {
  const response = await fetchWithTimeout(
    url,
    {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', Accept: 'application/json', ...getDeviceHeaders() },
      body: JSON.stringify(body),
      credentials: 'omit',
      cache: 'no-store',
    },
    AUTH_TIMEOUT_MS,
    `Auth request timed out after ${AUTH_TIMEOUT_MS}ms`,
    'REQUEST_TIMEOUT',
  );
  return { response, data: await readJsonBody(response) };
}

function failure(data: Record<string, unknown>, status: number, fallbackMessage: string): AuthError {
  const code = str(data.code);
  const error = new AuthError(str(data.message) ?? str(data.error) ?? fallbackMessage, { status, code, data });
  if (code === 'SUSPENDED') {
    error.until = str(data.until);
    error.reason = str(data.reason);
  }
  if (code === 'ROLE_MISMATCH') {
    error.actualRole = str(data.actualRole);
    error.actualCompanyType = str(data.actualCompanyType);
  }
  return error;
}

interface Previous {
  user: UserRecord | null;
  accessToken: string | null;
  refreshToken: string | null;
  sessionId: string | null;
  refreshExpiresAt: string | null;
}

function rememberPrevious(): Previous {
  return {
    user: getStoredUser(),
    accessToken: getStoredToken(),
    refreshToken: getStoredRefreshTokenValue(),
    sessionId: getStoredSessionId(),
    refreshExpiresAt: getStoredRefreshExpiresAt(),
  };
}

function adoptSession(previous: Previous, data: Record<string, unknown>, user: UserRecord): SessionResult {
  const token = str(data.token) ?? str(data.accessToken);
  if (!token) throw new AuthError('The server answered without a session token', { status: 502, code: 'NO_TOKEN' });
  const refreshToken = str(data.refreshToken);
  const sessionId = str(data.sessionId);
  const refreshExpiresAt = (data.refreshExpiresAt as string | number | undefined) ?? undefined;
  const newKey = accountKey({ userId: user.id, email: user.email });
  const previousKey = previous.user ? accountKey({ userId: previous.user.id, email: previous.user.email }) : '';
  const isUserSwitch = Boolean(previousKey) && previousKey !== newKey;

  if (previous.user && isUserSwitch) {
    upsertSavedAccount(previous.user, {
      refreshToken: previous.refreshToken,
      sessionId: previous.sessionId,
      refreshExpiresAt: previous.refreshExpiresAt,
      preserveLastUsedAt: true,
    });
    purgeActiveAccountClientState(previous.user.id ? String(previous.user.id) : null, { keepSavedAccount: true, accessToken: previous.accessToken });
  } else if (!previous.user) {
    clearAnonymousDrafts();
    runCleaners('clearGuestMapPlaces');
    local.remove(LEGACY_RESUME_DRAFT_KEY);
  }

  // Nothing of the previous session (its session id, refresh expiry) may leak into the new one.
  clearStoredTokens({ preserveEpoch: true });
  setStoredTokens({ accessToken: token, refreshToken, sessionId, refreshExpiresAt, userId: user.id ? String(user.id) : null });
  setStoredUser(user);
  upsertSavedAccount(user, { refreshToken: refreshToken ?? null, sessionId: sessionId ?? null, refreshExpiresAt: refreshExpiresAt ?? null });
  clearPendingSignup();
  broadcastAuthSync({ type: 'TOKENS_UPDATED', token, refreshToken, sessionId, userId: user.id ? String(user.id) : null, isUserSwitch });
  return { success: true, user, token, refreshToken, sessionId };
}

export async function loginUser(email: string, password: string, role?: UserRole | 'school' | null, companyType?: CompanyType | null): Promise<SessionResult> {
  const previous = rememberPrevious();
  const chosen = role ? normalizeRole(role, companyType) : null;
  const body: Record<string, unknown> = { email: String(email).trim().toLowerCase(), password, ...getDeviceMetadata() };
  if (chosen) body.role = chosen.role;
  if (chosen?.role === 'company') body.companyType = chosen.companyType;

  const { response, data } = await postSessionRequest(ENDPOINTS.LOGIN, body);
  if (!response.ok) throw failure(data, response.status, "Login muvaffaqiyatsiz bo'ldi");

  const user = userFromAnswer(data);
  if (chosen) {
    const actual = normalizeRole(user.role, userCompanyType(user));
    const mismatch = (message: string) => {
      // The server opened a session for an account the user did not mean to enter: end it again.
      postLogout(str(data.refreshToken), str(data.token) ?? str(data.accessToken));
      return new AuthError(message, { status: 403, code: 'ROLE_MISMATCH', actualRole: actual.role, actualCompanyType: actual.companyType, data });
    };
    if (actual.role !== chosen.role) throw mismatch('Selected role does not match account role');
    if (chosen.role === 'company' && (chosen.companyType === 'driving_school') !== (actual.companyType === 'driving_school')) {
      throw mismatch('Selected company type does not match account company type');
    }
  }
  return adoptSession(previous, data, user);
}

export async function registerUser(payload: Record<string, unknown>): Promise<SessionResult> {
  const previous = rememberPrevious();
  const { response, data } = await postSessionRequest(ENDPOINTS.REGISTER, { ...getDeviceMetadata(), ...payload });
  if (!response.ok) throw failure(data, response.status, "Ro'yxatdan o'tishda xatolik yuz berdi");
  return adoptSession(previous, data, userFromAnswer(data));
}
