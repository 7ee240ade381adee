/**
 * Compares two version texts: a leading "v" is dropped, pre-release and build tags ("-beta", "+7") are
 * ignored, and the first three dotted parts are read as integers (unreadable or missing parts count 0).
 * Returns <0 when a is older than b, 0 when equal, >0 when newer.
 */
export function compareVersions(a: unknown, b: unknown): number {
  const pa = parseVersion(a);
  const pb = parseVersion(b);
  for (let i = 0; i < 3; i++) {
    if (pa[i] !== pb[i]) return pa[i] < pb[i] ? -1 : 1;
  }
  return 0;
}

function parseVersion(value: unknown): [number, number, number] {
  let text = typeof value === 'string' ? value.trim() : value == null ? '' : String(value);
  if (text[0] === 'v' || text[0] === 'V') text = text.slice(1);
  text = text.split('-')[0].split('+')[0];
  const parts = text.split('.');
  const read = (i: number) => {
    const n = parseInt(parts[i] ?? '', 10);
    return Number.isFinite(n) && n >= 0 ? n : 0;
  };
  return [read(0), read(1), read(2)];
}

export function isNewerThan(candidate: unknown, current: string): boolean {
  return typeof candidate === 'string' && candidate.trim() !== '' && compareVersions(candidate, current) > 0;
}
