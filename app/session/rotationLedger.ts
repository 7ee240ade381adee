// Which refresh token was rotated last, kept where every tab of the browser reads the same thing.
//
// Local storage is not enough across tabs: each tab's renderer keeps its own copy and hears of another
// tab's writes a moment later, on a different channel from the one that hands over the renewal lock. A tab
// that gets the lock can therefore still see the refresh token the previous holder has just spent, and
// sending it again counts as reuse on the server, which ends the session. IndexedDB transactions are
// committed centrally before the previous holder lets go of the lock, so a look here is never stale.
// Only a digest of the spent token is kept; the token itself never leaves local storage.

const DATABASE = 'zelvo_auth_v1';
const STORE = 'rotations';
const KEY = 'last';
/** A rotation older than this is not the one a waiting tab can be racing with. */
const RECENT_MS = 60_000;

interface RotationEntry {
  digest: string;
  at: number;
}

async function digestOf(token: string): Promise<string | null> {
  const subtle = globalThis.crypto?.subtle;
  if (!subtle) return null;
  const bytes = new Uint8Array(await subtle.digest('SHA-256', new TextEncoder().encode(token)));
  return Array.from(bytes.subarray(0, 16), (b) => b.toString(16).padStart(2, '0')).join('');
}

function openDatabase(): Promise<IDBDatabase | null> {
  const factory = (globalThis as { indexedDB?: IDBFactory }).indexedDB;
  if (!factory) return Promise.resolve(null);
  return new Promise((resolve) => {
    try {
      const request = factory.open(DATABASE, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(STORE);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => resolve(null);
      request.onblocked = () => resolve(null);
    } catch {
      resolve(null);
    }
  });
}

async function withStore<T>(mode: IDBTransactionMode, run: (store: IDBObjectStore) => IDBRequest | null, fallback: T): Promise<T> {
  const db = await openDatabase();
  if (!db) return fallback;
  try {
    return await new Promise<T>((resolve) => {
      const tx = db.transaction(STORE, mode);
      const request = run(tx.objectStore(STORE));
      // Resolve on commit, not on the request's success: the lock must not be released before the write is durable.
      tx.oncomplete = () => resolve((request?.result as T) ?? fallback);
      tx.onerror = () => resolve(fallback);
      tx.onabort = () => resolve(fallback);
    });
  } catch {
    return fallback;
  } finally {
    db.close();
  }
}

/** Notes that `spentToken` has just been exchanged for a new pair. Resolves once the note is committed. */
export async function recordRotation(spentToken: string, now = Date.now()): Promise<void> {
  const digest = await digestOf(spentToken);
  if (!digest) return;
  const entry: RotationEntry = { digest, at: now };
  await withStore('readwrite', (store) => store.put(entry, KEY), undefined);
}

/** True when another tab has recently exchanged `token`: it must not be sent again. */
export async function wasRecentlyRotated(token: string, now = Date.now()): Promise<boolean> {
  const digest = await digestOf(token);
  if (!digest) return false;
  const entry = await withStore<RotationEntry | undefined>('readonly', (store) => store.get(KEY), undefined);
  return Boolean(entry && entry.digest === digest && now - entry.at >= 0 && now - entry.at < RECENT_MS);
}
