// The device's copy of the session: tokens, the user record, and the epoch that tells long-running work
// whether the session it started under is still the current one.
import { setStoredSessionId } from '../api/device';
import { getImpersonationToken, isEndedImpersonationTab, isImpersonating } from './impersonation';
import { local } from '../shared/storage';
import type { UserRecord } from './types';

/** Where the session's tokens and user record live (the user record under two names older builds read). */
export const TOKEN_KEYS = {
  ACCESS_TOKEN: 'zelvo_jwt_token',
  REFRESH_TOKEN: 'zelvo_refresh_token',
  REFRESH_EXPIRES_AT: 'zelvo_refresh_expires_at_v1',
  USER_SESSION: 'zelvo_user_session',
  AUTH_USER: 'zelvo_auth_user',
} as const;

export const GUEST_SESSION_KEY = 'zelvo_guest_session';
export const USER_ROLE_KEY = 'zelvo_user_role';

export const TERMINAL_REFRESH_CODES = [
  'REFRESH_EXPIRED',
  'REFRESH_REVOKED',
  'REFRESH_REUSED',
  'SESSION_BANNED',
  'SESSION_REVOKED',
  'ACCOUNT_DISABLED',
  'DISABLED',
  'SUSPENDED',
  'USER_NOT_FOUND',
  'INVALID_REFRESH_TOKEN',
] as const;

export function isTerminalAuthFailure(status: number | undefined, code?: unknown): boolean {
  if (status === 401 || status === 403) return true;
  return typeof code === 'string' && (TERMINAL_REFRESH_CODES as readonly string[]).includes(code.toUpperCase());
}

// ---- epoch -------------------------------------------------------------------------------------------------

let epoch = 0;
let writeSequence = 0;

export function getAuthSessionEpoch(): number {
  return epoch;
}

export function bumpAuthSessionEpoch(): number {
  epoch += 1;
  return epoch;
}

export function getAuthWriteSequence(): number {
  return writeSequence;
}

// ---- tokens (memory stands in when storage refuses writes) ---------------------------------------------------

const memory = new Map<string, string>();

function put(key: string, value: string): void {
  if (local.set(key, value)) memory.delete(key);
  else memory.set(key, value);
}

function get(key: string): string | null {
  return memory.has(key) ? memory.get(key)! : local.get(key);
}

function drop(key: string): void {
  memory.delete(key);
  local.remove(key);
}

/** The bearer token for requests: the view-as token while impersonating, none in an ended view-as tab. */
export function getStoredToken(): string | null {
  if (isImpersonating()) return getImpersonationToken();
  if (isEndedImpersonationTab()) return null;
  return get(TOKEN_KEYS.ACCESS_TOKEN);
}

export function getStoredRefreshTokenValue(): string | null {
  if (isImpersonating() || isEndedImpersonationTab()) return null;
  return get(TOKEN_KEYS.REFRESH_TOKEN);
}

export function getStoredRefreshExpiresAt(): string | null {
  return get(TOKEN_KEYS.REFRESH_EXPIRES_AT);
}

export const getStoredRefreshToken = getStoredRefreshTokenValue;

/** Replaces the access token alone (same session, so the epoch stays). */
export function setStoredToken(token: string | null): void {
  if (isImpersonating()) return;
  if (token) put(TOKEN_KEYS.ACCESS_TOKEN, token);
  else drop(TOKEN_KEYS.ACCESS_TOKEN);
}

export function setStoredRefreshToken(token: string | null): void {
  if (isImpersonating()) return;
  if (token) put(TOKEN_KEYS.REFRESH_TOKEN, token);
  else drop(TOKEN_KEYS.REFRESH_TOKEN);
}

export interface TokenWrite {
  accessToken?: string | null;
  token?: string | null;
  refreshToken?: string | null;
  sessionId?: string | null;
  refreshExpiresAt?: string | number | null;
  userId?: string | null;
}

export function setStoredTokens(write: TokenWrite, options: { preserveEpoch?: boolean } = {}): void {
  if (isImpersonating()) return;
  const access = write.accessToken ?? write.token;
  if (access) put(TOKEN_KEYS.ACCESS_TOKEN, String(access));
  setStoredRefreshMeta(write);
  writeSequence += 1;
  if (!options.preserveEpoch) bumpAuthSessionEpoch();
}

export function setStoredRefreshMeta(meta: Pick<TokenWrite, 'refreshToken' | 'sessionId' | 'refreshExpiresAt'>): void {
  if (isImpersonating()) return;
  if (meta.refreshToken) put(TOKEN_KEYS.REFRESH_TOKEN, String(meta.refreshToken));
  if (meta.sessionId) setStoredSessionId(String(meta.sessionId));
  if (meta.refreshExpiresAt !== undefined && meta.refreshExpiresAt !== null && meta.refreshExpiresAt !== '') {
    put(TOKEN_KEYS.REFRESH_EXPIRES_AT, String(meta.refreshExpiresAt));
  }
}

/** Removes every copy of the session's tokens from this device. */
export function clearStoredTokens(options: { preserveEpoch?: boolean } = {}): void {
  drop(TOKEN_KEYS.ACCESS_TOKEN);
  drop(TOKEN_KEYS.REFRESH_TOKEN);
  drop(TOKEN_KEYS.REFRESH_EXPIRES_AT);
  setStoredSessionId(null);
  writeSequence += 1;
  if (!options.preserveEpoch) bumpAuthSessionEpoch();
}

export function hasAnyStoredToken(): boolean {
  return Boolean(getStoredToken() || getStoredRefreshTokenValue());
}

// ---- user record -------------------------------------------------------------------------------------------

let impersonatedUser: UserRecord | null = null;

function parseUser(raw: string | null): UserRecord | null {
  if (!raw) return null;
  try {
    const value = JSON.parse(raw);
    return value && typeof value === 'object' && !Array.isArray(value) ? (value as UserRecord) : null;
  } catch {
    return null;
  }
}

export function getStoredUser(): UserRecord | null {
  if (isImpersonating()) return impersonatedUser;
  if (isEndedImpersonationTab()) return null;
  return parseUser(get(TOKEN_KEYS.AUTH_USER)) ?? parseUser(get(TOKEN_KEYS.USER_SESSION));
}

export function getStoredUserId(): string | null {
  const id = getStoredUser()?.id;
  return id ? String(id) : null;
}

export function setStoredUser(user: UserRecord | null): void {
  if (isImpersonating()) {
    impersonatedUser = user ? sanitizeUser(user) : null;
    return;
  }
  if (!user) {
    drop(TOKEN_KEYS.AUTH_USER);
    drop(TOKEN_KEYS.USER_SESSION);
    return;
  }
  const json = JSON.stringify(sanitizeUser(user));
  put(TOKEN_KEYS.AUTH_USER, json);
  put(TOKEN_KEYS.USER_SESSION, json);
}

function sanitizeUser(user: UserRecord): UserRecord {
  const { password: _password, ...rest } = user as UserRecord & { password?: unknown };
  return rest;
}


/** Tokens another tab wrote: shared storage already holds them; a tab living on memory adopts them here. */
export function adoptTokensFromOtherTab(token: string | null | undefined, refreshToken: string | null | undefined): void {
  if (refreshToken && memory.has(TOKEN_KEYS.REFRESH_TOKEN)) memory.set(TOKEN_KEYS.REFRESH_TOKEN, refreshToken);
  if (token && memory.has(TOKEN_KEYS.ACCESS_TOKEN)) memory.set(TOKEN_KEYS.ACCESS_TOKEN, token);
}

// ---- mobile shell storage ------------------------------------------------------------------------------------

// The desktop host and the web keep everything in local storage; only the mobile shell has a separate
// preferences and secure store to copy back from. These stay as the seams the session code calls.
export async function hydrateFromNativeStorage(): Promise<void> {}
export async function ensureNativeTokensHydrated(): Promise<void> {}
