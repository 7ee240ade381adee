#!/usr/bin/env node
// Copies the open-data sources into data/sources, keeping only what the generator can use:
//   node tools/study-data/import-sources.mjs <folder holding jlpt-vocab/, kanjium/, kanjivg/>
// Stroke paths are kept for kana, the Jōyō kanji and every kanji of a listed or common dictionary word;
// pitch accents for listed words, career words and common dictionary words.
import { copyFileSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { parseCsv, readTsv } from './csv.mjs';
import { loadEdict } from './edict.mjs';
import { SYSTEM_PATHS } from './sources.mjs';
import { cleanForm } from './vocab.mjs';

const from = resolve(process.argv[2] ?? '');
const root = resolve(import.meta.dirname, '..', '..');
const to = join(root, 'data', 'sources');
for (const d of ['jlpt-vocab', 'kanjium', 'kanjivg']) mkdirSync(join(to, d), { recursive: true });

const words = new Set();
for (const f of readdirSync(join(from, 'jlpt-vocab'))) {
  copyFileSync(join(from, 'jlpt-vocab', f), join(to, 'jlpt-vocab', f));
  if (f.endsWith('.csv')) for (const row of parseCsv(readFileSync(join(from, 'jlpt-vocab', f), 'utf8')).slice(1)) words.add(cleanForm(row[0]));
}
for (const f of readdirSync(join(root, 'data', 'career'))) for (const [w] of readTsv(readFileSync(join(root, 'data', 'career', f), 'utf8'))) words.add(w);
for (const e of loadEdict(SYSTEM_PATHS.edict).common) words.add(e.word);

for (const f of ['LICENSE.txt', 'README.md', 'kanjidict.txt']) copyFileSync(join(from, 'kanjium', f), join(to, 'kanjium', f));
const accents = readFileSync(join(from, 'kanjium', 'accents.txt'), 'utf8').split('\n').filter((l) => words.has(l.split('\t')[0]));
writeFileSync(join(to, 'kanjium', 'accents.txt'), accents.join('\n') + '\n');

for (const f of ['COPYING', 'README.md']) copyFileSync(join(from, 'kanjivg', f), join(to, 'kanjivg', f));
const chars = new Set(['々', 'ー', '𠮟', '塡', '剝', '頰', '曽']);
for (const line of readFileSync(join(from, 'kanjium', 'kanjidict.txt'), 'utf8').split('\n')) if (line.split('\t')[13]) chars.add(line.split('\t')[0]);
for (const w of words) for (const ch of w) chars.add(ch);
const strokes = JSON.parse(readFileSync(join(from, 'kanjivg', 'strokes.json'), 'utf8'));
const kept = {};
for (const [ch, paths] of Object.entries(strokes)) {
  const p = ch.codePointAt(0);
  if (chars.has(ch) || (p >= 0x3041 && p <= 0x30ff)) kept[ch] = paths;
}
writeFileSync(join(to, 'kanjivg', 'strokes.json'), JSON.stringify(kept) + '\n');
console.log(`sources: ${Object.keys(kept).length} stroke characters, ${accents.length} accent rows`);
