// Guarded access to the web view's storage. Private modes and full quotas make every call able to throw;
// a failed read gives the default and a failed write is skipped, so the session can still live in memory.

type Area = 'local' | 'session';

function area(kind: Area): Storage | null {
  try {
    if (typeof window === 'undefined') return null;
    return kind === 'local' ? window.localStorage : window.sessionStorage;
  } catch {
    return null;
  }
}

function read(kind: Area, key: string): string | null {
  try {
    return area(kind)?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

function write(kind: Area, key: string, value: string): boolean {
  try {
    const store = area(kind);
    if (!store) return false;
    store.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

function remove(kind: Area, key: string): void {
  try {
    area(kind)?.removeItem(key);
  } catch {
    /* nothing to remove from an unusable store */
  }
}

function keys(kind: Area): string[] {
  try {
    const store = area(kind);
    if (!store) return [];
    const out: string[] = [];
    for (let i = 0; i < store.length; i += 1) {
      const key = store.key(i);
      if (key !== null) out.push(key);
    }
    return out;
  } catch {
    return [];
  }
}

function readJson<T>(kind: Area, key: string, fallback: T): T {
  const raw = read(kind, key);
  if (raw === null) return fallback;
  try {
    return JSON.parse(raw) as T;
  } catch {
    return fallback;
  }
}

function areaAccess(kind: Area) {
  return {
    get: (key: string) => read(kind, key),
    /** False when the value could not be stored (no storage, quota, private mode). */
    set: (key: string, value: string) => write(kind, key, value),
    remove: (key: string) => remove(kind, key),
    keys: () => keys(kind),
    /** The parsed value, or the fallback when it is missing or not JSON. */
    getJson: <T,>(key: string, fallback: T): T => readJson(kind, key, fallback),
    setJson: (key: string, value: unknown) => write(kind, key, JSON.stringify(value)),
  };
}

/** Survives restarts. */
export const local = areaAccess('local');
/** Lives as long as the window. */
export const session = areaAccess('session');

/** The device's local storage itself, for modules that take a `Storage` they are handed (tests pass their own);
 * null where it is unusable. Everything else goes through `local`. */
export function localStorageArea(): Storage | null {
  return area('local');
}

/** Whether local storage can be read and written at all (probe with a throw-away key). */
export function isLocalStorageUsable(): boolean {
  const probe = 'zelvo_storage_probe';
  if (!write('local', probe, '1')) return false;
  remove('local', probe);
  return true;
}
