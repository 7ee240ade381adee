/*
 * Guarded storage access. Private modes and full quotas throw; the interface must carry on with its
 * defaults, so a failed read gives null and a failed write is skipped.
 */
type Area = 'local' | 'session';

function area(which: Area): Storage | null {
  try {
    return which === 'local' ? window.localStorage : window.sessionStorage;
  } catch {
    return null;
  }
}

function read(which: Area, key: string): string | null {
  try {
    return area(which)?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

function write(which: Area, key: string, value: string): void {
  try {
    area(which)?.setItem(key, value);
  } catch {
    /* skipped on purpose */
  }
}

function remove(which: Area, key: string): void {
  try {
    area(which)?.removeItem(key);
  } catch {
    /* skipped on purpose */
  }
}

export const readLocal = (key: string) => read('local', key);
export const writeLocal = (key: string, value: string) => write('local', key, value);
export const removeLocal = (key: string) => remove('local', key);
export const readSession = (key: string) => read('session', key);
export const writeSession = (key: string, value: string) => write('session', key, value);
export const removeSession = (key: string) => remove('session', key);

export function readJson<T>(which: Area, key: string, fallback: T): T {
  const raw = read(which, key);
  if (raw == null) return fallback;
  try {
    return JSON.parse(raw) as T;
  } catch {
    return fallback;
  }
}

export function writeJson(which: Area, key: string, value: unknown): void {
  write(which, key, JSON.stringify(value));
}
