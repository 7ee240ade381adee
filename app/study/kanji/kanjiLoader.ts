// Kanji loaders: the index of the 2,136 Jōyō kanji, the per-language gloss tables, and the catalogues
// as the fallback when either cannot be fetched.
import { normalizeStudyLang, STUDY_LANG_CODES } from '../languages';
import { canLoadStudyData, fetchStudyJson } from '../studyFetch';
import { cachedStrokePaths, resolveStrokePaths, type StrokeEntry } from './strokePaths';
import type { CatalogKanji, KanjiRecord } from './kanjiTypes';

const LEVELS = ['N5', 'N4', 'N3', 'N2', 'N1'] as const;
type KanjiLevel = (typeof LEVELS)[number];

let indexPromise: Promise<Record<string, unknown> | null> | null = null;
const glossPromises = new Map<string, Promise<Record<string, unknown> | null>>();
const levelCache = new Map<string, Promise<KanjiRecord[]>>();
let setNamePromise: Promise<Map<string, string>> | null = null;
let builtInPromise: Promise<(char: string) => string[] | null> | null = null;

export function resetKanjiCaches(): void {
  indexPromise = null; glossPromises.clear(); levelCache.clear(); setNamePromise = null; builtInPromise = null;
}

export function loadKanjiIndex(): Promise<Record<string, unknown> | null> {
  indexPromise ??= fetchStudyJson('/data/kanji/core_index.json').then((b) => (b && LEVELS.every((l) => Array.isArray(b[l])) ? b : null));
  return indexPromise;
}

export function kanjiGlossLang(language: string): string {
  const code = normalizeStudyLang(language, '');
  if (!String(language ?? '').trim()) return 'uz';
  return (STUDY_LANG_CODES as string[]).includes(code) ? code : 'en';
}

export function loadKanjiGlossTable(language: string): Promise<Record<string, unknown> | null> {
  const lang = kanjiGlossLang(language);
  let p = glossPromises.get(lang);
  if (!p) {
    p = fetchStudyJson(`/data/kanji/i18n_${lang}.json`);
    glossPromises.set(lang, p);
  }
  return p;
}

function builtInPaths(): Promise<(char: string) => string[] | null> {
  builtInPromise ??= import('./kanjivgCorePaths').then((m) => m.getAuthenticKanjiPaths);
  return builtInPromise;
}

async function catalogLevel(level: KanjiLevel): Promise<CatalogKanji[]> {
  if (level === 'N5') return (await import('./kanjiCatalogN5')).N5_KANJI_LIST;
  const m = await import('./kanjiCatalogN4toN1');
  return { N4: m.N4_KANJI_LIST, N3: m.N3_KANJI_LIST, N2: m.N2_KANJI_LIST, N1: m.N1_KANJI_LIST }[level];
}

async function fromCatalog(level: KanjiLevel): Promise<KanjiRecord[]> {
  const list = await catalogLevel(level);
  const builtIn = await builtInPaths();
  return list.map((k) => ({ ...k, level, paths: cachedStrokePaths(k.char) ?? builtIn(k.char) }));
}

const strList = (v: unknown) => (typeof v === 'string' ? v.split(',').map((s) => s.trim()).filter(Boolean) : []);
const entryOf = (table: Record<string, unknown> | null, char: string): string[] => {
  const e = table?.[char];
  return Array.isArray(e) ? e.map((x) => (typeof x === 'string' ? x : '')) : [];
};

export function indexRowToRecord(row: unknown[], level: string, lang: string, table: Record<string, unknown> | null, en: Record<string, unknown> | null): KanjiRecord {
  const [id, char, strokes, radicals, on, kun, examples] = row as [string, string, number, string, string, string, unknown];
  const own = entryOf(table, char);
  const eng = lang === 'en' ? own : entryOf(en, char);
  const meaningText = own[0] || eng[0] || char;
  const meaning: Record<string, string> = { [lang]: meaningText };
  if (eng[0]) meaning.en = eng[0];
  const mnemonic: Record<string, string> = { [lang]: own[1] || eng[1] || '' };
  if (eng[1]) mnemonic.en = eng[1];
  const pairs = Array.isArray(examples) ? examples.filter((p): p is [string, string] => Array.isArray(p) && typeof p[0] === 'string') : [];
  const comps = strList(radicals);
  return {
    id, char, jlpt: level, level, strokes: Number(strokes) || 0, radicals: comps.length ? comps : [char],
    onyomi: strList(on), kunyomi: strList(kun), meaning, mnemonic,
    examples: pairs.map(([word, reading], k) => {
      const m: Record<string, string> = { [lang]: own[2 + k] || eng[2 + k] || meaningText, ja: `${word}（${reading ?? ''}）` };
      if (eng[2 + k]) m.en = eng[2 + k];
      return { word, reading: reading ?? '', meaning: m };
    }),
    paths: cachedStrokePaths(char),
  };
}

export function getKanjiLevel(level: string, language?: string): Promise<KanjiRecord[]> {
  const lv = (String(level ?? '').toUpperCase() || 'N5');
  if (lv === 'ALL') return getAllKanji(language);
  if (!(LEVELS as readonly string[]).includes(lv)) return Promise.resolve([]);
  const key = lv + '|' + (language ?? '');
  let p = levelCache.get(key);
  if (!p) {
    p = (async () => {
      if (language && canLoadStudyData()) {
        const lang = kanjiGlossLang(language);
        const [index, table, en] = await Promise.all([loadKanjiIndex(), loadKanjiGlossTable(lang), lang === 'en' ? null : loadKanjiGlossTable('en')]);
        if (index && table) return (index[lv] as unknown[][]).map((row) => indexRowToRecord(row, lv, lang, table, en));
      }
      return fromCatalog(lv as KanjiLevel);
    })();
    levelCache.set(key, p);
  }
  return p;
}

export async function getAllKanji(language?: string): Promise<KanjiRecord[]> {
  const levels = await Promise.all(LEVELS.map((l) => getKanjiLevel(l, language)));
  return levels.flat();
}

/** The stroke set (n5 … n1) a kanji's level names; from the index, or all catalogues when it fails. */
export async function getKanjiStrokeSetName(char: string): Promise<string | null> {
  setNamePromise ??= (async () => {
    const map = new Map<string, string>();
    const index = await loadKanjiIndex();
    for (const level of LEVELS) {
      const rows = index ? (index[level] as unknown[][]).map((r) => String(r[1])) : (await catalogLevel(level)).map((k) => k.char);
      for (const c of rows) map.set(c, level.toLowerCase());
    }
    return map;
  })();
  return (await setNamePromise).get(char) ?? null;
}

export function ensureStrokePaths(text: string): Promise<StrokeEntry[]> {
  return resolveStrokePaths(text, getKanjiStrokeSetName, builtInPaths);
}
