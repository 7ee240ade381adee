// Stroke paths by character: the per-level sets of the bundle, a 96-character cache of what was drawn,
// and the built-in set as the last source.
import { fetchStudyJson } from '../studyFetch';

export const STROKE_CACHE_LIMIT = 96;
const cache = new Map<string, string[]>();
const setPromises = new Map<string, Promise<Record<string, string[]> | null>>();

/** Stores paths as the newest entry; past 96 characters the oldest is dropped. */
export function rememberStrokePaths(char: string, paths: string[]): void {
  cache.delete(char);
  cache.set(char, paths);
  while (cache.size > STROKE_CACHE_LIMIT) cache.delete(cache.keys().next().value as string);
}

export function cachedStrokePaths(char: string): string[] | null {
  return cache.get(char) ?? null;
}

export function cachedStrokeChars(): string[] {
  return [...cache.keys()];
}

function isPathMap(v: Record<string, unknown>): Record<string, string[]> {
  const out: Record<string, string[]> = {};
  for (const [k, paths] of Object.entries(v)) if (Array.isArray(paths) && paths.every((p) => typeof p === 'string')) out[k] = paths as string[];
  return out;
}

/** One stroke set, fetched once per page; a failure is kept (the page keeps the null). */
export function loadStrokeSet(name: string): Promise<Record<string, string[]> | null> {
  const key = String(name ?? '').toLowerCase();
  let p = setPromises.get(key);
  if (!p) {
    p = fetchStudyJson(`/data/kanji/kanjivg_${key}.json`).then((body) => (body ? isPathMap(body) : null));
    setPromises.set(key, p);
  }
  return p;
}

export function resetStrokeCaches(): void {
  cache.clear();
  setPromises.clear();
}

const VARIANTS: Record<string, string> = { '叱': '𠮟', '填': '塡', '剥': '剝', '頬': '頰', '曾': '曽' };
const HAN = /\p{Script=Han}/u;

export function isKana(ch: string): boolean {
  const p = ch.codePointAt(0) ?? 0;
  return (p >= 0x3041 && p <= 0x3096) || (p >= 0x30a1 && p <= 0x30fa) || ch === 'ー';
}

export interface StrokeEntry {
  char: string;
  isKana: boolean;
  isDrawable: boolean;
  isAutoComplete: boolean;
  strokes: number;
  paths: string[] | null;
}

/**
 * Paths for every character of a text (whitespace dropped, variant forms mapped first). The level of a kanji
 * names its set; kana use the kana set, 々 and kanji without a level the extra set; the built-in set is last.
 */
export async function resolveStrokePaths(
  text: string,
  levelOf: (char: string) => Promise<string | null>,
  builtIn: () => Promise<(char: string) => string[] | null>,
): Promise<StrokeEntry[]> {
  const chars = [...String(text ?? '')].filter((c) => !/\s/u.test(c)).map((c) => VARIANTS[c] ?? c);
  const drawable = (c: string) => isKana(c) || c === '々' || HAN.test(c);
  const plans = await Promise.all(chars.map(async (c) => {
    if (!drawable(c)) return [] as string[];
    if (isKana(c)) return ['kana', 'extra'];
    if (c === '々') return ['extra'];
    const level = await levelOf(c);
    return level ? [level, 'extra'] : ['extra'];
  }));
  const needed = [...new Set(plans.map((p) => p[0]).filter(Boolean))];
  const sets = new Map<string, Record<string, string[]> | null>();
  await Promise.all(needed.map(async (name) => sets.set(name, await loadStrokeSet(name))));
  let lookupBuiltIn: ((char: string) => string[] | null) | null = null;
  const out: StrokeEntry[] = [];
  for (const [i, c] of chars.entries()) {
    const kana = isKana(c);
    if (!drawable(c)) {
      out.push({ char: c, isKana: false, isDrawable: false, isAutoComplete: true, strokes: 0, paths: null });
      continue;
    }
    let paths: string[] | null = null;
    for (const name of plans[i]) {
      if (!sets.has(name)) sets.set(name, await loadStrokeSet(name));
      paths = sets.get(name)?.[c] ?? null;
      if (paths) break;
    }
    if (!paths && !kana) {
      lookupBuiltIn ??= await builtIn().catch(() => () => null);
      paths = lookupBuiltIn(c);
    }
    if (paths) rememberStrokePaths(c, paths);
    out.push({ char: c, isKana: kana, isDrawable: true, isAutoComplete: false, strokes: paths?.length ?? 0, paths });
  }
  return out;
}
