// Reads the generated study data and checks every count, distribution and agreement the formats promise,
// then proves the committed files are exactly what the generator produces.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, existsSync } from 'node:fs';
import { gunzipSync } from 'node:zlib';
import { join, resolve } from 'node:path';
import { execFileSync } from 'node:child_process';
import { readKanjidic2 } from '../../tools/study-data/sources.mjs';

const root = resolve(import.meta.dirname, '..', '..');
const read = (p) => JSON.parse(readFileSync(join(root, p), 'utf8'));
const LEVELS = ['N5', 'N4', 'N3', 'N2', 'N1'];
const LANGS = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne', 'tl', 'id', 'my', 'si', 'hi', 'bn', 'ur', 'pt'];
const KANA = /^[\u3041-\u3096\u30A1-\u30FAー]+$/u;
const core = read('bundle/data/kotoba/core_units.json');
const index = read('bundle/data/kanji/core_index.json');
const words = LEVELS.flatMap((l) => core.levels[l].flatMap((u) => u[2].map((r) => ({ level: l, unitKey: u[1], row: r }))));

test('the core file holds 6,090 words in 246 units of the stated sizes', () => {
  assert.equal(core.version, 2);
  assert.equal(core.totalWords, 6090);
  assert.equal(core.totalUnits, 246);
  assert.equal(words.length, 6090);
  const sizes = Object.fromEntries(LEVELS.map((l) => [l, core.levels[l].map((u) => u[2].length)]));
  const runs = (n, size, ...tail) => [...Array(n).fill(size), ...tail];
  assert.deepEqual(sizes, { N5: runs(32, 25), N4: runs(31, 25, 15), N3: runs(59, 25, 15, 10), N2: runs(58, 25, 28, 22), N1: runs(59, 25, 18, 7) });
  for (const l of LEVELS) core.levels[l].forEach((u, i) => {
    assert.equal(u[0], i + 1);
    assert.equal(u[1], `${l.toLowerCase()}_${String(i + 1).padStart(2, '0')}`);
  });
});

test('parts of speech, packs and id prefixes follow the stated distribution', () => {
  const count = (f) => words.reduce((m, w) => { const k = f(w); m[k] = (m[k] ?? 0) + 1; return m; }, {});
  assert.deepEqual(count((w) => w.row[3]), { noun: 4260, verb: 757, 'na-adj': 414, adverb: 284, 'i-adj': 184, expression: 101, onomatopoeia: 55, counter: 17, conjunction: 15, particle: 3 });
  assert.deepEqual(count((w) => `${w.level}:${w.row[6]}`), {
    'N5:N5': 800, 'N4:N4': 700, 'N4:retail_konbini': 90, 'N3:N3': 860, 'N3:life_visa': 100, 'N3:driver_logistics': 100,
    'N3:auto_service': 90, 'N3:construction_genba': 90, 'N3:factory_food': 90, 'N3:nursing_kaigo': 90, 'N3:medical_emergency': 80, 'N2:N2': 1500, 'N1:N1': 1500,
  });
  assert.deepEqual(count((w) => w.row[0].replace(/_\d+$/, '')), {
    v_n5: 800, v_n4: 700, v_n3: 325, v_n2: 203, v_n1: 168, v_acad_n3: 535, v_acad_n2: 1297, v_acad_n1: 1332,
    v_drv: 100, v_aut: 90, v_vis: 100, v_med: 80, v_con: 90, v_fac: 90, v_kgo: 90, v_ret: 90,
  });
});

test('every row is well formed and every id and word-and-reading pair is distinct', () => {
  const ids = new Set(), pairs = new Set();
  for (const { row } of words) {
    const [id, word, reading, pos, verbClass, pitch, , exampleJa, exampleReading] = row;
    assert.equal(row.length, 9);
    assert.ok([...word].length >= 1 && [...word].length <= 14, word);
    assert.match(reading, KANA, `${id} reading`);
    assert.ok(['', 'godan', 'ichidan', 'suru-verb', 'irregular'].includes(verbClass));
    assert.ok(pos === 'verb' || verbClass === '', `${id} verb class on a ${pos}`);
    assert.ok(Number.isInteger(pitch) && pitch >= 0 && pitch <= 15);
    assert.ok(exampleJa && [...exampleJa].length <= 34, `${id} example`);
    assert.match(exampleReading.replace(/[、。「」？！\s]/gu, ''), KANA, `${id} example reading`);
    ids.add(id); pairs.add(word + '|' + reading);
  }
  assert.equal(ids.size, 6090);
  assert.equal(pairs.size, 6090);
});

test('the gloss tables cover every id with two non-empty strings, and the manifest tells their coverage', () => {
  const manifest = read('bundle/data/kotoba/manifest_langs.json');
  assert.equal(manifest.totalWords, 6090);
  for (const lang of LANGS) {
    const table = read(`bundle/data/kotoba/i18n_${lang}.json`);
    assert.equal(Object.keys(table).length, 6090, lang);
    for (const { row } of words) {
      const e = table[row[0]];
      assert.ok(Array.isArray(e) && e.length === 2 && e[0] && e[1], `${lang} ${row[0]}`);
    }
    const m = manifest.languages[lang];
    assert.equal(m.nativeCount + m.fallbackCount, 6090);
    assert.equal(m.tier, LANGS.indexOf(lang) < 7 ? 'core' : 'resident');
  }
  assert.equal(manifest.languages.en.nativeCount, 6090);
});

test('the kanji index holds the 2,136 Jōyō kanji by level, agreeing with the stroke sets', () => {
  const sizes = { N5: 120, N4: 200, N3: 370, N2: 415, N1: 1031 };
  const seen = new Set();
  let exampleCounts = {};
  for (const l of LEVELS) {
    assert.equal(index[l].length, sizes[l], l);
    const set = read(`bundle/data/kanji/kanjivg_${l.toLowerCase()}.json`);
    assert.deepEqual(Object.keys(set).sort(), index[l].map((r) => r[1]).sort());
    index[l].forEach((row, i) => {
      const [id, char, strokes, , , , examples] = row;
      assert.equal(id, `k_${l.toLowerCase()}_${String(i + 1).padStart(l === 'N5' ? 3 : 4, '0')}`);
      assert.ok(!seen.has(char), char);
      seen.add(char);
      assert.equal(strokes, set[char].length, `${char} strokes`);
      assert.ok(strokes >= 1 && strokes <= 29);
      for (const [word] of examples) assert.ok(word.includes(char), `${char} example ${word}`);
      exampleCounts[`${l}:${examples.length}`] = (exampleCounts[`${l}:${examples.length}`] ?? 0) + 1;
    });
  }
  const few = Object.entries(exampleCounts).filter(([k]) => !k.endsWith(':3'));
  assert.deepEqual(Object.fromEntries(few), { 'N1:1': 13, 'N1:2': 7 });
  for (const lang of LANGS) {
    const table = read(`bundle/data/kanji/i18n_${lang}.json`);
    for (const l of LEVELS) for (const row of index[l]) {
      const e = table[row[1]];
      assert.equal(e?.length, 2 + row[6].length, `${lang} ${row[1]}`);
      assert.ok(e.every((s) => typeof s === 'string' && s), `${lang} ${row[1]}`);
    }
  }
});

test('kana, extra and attribution sets hold what they promise', () => {
  const kana = read('bundle/data/kanji/kanjivg_kana.json');
  const extra = read('bundle/data/kanji/kanjivg_extra.json');
  assert.equal(Object.keys(kana).length, 177);
  assert.ok(Object.values(kana).every((p) => p.length <= 6));
  assert.equal(Object.keys(extra).length, 77);
  assert.ok('々' in extra);
  const att = read('bundle/data/kanji/ATTRIBUTION.json');
  assert.deepEqual([att.joyoTotal, att.kanjivgVectorTotal, att.kanaVectorTotal, att.extraVectorTotal, att.totalStrokeVectorChars], [2136, 2136, 177, 77, 2390]);
  const path = /^[MmCcSs0-9.,\-\s]+$/;
  for (const l of ['n5', 'kana']) for (const paths of Object.values(read(`bundle/data/kanji/kanjivg_${l}.json`))) for (const p of paths) assert.match(p, path);
});

// Stroke counts that KanjiVG and KANJIDIC2 count differently; the index follows KanjiVG's paths.
const STROKE_EXCEPTIONS = new Set(JSON.parse(readFileSync(join(import.meta.dirname, 'stroke-exceptions.json'), 'utf8')));

test('stroke counts agree with KANJIDIC2 apart from the listed exceptions', { skip: !existsSync('/usr/share/edict/kanjidic2.xml.gz') && 'kanjidic-xml is not installed' }, () => {
  const kd2 = readKanjidic2(gunzipSync(readFileSync('/usr/share/edict/kanjidic2.xml.gz')).toString('utf8'));
  const differ = [];
  for (const l of LEVELS) for (const [, char, strokes] of index[l]) if (kd2.get(char)?.strokes !== strokes) differ.push(char);
  assert.deepEqual(differ.sort(), [...STROKE_EXCEPTIONS].sort());
});

test('the committed files are what the generator produces', { skip: !existsSync('/usr/share/edict/edict') && 'edict is not installed' }, () => {
  execFileSync(process.execPath, [join(root, 'tools/study-data/main.mjs'), '--check'], { stdio: 'pipe' });
});
