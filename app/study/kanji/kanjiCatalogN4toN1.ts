// The N4–N1 kanji, built from compact rows when this module is first evaluated (a fallback when the kanji
// index cannot be fetched). Mnemonics come from one template per language.
import { N4_ROWS, N3_ROWS, N2_ROWS, N1_ROWS } from '../generated/kanjiRowsN4toN1';
import { COMPONENT_GLOSSES } from './componentGlosses';
import type { CatalogKanji, CompactKanjiRow } from './kanjiTypes';

const UI = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'] as const;
type Ui = (typeof UI)[number];

const TEMPLATES: Record<Ui, (c: string, g: string, w: string, m: string, s: number) => string> = {
  ja: (c, g, w, m, s) => `部首「${c}（${g}）」と用例「${w}」から「${m}」を覚えよう（${s}画）。`,
  uz: (c, g, w, m, s) => `"${c}" (${g}) radikali va "${w}" misoli orqali "${m}" ma’nosini eslang (${s} chiziq).`,
  en: (c, g, w, m, s) => `Connect radical ${c} (${g}) and ${w} to lock in "${m}" (${s} strokes).`,
  ru: (c, g, w, m, s) => `Свяжите ключ ${c} (${g}) и пример «${w}» со значением «${m}» (${s} черт).`,
  zh: (c, g, w, m, s) => `结合部首「${c}（${g}）」与例词「${w}」记住「${m}」（${s}画）。`,
  vi: (c, g, w, m, s) => `Gắn bộ thủ ${c} (${g}) và từ "${w}" với nghĩa "${m}" (${s} nét).`,
  ne: (c, g, w, m, s) => `मूल तत्व ${c} (${g}) र शब्द "${w}" बाट "${m}" अर्थ सम्झनुहोस् (${s} स्ट्रोक)।`,
};

const split = (field: string) => field.split(',').map((s) => s.trim()).filter(Boolean);

export function compactRowToRecord(row: CompactKanjiRow, index: number, level: string): CatalogKanji {
  const [char, strokes, comps, on, kun] = row;
  const components = split(comps);
  const radicals = components.length ? components : [char];
  const first = radicals[0];
  const meaning: Record<string, string> = {};
  const mnemonic: Record<string, string> = {};
  const exampleMeaning: Record<string, string> = {};
  UI.forEach((lang, i) => {
    meaning[lang] = row[5 + i] as string;
    exampleMeaning[lang] = row[14 + i] as string;
    const gloss = COMPONENT_GLOSSES[first]?.[lang] ?? first;
    mnemonic[lang] = TEMPLATES[lang](first, gloss, row[12], meaning[lang], strokes);
  });
  return {
    id: `k_${level.toLowerCase()}_${String(index + 1).padStart(4, '0')}`,
    char, jlpt: level, strokes, radicals, onyomi: split(on), kunyomi: split(kun), meaning, mnemonic,
    examples: [{ word: row[12], reading: row[13], meaning: exampleMeaning }],
  };
}

const build = (rows: CompactKanjiRow[], level: string) => rows.map((row, i) => compactRowToRecord(row, i, level));

export const N4_KANJI_LIST: CatalogKanji[] = build(N4_ROWS, 'N4');
export const N3_KANJI_LIST: CatalogKanji[] = build(N3_ROWS, 'N3');
export const N2_KANJI_LIST: CatalogKanji[] = build(N2_ROWS, 'N2');
export const N1_KANJI_LIST: CatalogKanji[] = build(N1_ROWS, 'N1');
