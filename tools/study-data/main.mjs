#!/usr/bin/env node
// Study data generator.
//   node tools/study-data/main.mjs           write every generated file
//   node tools/study-data/main.mjs --check   fail (exit 1) when a committed file differs from what it produces
//   node tools/study-data/main.mjs --audio   also synthesise the unit tracks (slow; needs espeak-ng and lame)
import { readFileSync, writeFileSync, mkdirSync, existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { loadSources } from './sources.mjs';
import { buildAll } from './build.mjs';
import { buildModules } from './modules.mjs';
import { buildAudio, checkAudio } from './audio.mjs';

const root = resolve(import.meta.dirname, '..', '..');
const args = new Set(process.argv.slice(2));
const check = args.has('--check');

const src = loadSources(root);
const built = buildAll(src);
for (const [path, text] of buildModules(built, src)) built.files.set(path, Buffer.from(text));

let failures = 0;
for (const [path, buf] of built.files) {
  const abs = join(root, path);
  if (check) {
    if (!existsSync(abs) || !readFileSync(abs).equals(buf)) { console.error(`differs: ${path}`); failures++; }
  } else {
    mkdirSync(dirname(abs), { recursive: true });
    if (!existsSync(abs) || !readFileSync(abs).equals(buf)) writeFileSync(abs, buf);
  }
}
if (args.has('--audio') && !check) await buildAudio(root, built, src);
for (const problem of checkAudio(root, built)) { console.error(problem); failures++; }
if (failures) {
  console.error(`${failures} study data file(s) differ from the generator's output; run: npm run study-data`);
  process.exit(1);
}
console.log(check ? `study data: ${built.files.size} files match` : `study data: ${built.files.size} files written`);
