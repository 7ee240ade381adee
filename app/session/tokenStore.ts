// The device's copy of the session: tokens, user record, saved accounts, pending signup, and the epoch that
// tells long-running work whether the session it started under is still the current one.
import { DEVICE_ID_KEY, SESSION_ID_KEY, setStoredSessionId } from '../api/device';
import { getImpersonationToken, isEndedImpersonationTab, isImpersonating } from './impersonation';
import { local } from '../shared/storage';
import type { SavedAccount, UserRecord } from './types';
import { normalizeRole } from './types';

export {
  getOrCreateDeviceId,
  getDeviceHeaders,
  getDeviceMetadata,
  detectHumanDeviceName,
  getStoredSessionId,
  setStoredSessionId,
} from '../api/device';
export { decodeJwtExpMs, isTokenExpired, needsProactiveRefresh } from './jwt';

export const STORAGE_KEYS = {
  ACCESS_TOKEN: 'zelvo_jwt_token',
  REFRESH_TOKEN: 'zelvo_refresh_token',
  SAVED_ACCOUNT_TOKENS: 'zelvo_saved_account_tokens_v1',
  SESSION_ID: SESSION_ID_KEY,
  REFRESH_EXPIRES_AT: 'zelvo_refresh_expires_at_v1',
  USER_SESSION: 'zelvo_user_session',
  AUTH_USER: 'zelvo_auth_user',
  DEVICE_ID: DEVICE_ID_KEY,
  SAVED_ACCOUNTS: 'zelvo_saved_accounts_v1',
  PENDING_SIGNUP: 'zelvo_pending_signup_v1',
  BIOMETRIC_PROMPT_DISMISSED: 'zelvo_biometric_prompt_dismissed_v1',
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
  return get(STORAGE_KEYS.ACCESS_TOKEN);
}

export function getStoredRefreshTokenValue(): string | null {
  if (isImpersonating() || isEndedImpersonationTab()) return null;
  return get(STORAGE_KEYS.REFRESH_TOKEN);
}

export function getStoredRefreshExpiresAt(): string | null {
  return get(STORAGE_KEYS.REFRESH_EXPIRES_AT);
}

export const getStoredRefreshToken = getStoredRefreshTokenValue;

/** Replaces the access token alone (same session, so the epoch stays). */
export function setStoredToken(token: string | null): void {
  if (isImpersonating()) return;
  if (token) put(STORAGE_KEYS.ACCESS_TOKEN, token);
  else drop(STORAGE_KEYS.ACCESS_TOKEN);
}

export function setStoredRefreshToken(token: string | null): void {
  if (isImpersonating()) return;
  if (token) put(STORAGE_KEYS.REFRESH_TOKEN, token);
  else drop(STORAGE_KEYS.REFRESH_TOKEN);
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
  if (access) put(STORAGE_KEYS.ACCESS_TOKEN, String(access));
  setStoredRefreshMeta(write);
  writeSequence += 1;
  if (!options.preserveEpoch) bumpAuthSessionEpoch();
}

export function setStoredRefreshMeta(meta: Pick<TokenWrite, 'refreshToken' | 'sessionId' | 'refreshExpiresAt'>): void {
  if (isImpersonating()) return;
  if (meta.refreshToken) put(STORAGE_KEYS.REFRESH_TOKEN, String(meta.refreshToken));
  if (meta.sessionId) setStoredSessionId(String(meta.sessionId));
  if (meta.refreshExpiresAt !== undefined && meta.refreshExpiresAt !== null && meta.refreshExpiresAt !== '') {
    put(STORAGE_KEYS.REFRESH_EXPIRES_AT, String(meta.refreshExpiresAt));
  }
}

/** Removes every copy of the session's tokens from this device. */
export function clearStoredTokens(options: { preserveEpoch?: boolean } = {}): void {
  drop(STORAGE_KEYS.ACCESS_TOKEN);
  drop(STORAGE_KEYS.REFRESH_TOKEN);
  drop(STORAGE_KEYS.REFRESH_EXPIRES_AT);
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
  return parseUser(get(STORAGE_KEYS.AUTH_USER)) ?? parseUser(get(STORAGE_KEYS.USER_SESSION));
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
    drop(STORAGE_KEYS.AUTH_USER);
    drop(STORAGE_KEYS.USER_SESSION);
    return;
  }
  const json = JSON.stringify(sanitizeUser(user));
  put(STORAGE_KEYS.AUTH_USER, json);
  put(STORAGE_KEYS.USER_SESSION, json);
}

function sanitizeUser(user: UserRecord): UserRecord {
  const { password: _password, ...rest } = user as UserRecord & { password?: unknown };
  return rest;
}

// ---- cross-tab sync ----------------------------------------------------------------------------------------

export const AUTH_SYNC_CHANNEL = 'zelvo_auth_sync';

export interface AuthSyncMessage {
  type: 'TOKENS_UPDATED' | 'SIGNED_OUT' | 'LOGOUT';
  token?: string | null;
  refreshToken?: string | null;
  sessionId?: string | null;
  userId?: string | null;
  isUserSwitch?: boolean;
  keepSavedAccount?: boolean;
  ts?: number;
}

type SyncHandler = (message: AuthSyncMessage) => void;

let channel: BroadcastChannel | null | undefined;
const syncHandlers = new Set<SyncHandler>();

function openChannel(): BroadcastChannel | null {
  if (channel !== undefined) return channel;
  try {
    channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(AUTH_SYNC_CHANNEL) : null;
  } catch {
    channel = null;
  }
  if (channel) channel.onmessage = (event: MessageEvent) => receive(event.data);
  return channel;
}

function receive(data: unknown): void {
  if (!data || typeof data !== 'object') return;
  const message = { ...(data as AuthSyncMessage) };
  if (message.type === 'LOGOUT') message.type = 'SIGNED_OUT';
  if (isImpersonating()) return;
  if (message.type === 'SIGNED_OUT') {
    bumpAuthSessionEpoch();
  } else if (message.type === 'TOKENS_UPDATED') {
    const changesUser = Boolean(message.isUserSwitch) || (message.userId != null && String(message.userId) !== getStoredUserId());
    if (changesUser) bumpAuthSessionEpoch();
    // Shared storage already holds the other tab's write; a tab living on memory adopts it here.
    if (message.refreshToken && memory.has(STORAGE_KEYS.REFRESH_TOKEN)) memory.set(STORAGE_KEYS.REFRESH_TOKEN, message.refreshToken);
    if (message.token && memory.has(STORAGE_KEYS.ACCESS_TOKEN)) memory.set(STORAGE_KEYS.ACCESS_TOKEN, message.token);
  } else {
    return;
  }
  for (const handler of [...syncHandlers]) {
    try {
      handler(message);
    } catch (err) {
      console.warn('[auth] sync handler failed:', err);
    }
  }
}

export function broadcastAuthSync(message: AuthSyncMessage): void {
  const ch = openChannel();
  if (!ch) return;
  try {
    ch.postMessage({ ...message, ts: Date.now() });
  } catch {
    /* a closed channel only loses the hint; storage still carries the change */
  }
}

export function subscribeAuthSync(handler: SyncHandler): () => void {
  openChannel();
  syncHandlers.add(handler);
  return () => syncHandlers.delete(handler);
}

/** For tests: forget the channel so a fresh one is opened with the current global. */
export function resetAuthSyncChannel(): void {
  try {
    channel?.close();
  } catch {
    /* already closed */
  }
  channel = undefined;
}

// ---- saved accounts ----------------------------------------------------------------------------------------

const MAX_SAVED_ACCOUNTS = 5;
const MAX_SAVED_AVATAR = 45_000;

export function accountKey(entry: { userId?: string | null; email?: string | null }): string {
  return String(entry.userId || entry.email || '').toLowerCase();
}

function matchesAccount(entry: SavedAccount, idOrEmail: string): boolean {
  const wanted = String(idOrEmail).toLowerCase();
  return entry.userId === idOrEmail || accountKey(entry) === wanted || entry.email === wanted;
}

function readSavedAccounts(): SavedAccount[] {
  const list = local.getJson<unknown>(STORAGE_KEYS.SAVED_ACCOUNTS, []);
  if (!Array.isArray(list)) return [];
  return list
    .filter((entry): entry is SavedAccount => Boolean(entry && typeof entry === 'object' && accountKey(entry as SavedAccount)))
    .sort((a, b) => (Number(b.lastUsedAt) || 0) - (Number(a.lastUsedAt) || 0));
}

function writeSavedAccounts(list: SavedAccount[]): void {
  local.setJson(STORAGE_KEYS.SAVED_ACCOUNTS, list.slice(0, MAX_SAVED_ACCOUNTS));
}

export function getSavedAccounts(): SavedAccount[] {
  if (isImpersonating() || isEndedImpersonationTab()) return [];
  return readSavedAccounts();
}

export function findSavedAccount(idOrEmail: string): SavedAccount | undefined {
  return getSavedAccounts().find((entry) => matchesAccount(entry, idOrEmail));
}

export interface UpsertOptions {
  refreshToken?: string | null;
  sessionId?: string | null;
  refreshExpiresAt?: string | number | null;
  biometricEnabled?: boolean;
  biometricCredentialId?: string | null;
  preserveLastUsedAt?: boolean;
}

function isSavableUser(user: UserRecord | null | undefined): user is UserRecord {
  if (!user) return false;
  const id = String(user.id ?? '');
  if (id.startsWith('dev-')) return false;
  if (normalizeRole(user.role).role === 'guest') return false;
  return Boolean(id || user.email);
}

export function upsertSavedAccount(user: UserRecord | null | undefined, options: UpsertOptions = {}): SavedAccount | undefined {
  if (isImpersonating() || isEndedImpersonationTab() || !isSavableUser(user)) return undefined;
  const list = readSavedAccounts();
  const email = String(user.email ?? '').toLowerCase();
  const userId = String(user.id ?? '');
  const key = accountKey({ userId, email });
  const index = list.findIndex((entry) => accountKey(entry) === key || (email && entry.email === email));
  const existing = index >= 0 ? list[index] : undefined;
  const pd = user.profileData ?? {};
  const { role, companyType } = normalizeRole(user.role, (user as { companyType?: unknown }).companyType ?? pd.companyType);
  const avatar = typeof user.avatar === 'string' && user.avatar.length <= MAX_SAVED_AVATAR ? user.avatar : undefined;
  const entry: SavedAccount = {
    userId,
    email,
    fullName: String(user.fullName || user.companyName || (email ? email.split('@')[0] : '') || 'Zelvo User'),
    companyName: String(user.companyName ?? ''),
    role: role === 'guest' ? 'driver' : role,
    lastUsedAt: options.preserveLastUsedAt && existing ? existing.lastUsedAt : Date.now(),
  };
  if (role === 'company') entry.companyType = companyType ?? 'logistics';
  if (avatar) entry.avatar = avatar;
  const refreshToken = options.refreshToken === undefined ? existing?.refreshToken : options.refreshToken;
  const sessionId = options.sessionId === undefined ? existing?.sessionId : options.sessionId;
  const refreshExpiresAt = options.refreshExpiresAt === undefined ? existing?.refreshExpiresAt : options.refreshExpiresAt;
  if (refreshToken) entry.refreshToken = refreshToken;
  if (sessionId) entry.sessionId = sessionId;
  if (refreshExpiresAt !== undefined && refreshExpiresAt !== null) entry.refreshExpiresAt = refreshExpiresAt;
  const biometricEnabled = options.biometricEnabled ?? existing?.biometricEnabled;
  const credentialId = options.biometricCredentialId === undefined ? existing?.biometricCredentialId : options.biometricCredentialId;
  if (biometricEnabled) entry.biometricEnabled = true;
  if (biometricEnabled && credentialId) entry.biometricCredentialId = credentialId;
  if (index >= 0) list.splice(index, 1);
  // In front before the (stable) sort: an account saved in the same millisecond as another is the newer one.
  list.unshift(entry);
  list.sort((a, b) => (Number(b.lastUsedAt) || 0) - (Number(a.lastUsedAt) || 0));
  writeSavedAccounts(list);
  return entry;
}

/** Replaces fields of one entry without touching its place in the list. */
export function patchSavedAccount(idOrEmail: string, patch: Partial<SavedAccount>, removeFields: (keyof SavedAccount)[] = []): void {
  const list = readSavedAccounts();
  const entry = list.find((item) => matchesAccount(item, idOrEmail));
  if (!entry) return;
  Object.assign(entry, patch);
  for (const field of removeFields) delete entry[field];
  writeSavedAccounts(list);
}

export function removeSavedAccount(idOrEmail: string): void {
  const list = readSavedAccounts();
  const kept = list.filter((entry) => !matchesAccount(entry, idOrEmail));
  if (kept.length !== list.length) writeSavedAccounts(kept);
}

// ---- pending signup ------------------------------------------------------------------------------------------

const PENDING_SIGNUP_LIFE_MS = 1_800_000;

const PENDING_LIMITS: Record<string, number> = {
  fullName: 120,
  birthDate: 20,
  residenceCountry: 20,
  nationalityCode: 20,
  visaStatus: 60,
  driverZipCode: 20,
  address: 200,
  corporateNumber: 20,
  companyName: 200,
  phone: 40,
};

export interface PendingSignup {
  email: string;
  selectedRole: string;
  companyType: string;
  savedAt: number;
  [field: string]: unknown;
}

export function savePendingSignup(fields: Record<string, unknown>): void {
  const record: PendingSignup = {
    ...Object.fromEntries(
      Object.entries(fields)
        .filter(([, value]) => typeof value === 'string' || typeof value === 'boolean' || typeof value === 'number')
        .map(([name, value]) => [name, typeof value === 'string' ? value.slice(0, PENDING_LIMITS[name] ?? 200) : value]),
    ),
    email: String(fields.email ?? '').trim().toLowerCase(),
    selectedRole: String(fields.selectedRole || 'driver'),
    companyType: String(fields.companyType || 'logistics'),
    savedAt: Date.now(),
  };
  delete (record as Record<string, unknown>).password;
  local.setJson(STORAGE_KEYS.PENDING_SIGNUP, record);
}

export function loadPendingSignup(): PendingSignup | null {
  const record = local.getJson<PendingSignup | null>(STORAGE_KEYS.PENDING_SIGNUP, null);
  if (!record || typeof record !== 'object') return null;
  if (!(Number(record.savedAt) > 0) || Date.now() - Number(record.savedAt) > PENDING_SIGNUP_LIFE_MS) {
    clearPendingSignup();
    return null;
  }
  return record;
}

export function clearPendingSignup(): void {
  local.remove(STORAGE_KEYS.PENDING_SIGNUP);
}

// ---- mobile shell storage ------------------------------------------------------------------------------------

// The desktop host and the web keep everything in local storage; only the mobile shell has a separate
// preferences and secure store to copy back from. These stay as the seams the session code calls.
export async function hydrateFromNativeStorage(): Promise<void> {}
export async function ensureNativeTokensHydrated(): Promise<void> {}
