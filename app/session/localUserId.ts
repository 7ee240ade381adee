// The id under which the device keeps a guest's or signed-out user's own data ("#Zelvo-XXXXXX").
import { isImpersonating } from './impersonation';
import { getStoredUser } from './tokens';
import { local } from '../shared/storage';

export const LOCAL_USER_ID_KEY = 'zelvo_permanent_user_id';
const PREFIX = '#Zelvo-';
const ALPHABET = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ';
const ANONYMOUS = new Set(['guest', 'anon', 'anonymous']);

function makeLocalId(): string {
  let tail = '';
  const c = (globalThis as { crypto?: Crypto }).crypto;
  if (c && typeof c.getRandomValues === 'function') {
    const bytes = c.getRandomValues(new Uint8Array(6));
    for (const b of bytes) tail += ALPHABET[b % 36];
  } else {
    for (let i = 0; i < 6; i += 1) tail += ALPHABET[Math.floor(Math.random() * 36)];
  }
  return PREFIX + tail;
}

let windowId: string | null = null;

function perWindowId(): string {
  if (typeof window === 'undefined') return '#Zelvo-USER';
  windowId ??= makeLocalId();
  return windowId;
}

export function getLocalUserId(): string {
  if (isImpersonating()) return perWindowId();
  const user = getStoredUser();
  const accountId = String(user?.id || user?.email || '');
  const key = accountId && !ANONYMOUS.has(accountId.toLowerCase()) ? `${LOCAL_USER_ID_KEY}:${accountId}` : LOCAL_USER_ID_KEY;
  const existing = local.get(key);
  if (existing && existing.startsWith(PREFIX)) return existing;
  const fresh = makeLocalId();
  if (local.set(key, fresh)) return fresh;
  console.warn('[auth] localStorage unavailable, using session ID');
  return perWindowId();
}
