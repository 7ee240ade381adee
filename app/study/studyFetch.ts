// Fetching the study data files of the bundle. Nothing here throws: a failure is null.

/** Loads need a real browser window with fetch; automated browsers use the built-in data at once. */
export function canLoadStudyData(): boolean {
  if (typeof window === 'undefined' || typeof fetch !== 'function') return false;
  return !(typeof navigator !== 'undefined' && navigator.webdriver === true);
}

function hasOrigin(): boolean {
  if (typeof window === 'undefined') return false;
  const origin = window.location?.origin;
  return Boolean(origin) && origin !== 'null';
}

function isObject(v: unknown): v is Record<string, unknown> {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

/** A JSON object from the bundle, through the browser cache; null on any failure or a non-JSON answer. */
export async function fetchStudyJson(path: string): Promise<Record<string, unknown> | null> {
  if (!hasOrigin() || typeof fetch !== 'function') return null;
  try {
    const res = await fetch(path, { cache: 'force-cache' });
    if (!res.ok) return null;
    const type = res.headers.get('content-type');
    if (type && !type.includes('json') && !type.includes('text/plain')) return null;
    const body: unknown = await res.json();
    return isObject(body) ? body : null;
  } catch {
    return null;
  }
}
