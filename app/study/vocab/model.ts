// The parsed vocabulary model: units by level, per-level summaries and the three lookups.
import { LEVELS, type Level, type VocabItem } from '../packs/packTypes';

export interface VocabUnit {
  level: Level;
  unitNumber: number;
  unitKey: string;
  totalWords: number;
  items: VocabItem[];
}

export interface LookupEntry {
  level: Level;
  unitNumber: number;
  unitKey: string;
  indexInUnit: number;
  item: VocabItem;
}

export interface VocabModel {
  unitsByLevel: Record<Level, VocabUnit[]>;
  summaries: Record<Level, { totalWords: number; unitCount: number }>;
  idLookup: Map<string, LookupEntry>;
  wordLookup: Map<string, LookupEntry>;
  readingLookup: Map<string, LookupEntry>;
}

export function emptyUnits(): Record<Level, VocabUnit[]> {
  return { N5: [], N4: [], N3: [], N2: [], N1: [] };
}

/** Summaries and lookups; on duplicates the first occurrence (level, unit, row order) wins. */
export function finishModel(unitsByLevel: Record<Level, VocabUnit[]>): VocabModel {
  const model: VocabModel = {
    unitsByLevel,
    summaries: {} as VocabModel['summaries'],
    idLookup: new Map(), wordLookup: new Map(), readingLookup: new Map(),
  };
  for (const level of LEVELS) {
    const units = unitsByLevel[level];
    model.summaries[level] = { totalWords: units.reduce((n, u) => n + u.items.length, 0), unitCount: units.length };
    for (const unit of units) {
      unit.items.forEach((item, indexInUnit) => {
        const entry: LookupEntry = { level, unitNumber: unit.unitNumber, unitKey: unit.unitKey, indexInUnit, item };
        if (!model.idLookup.has(item.id)) model.idLookup.set(item.id, entry);
        if (item.word && !model.wordLookup.has(item.word)) model.wordLookup.set(item.word, entry);
        if (item.reading && !model.readingLookup.has(item.reading)) model.readingLookup.set(item.reading, entry);
      });
    }
  }
  return model;
}

/** Puts one language's glosses into every item the table names. */
export function mergeVocabGlosses(model: VocabModel, lang: string, table: Record<string, unknown>): void {
  for (const level of LEVELS) {
    for (const unit of model.unitsByLevel[level]) {
      for (const item of unit.items) {
        const entry = table[item.id];
        if (!Array.isArray(entry)) continue;
        if (typeof item.meaning !== 'object' || item.meaning === null) item.meaning = {};
        item.meaning.ja ??= item.word;
        if (typeof entry[0] === 'string' && entry[0]) item.meaning[lang] = entry[0];
        if (typeof item.exampleMeaning !== 'object' || item.exampleMeaning === null) item.exampleMeaning = {};
        item.exampleMeaning.ja ??= item.exampleJa;
        if (typeof entry[1] === 'string' && entry[1]) item.exampleMeaning[lang] = entry[1];
      }
    }
  }
}
