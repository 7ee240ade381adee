// Vocabulary loaders: the core file, the per-language gloss tables, and the pack fallback.
import { LEVELS, type Level, type VocabItem } from '../packs/packTypes';
import { ALL_VOCAB_PACK_IDS, getVocabPackData, loadVocabPackAsync } from '../packs/vocabPacks';
import { normalizeStudyLang } from '../languages';
import { canLoadStudyData } from '../studyFetch';
import { buildFallbackModel } from './fallbackUnits';
import { emptyUnits, finishModel, mergeVocabGlosses, type LookupEntry, type VocabModel, type VocabUnit } from './model';

const CORE_PATH = '/data/kotoba/core_units.json';
const glossPath = (lang: string) => `/data/kotoba/i18n_${lang}.json`;

let corePromise: Promise<VocabModel | null> | null = null;
let coreModel: VocabModel | null = null;
let fallbackPromise: Promise<VocabModel> | null = null;
let fallbackModel: VocabModel | null = null;
const glossTables = new Map<string, Record<string, unknown>>();
const glossInFlight = new Map<string, Promise<Record<string, unknown> | null>>();
const listCache = new Map<string, VocabItem[]>();

/** Forgets every cached load (tests). */
export function resetVocabCaches(): void {
  corePromise = null; coreModel = null; fallbackPromise = null; fallbackModel = null;
  glossTables.clear(); glossInFlight.clear(); listCache.clear();
}

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);
const str = (v: unknown) => (typeof v === 'string' ? v : '');

export function parseCoreUnits(body: unknown): VocabModel | null {
  if (!isObject(body) || !isObject(body.levels)) return null;
  const units = emptyUnits();
  for (const level of LEVELS) {
    const list = (body.levels as Record<string, unknown>)[level];
    if (!Array.isArray(list)) continue;
    for (const unit of list) {
      if (!Array.isArray(unit) || !Array.isArray(unit[2])) continue;
      const unitNumber = Number(unit[0]);
      const unitKey = str(unit[1]);
      const items: VocabItem[] = [];
      for (const row of unit[2] as unknown[]) {
        if (!Array.isArray(row)) continue;
        const [id, word, reading, pos, verbClass, pitch, pack, exampleJa, exampleReading] = row;
        const item: VocabItem = {
          id: str(id), pack: str(pack) || level, jlpt: level, word: str(word), reading: str(reading), pos: str(pos) || 'noun',
          pitchDownstep: typeof pitch === 'number' ? pitch : null,
          meaning: { ja: str(word) }, exampleJa: str(exampleJa), exampleReading: str(exampleReading),
          exampleMeaning: { ja: str(exampleJa) }, unitNumber, unitKey,
        };
        if (str(verbClass)) item.verbClass = str(verbClass);
        items.push(item);
      }
      units[level].push({ level, unitNumber, unitKey, totalWords: items.length, items });
    }
  }
  return finishModel(units);
}

function mergeLoadedGlosses(model: VocabModel): VocabModel {
  for (const [lang, table] of glossTables) mergeVocabGlosses(model, lang, table);
  return model;
}

export function loadCoreUnits(): Promise<VocabModel | null> {
  if (corePromise) return corePromise;
  if (!canLoadStudyData()) return Promise.resolve(null);
  const attempt = (async () => {
    try {
      const res = await fetch(CORE_PATH);
      if (!res.ok) return null;
      const model = parseCoreUnits(await res.json());
      if (!model) return null;
      coreModel = mergeLoadedGlosses(model);
      return coreModel;
    } catch {
      return null;
    }
  })();
  corePromise = attempt;
  // A failure is forgotten, so the next call fetches again.
  void attempt.then((m) => { if (!m && corePromise === attempt) corePromise = null; });
  return attempt;
}

export function loadVocabGlossTable(language: string): Promise<Record<string, unknown> | null> {
  const lang = normalizeStudyLang(language, 'en');
  const held = glossTables.get(lang);
  if (held) return Promise.resolve(held);
  const pending = glossInFlight.get(lang);
  if (pending) return pending;
  if (!canLoadStudyData()) return Promise.resolve(null);
  const attempt = (async () => {
    try {
      const res = await fetch(glossPath(lang));
      if (!res.ok) return null;
      const body: unknown = await res.json();
      if (!isObject(body)) return null;
      glossTables.set(lang, body);
      if (coreModel) mergeVocabGlosses(coreModel, lang, body);
      if (fallbackModel) mergeVocabGlosses(fallbackModel, lang, body);
      return body;
    } catch {
      return null;
    } finally {
      glossInFlight.delete(lang);
    }
  })();
  glossInFlight.set(lang, attempt);
  return attempt;
}

const FALLBACK_ORDER = ALL_VOCAB_PACK_IDS;

export function buildFallbackUnits(): Promise<VocabModel> {
  if (fallbackPromise) return fallbackPromise;
  fallbackPromise = (async () => {
    const packs = await Promise.all(FALLBACK_ORDER.map(async (id) => [id, await loadVocabPackAsync(id).catch(() => [])] as [string, VocabItem[]]));
    fallbackModel = mergeLoadedGlosses(buildFallbackModel(packs));
    return fallbackModel;
  })();
  return fallbackPromise;
}

export async function getVocabUnits(level: string, language: string): Promise<VocabUnit[]> {
  const lv = String(level ?? '').toUpperCase();
  if (!(LEVELS as string[]).includes(lv)) return [];
  const lang = normalizeStudyLang(language, 'uz');
  const [model] = await Promise.all([loadCoreUnits(), loadVocabGlossTable(lang)]);
  if (model) return model.unitsByLevel[lv as Level];
  return (await buildFallbackUnits()).unitsByLevel[lv as Level];
}

function dedupeByWord(items: VocabItem[]): VocabItem[] {
  const seen = new Set<string>();
  return items.filter((item) => {
    const key = item.word + '|' + item.reading;
    if (seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}

const levelItems = (model: VocabModel, level: Level) => model.unitsByLevel[level].flatMap((u) => u.items);

export async function getVocabList(packId: string, language: string): Promise<VocabItem[]> {
  const lang = normalizeStudyLang(language, 'uz');
  const cacheKey = packId + '|' + lang;
  const cached = listCache.get(cacheKey);
  if (cached) return cached;
  let list: VocabItem[] = [];
  if ((LEVELS as string[]).includes(packId) || packId === 'ALL') {
    const [model] = await Promise.all([loadCoreUnits(), loadVocabGlossTable(lang)]);
    if (model) list = packId === 'ALL' ? dedupeByWord(LEVELS.flatMap((l) => levelItems(model, l))) : levelItems(model, packId as Level);
  }
  if (!list.length) {
    const packOf = async (id: string) => getVocabPackData(id).length ? getVocabPackData(id) : await loadVocabPackAsync(id).catch(() => []);
    list = packId === 'ALL' ? dedupeByWord((await Promise.all(ALL_VOCAB_PACK_IDS.map(packOf))).flat()) : await packOf(packId);
  }
  if (list.length) listCache.set(cacheKey, list);
  return list;
}

/** A word by id, then written form, then reading, from whichever model is built (core first). */
export function findVocabItem(key: string): LookupEntry | null {
  for (const model of [coreModel, fallbackModel]) {
    if (!model) continue;
    const hit = model.idLookup.get(key) ?? model.wordLookup.get(key) ?? model.readingLookup.get(key);
    if (hit) return hit;
  }
  return null;
}
