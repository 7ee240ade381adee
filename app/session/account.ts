// Account requests of the signed-in user: profile changes, verification, licence, deletion, sessions.
import { ENDPOINTS } from '../api/config';
import { ApiError } from '../api/errors';
import { apiJson, apiRequest } from '../api/request';
import { readJsonBody } from '../api/timedFetch';
import { DEV_PLACEHOLDER_TOKEN } from './jwt';
import {
  getStoredToken,
  getStoredUser,
  getStoredUserId,
  hasAnyStoredToken,
  setStoredRefreshMeta,
  setStoredTokens,
  setStoredUser,
} from './tokens';
import { upsertSavedAccount } from './savedAccounts';
import { broadcastAuthSync } from './authSync';
import type { UserRecord } from './types';

export function isDevPreviewSession(): boolean {
  return getStoredToken() === DEV_PLACEHOLDER_TOKEN;
}

/** Stores whatever session data an account answer carries (new tokens, a fresh user record). */
export function applySessionAnswer(answer: Record<string, unknown> | null | undefined): void {
  if (!answer || typeof answer !== 'object') return;
  const token = (answer.token ?? answer.accessToken) as string | undefined;
  const refreshToken = answer.refreshToken as string | undefined;
  const sessionId = answer.sessionId as string | undefined;
  const refreshExpiresAt = answer.refreshExpiresAt as string | number | undefined;
  if (token) setStoredTokens({ accessToken: token }, { preserveEpoch: true });
  if (refreshToken || sessionId || refreshExpiresAt) setStoredRefreshMeta({ refreshToken, sessionId, refreshExpiresAt });
  const user = answer.user as UserRecord | undefined;
  if (user && typeof user === 'object') {
    setStoredUser(user);
    if (token || refreshToken) upsertSavedAccount(user, { refreshToken: refreshToken ?? undefined, sessionId: sessionId ?? undefined });
  }
  if (token || refreshToken || sessionId) {
    broadcastAuthSync({ type: 'TOKENS_UPDATED', token, refreshToken, sessionId, userId: getStoredUserId(), isUserSwitch: false });
  }
}

export async function updateCurrentUser(changes: Record<string, unknown>): Promise<UserRecord | undefined> {
  const userIdBefore = getStoredUserId();
  const response = await apiRequest(ENDPOINTS.ME, { method: 'PATCH', body: JSON.stringify(changes), isUserAction: true });
  const data = await readJsonBody(response);
  if (!response.ok) {
    const message = (data.error as string) || (data.message as string) || `Profile save failed (${response.status})`;
    throw new ApiError(message, response.status, data.code as string | undefined, data);
  }
  if (!hasAnyStoredToken() || getStoredUserId() !== userIdBefore) return undefined;
  const user = ((data.user as UserRecord | undefined) ?? (data as UserRecord)) as UserRecord;
  setStoredUser(user);
  upsertSavedAccount(user, { preserveLastUsedAt: true });
  return user;
}

export async function requestCompanyVerification(body: Record<string, unknown>): Promise<UserRecord | undefined> {
  const data = await apiJson<Record<string, unknown>>('/api/auth/me/verification', { method: 'POST', body });
  applySessionAnswer(data);
  return (data.user as UserRecord | undefined) ?? getStoredUser() ?? undefined;
}

export const getVerification = () => apiJson('/api/auth/me/verification');
export const requestVerification = (body: Record<string, unknown>) => apiJson('/api/auth/me/verification', { method: 'POST', body });
export const getLicense = () => apiJson('/api/auth/me/license');
export const submitLicense = (body: Record<string, unknown>) => apiJson('/api/auth/me/license', { method: 'POST', body });

export async function requestAccountDeletion(reason?: string | null): Promise<Record<string, unknown>> {
  const data = await apiJson<Record<string, unknown>>('/api/auth/me/delete-request', { method: 'POST', body: reason ? { reason } : {} });
  applySessionAnswer(data);
  return data;
}

export async function cancelAccountDeletion(): Promise<Record<string, unknown>> {
  const data = await apiJson<Record<string, unknown>>('/api/auth/me/delete-request/cancel', { method: 'POST', body: {} });
  applySessionAnswer(data);
  return data;
}

/** Days left until a scheduled deletion, rounded up and kept between 1 and 30. */
export function deletionDaysLeft(deleteAt: string | number | Date, now = Date.now()): number {
  const at = new Date(deleteAt).getTime();
  if (!Number.isFinite(at)) return 30;
  const days = Math.ceil((at - now) / 86_400_000);
  return Math.min(30, Math.max(1, days));
}

export interface ActiveSession {
  id: string;
  [field: string]: unknown;
}

export async function listActiveSessions(): Promise<ActiveSession[]> {
  const data = await apiJson<{ sessions?: ActiveSession[] }>('/api/auth/sessions');
  return Array.isArray(data.sessions) ? data.sessions : [];
}

export async function revokeActiveSession(id: string): Promise<boolean> {
  const response = await apiRequest(`${ENDPOINTS.SESSIONS}/${encodeURIComponent(id)}`, { method: 'DELETE', isUserAction: true });
  return response.ok;
}

/** true / false when the server answered, undefined when it could not be asked. */
export async function checkEmailExists(email: string): Promise<boolean | undefined> {
  try {
    const response = await apiRequest(ENDPOINTS.CHECK_EMAIL, {
      method: 'POST',
      body: JSON.stringify({ email: String(email).trim().toLowerCase() }),
      headers: { Accept: 'application/json' },
      credentials: 'omit',
      cache: 'no-store',
    });
    if (!response.ok) return undefined;
    const data = await readJsonBody(response);
    return Boolean(data.exists);
  } catch {
    return undefined;
  }
}

