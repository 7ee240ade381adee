// The built-in packs and catalogues must name every word and kanji exactly as the data files do, so that
// progress keyed by id is the same whichever source served a screen.
import { describe, expect, it } from 'vitest';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { ALL_VOCAB_PACK_IDS, loadVocabPackAsync } from './vocabPacks';
import { N5_KANJI_LIST } from '../kanji/kanjiCatalogN5';
import { N1_KANJI_LIST, N2_KANJI_LIST, N3_KANJI_LIST, N4_KANJI_LIST } from '../kanji/kanjiCatalogN4toN1';
import { KANJIVG_CORE_PATHS } from '../kanji/kanjivgCorePaths';
import { COMPONENT_GLOSSES } from '../kanji/componentGlosses';

const bundle = resolve(import.meta.dirname, '../../../bundle/data');
const read = (p: string) => JSON.parse(readFileSync(resolve(bundle, p), 'utf8'));

describe('packs and catalogues agree with the data files', { timeout: 60_000 }, () => {
  it('every pack word has the id, written form and reading of its core row; level packs hold exactly their prefix', async () => {
    const core = read('kotoba/core_units.json');
    const rows = new Map<string, string[]>();
    for (const level of ['N5', 'N4', 'N3', 'N2', 'N1']) for (const unit of core.levels[level]) for (const r of unit[2]) rows.set(r[0], r);
    let total = 0;
    for (const id of ALL_VOCAB_PACK_IDS) {
      const items = await loadVocabPackAsync(id);
      total += items.length;
      expect(new Set(items.map((i) => i.word)).size).toBe(items.length);
      for (const item of items) {
        const row = rows.get(item.id);
        expect(row, item.id).toBeDefined();
        expect([row![1], row![2], row![6]]).toEqual([item.word, item.reading, row![6] === id ? id : row![6]]);
        expect(row![6] === id || row![6] === item.jlpt).toBe(true);
      }
      const prefix = items[0].id.replace(/_\d+$/, '_');
      expect([...rows.keys()].filter((k) => k.startsWith(prefix) && /^\d+$/.test(k.slice(prefix.length)))).toHaveLength(items.length);
    }
    expect(total).toBe(2926);
  });

  it('every catalogue kanji has the id, character, position and stroke count of its index row', () => {
    const index = read('kanji/core_index.json');
    const lists = { N5: N5_KANJI_LIST, N4: N4_KANJI_LIST, N3: N3_KANJI_LIST, N2: N2_KANJI_LIST, N1: N1_KANJI_LIST };
    for (const [level, list] of Object.entries(lists)) {
      expect(list.map((k) => [k.id, k.char, k.strokes])).toEqual(index[level].map((r: unknown[]) => [r[0], r[1], r[2]]));
      for (const k of list) for (const ex of k.examples) expect(ex.word).toContain(k.char);
    }
    const n5 = read('kanji/kanjivg_n5.json');
    expect(Object.keys(KANJIVG_CORE_PATHS)).toHaveLength(153);
    for (const k of N5_KANJI_LIST) expect(KANJIVG_CORE_PATHS[k.char]).toEqual(n5[k.char]);
    expect(N5_KANJI_LIST.filter((k) => k.examples.length === 3)).toHaveLength(25);
    expect(Object.keys(COMPONENT_GLOSSES)).toHaveLength(107);
  });

  it('builds catalogue mnemonics from the component table, the component standing in for a missing gloss', () => {
    const glossed = N4_KANJI_LIST.find((k) => COMPONENT_GLOSSES[k.radicals[0]])!;
    expect(glossed.mnemonic.ja).toContain(`部首「${glossed.radicals[0]}（${COMPONENT_GLOSSES[glossed.radicals[0]].ja}）」`);
    const bare = [...N4_KANJI_LIST, ...N3_KANJI_LIST, ...N2_KANJI_LIST, ...N1_KANJI_LIST].find((k) => !COMPONENT_GLOSSES[k.radicals[0]])!;
    expect(bare.mnemonic.en).toContain(`${bare.radicals[0]} (${bare.radicals[0]})`);
    expect(N1_KANJI_LIST.some((k) => k.kunyomi.length === 0)).toBe(true);
  });
});
