// Writes the app's prefecture names (app/i18n/locales/prefectureNames.ts) from the place data, so the
// translation tables and the engines read one list: edit data/prefectures.tsv, then run
//   node core/places/prefecture_names_ts.mjs
// The wasm suite fails while the checked-in file differs from what this script writes.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const repoRoot = resolve(here, '../..');
export const prefectureNamesFile = join(repoRoot, 'app', 'i18n', 'locales', 'prefectureNames.ts');
const LANGUAGES = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];

const quote = (text) => `'${text.replace(/\\/g, '\\\\').replace(/'/g, "\\'")}'`;

/** The TypeScript source for the rows of prefectures.tsv (keys: the capitalised ids listings store). */
export function renderPrefectureNames(tsv) {
  const lines = tsv.split('\n').map((l) => l.replace(/\r$/, '')).filter((l) => l.trim() !== '' && !l.startsWith('#'));
  const columns = lines[0].split('\t');
  const rows = lines.slice(1).map((l) => Object.fromEntries(l.split('\t').map((v, i) => [columns[i], v])));
  let out = '// Generated from core/places/data/prefectures.tsv by core/places/prefecture_names_ts.mjs: edit the\n';
  out += '// data file and run the script, never this file. Keys are the capitalised ids listings store.\n';
  out += 'export const PREFECTURE_NAMES = {\n';
  for (const lang of LANGUAGES) {
    out += `  ${lang}: {\n`;
    for (const row of rows) out += `    ${row.capId}: ${quote(row[lang])},\n`;
    out += '  },\n';
  }
  out += '} as const;\n';
  return out;
}

export function expectedPrefectureNames() {
  return renderPrefectureNames(readFileSync(join(here, 'data', 'prefectures.tsv'), 'utf8'));
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  writeFileSync(prefectureNamesFile, expectedPrefectureNames());
  console.log(`wrote ${prefectureNamesFile}`);
}
