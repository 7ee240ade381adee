// Accounts signed in on this device before, newest first, for switching without typing the password again.
import { isEndedImpersonationTab, isImpersonating } from './impersonation';
import { local } from '../shared/storage';
import type { SavedAccount, UserRecord } from './types';
import { normalizeRole } from './types';

export const SAVED_ACCOUNTS_KEY = 'zelvo_saved_accounts_v1';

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
  const list = local.getJson<unknown>(SAVED_ACCOUNTS_KEY, []);
  if (!Array.isArray(list)) return [];
  return list
    .filter((entry): entry is SavedAccount => Boolean(entry && typeof entry === 'object' && accountKey(entry as SavedAccount)))
    .sort((a, b) => (Number(b.lastUsedAt) || 0) - (Number(a.lastUsedAt) || 0));
}

function writeSavedAccounts(list: SavedAccount[]): void {
  local.setJson(SAVED_ACCOUNTS_KEY, list.slice(0, MAX_SAVED_ACCOUNTS));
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
