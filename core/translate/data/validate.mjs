#!/usr/bin/env node
// Checks the glossary table before the build embeds it in the fallback translator. The translator
// replaces the phrases one after another in table order, so a malformed row does not fail loudly at run
// time: it silently leaves Japanese in a translated listing, or translates half a phrase. This check
// turns those mistakes into a build error with the line to fix.
//
//   node core/translate/data/validate.mjs [DATA_DIR | glossary.tsv]    lists every problem, exit 1 on any
//
// Plain Node, no dependencies. `validateGlossary(text)` returns { errors, rows } for tests and tools.

import { existsSync, readFileSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const LANGS = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];
export const EXPECTED_ROWS = 60;

// Typographic apostrophes look right in Uzbek but differ from the ASCII one the rest of the app's Uzbek
// texts (and users' searches) use.
const UZBEK_FANCY_APOSTROPHES = /[\u02BB\u02BC\u2018\u2019]/;
// Kana outside the Japanese column means a phrase was left untranslated (・ and ー are part of the block).
const KANA = /[\u3040-\u30FF]/;
const HAN = /\p{Script=Han}/u;
const CYRILLIC = /\p{Script=Cyrillic}/u;
const DEVANAGARI = /\p{Script=Devanagari}/u;

// What each column must (and must not) be written in; catches a shifted or swapped column.
const SCRIPT_RULES = {
  ja: { needs: [/[\u3040-\u30FF\p{Script=Han}]/u, 'Japanese'] },
  uz: { forbids: [HAN, CYRILLIC, DEVANAGARI] },
  en: { forbids: [HAN, CYRILLIC, DEVANAGARI] },
  ru: { needs: [CYRILLIC, 'Cyrillic'], forbids: [HAN, DEVANAGARI] },
  zh: { needs: [HAN, 'Chinese characters'], forbids: [CYRILLIC, DEVANAGARI] },
  vi: { forbids: [HAN, CYRILLIC, DEVANAGARI] },
  ne: { needs: [DEVANAGARI, 'Devanagari'], forbids: [HAN, CYRILLIC] },
};

export function validateGlossary(text) {
  const errors = [];
  const rows = [];
  const lines = text.replace(/^\uFEFF/, '').split('\n').map((l) => l.replace(/\r$/, ''));
  let header = null;

  lines.forEach((line, index) => {
    const lineNo = index + 1;
    if (line.trim() === '' || line.startsWith('#')) return;
    const cells = line.split('\t');
    if (header === null) {
      header = cells;
      if (cells.join('\t') !== LANGS.join('\t')) {
        errors.push(`line ${lineNo}: the header must be "${LANGS.join('<TAB>')}", found "${cells.join('<TAB>')}"`);
      }
      return;
    }
    if (cells.length !== LANGS.length) {
      errors.push(`line ${lineNo}: ${cells.length} cell(s), expected ${LANGS.length} (${LANGS.join(', ')}) separated by single tabs`);
      return;
    }
    const row = { line: lineNo };
    LANGS.forEach((lang, col) => {
      const cell = cells[col];
      row[lang] = cell;
      if (cell.trim() === '') errors.push(`line ${lineNo}: the ${lang} cell is empty`);
      else if (cell !== cell.trim()) errors.push(`line ${lineNo}: the ${lang} cell "${cell}" has leading or trailing spaces`);
    });
    rows.push(row);
  });

  if (header === null) {
    errors.push('the table is empty: no header line');
    return { errors, rows };
  }

  const firstLineOf = new Map();
  for (const row of rows) {
    const where = `line ${row.line}`;
    for (const lang of LANGS) {
      const cell = row[lang];
      if (!cell.trim()) continue;
      const rule = SCRIPT_RULES[lang];
      if (rule.needs && !rule.needs[0].test(cell)) errors.push(`${where}: the ${lang} cell "${cell}" holds no ${rule.needs[1]}`);
      for (const script of rule.forbids ?? []) {
        if (script.test(cell)) errors.push(`${where}: the ${lang} cell "${cell}" is written in the wrong script`);
      }
      if (lang !== 'ja' && KANA.test(cell)) errors.push(`${where}: the ${lang} cell "${cell}" still holds Japanese kana`);
    }
    if (UZBEK_FANCY_APOSTROPHES.test(row.uz)) {
      errors.push(`${where}: the uz cell "${row.uz}" uses a typographic apostrophe (ʻ ʼ ‘ ’); write the plain ' (o'zbek)`);
    }

    const ja = row.ja;
    if (!ja) continue;
    if (firstLineOf.has(ja)) {
      errors.push(`${where}: the ja term "${ja}" repeats line ${firstLineOf.get(ja)}`);
      continue;
    }
    // An earlier phrase inside this one is replaced first and breaks this phrase apart, so this row could
    // never match.
    for (const earlier of rows) {
      if (earlier === row) break;
      if (earlier.ja && earlier.ja !== ja && ja.includes(earlier.ja)) {
        errors.push(`${where}: "${ja}" contains "${earlier.ja}" from line ${earlier.line} above it, which would be replaced first; move this row above line ${earlier.line}`);
      }
    }
    firstLineOf.set(ja, row.line);
  }

  if (rows.length !== EXPECTED_ROWS) errors.push(`the table has ${rows.length} rows, expected exactly ${EXPECTED_ROWS}`);
  return { errors, rows };
}

function tablePath(arg) {
  const target = arg ?? dirname(fileURLToPath(import.meta.url));
  return existsSync(target) && statSync(target).isDirectory() ? join(target, 'glossary.tsv') : target;
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const file = tablePath(process.argv[2]);
  if (!existsSync(file)) {
    console.error(`error: ${file} does not exist`);
    process.exit(1);
  }
  const { errors, rows } = validateGlossary(readFileSync(file, 'utf8'));
  for (const e of errors) console.error(`${file}: error: ${e}`);
  if (errors.length) {
    console.error(`${file}: ${errors.length} problem(s)`);
    process.exit(1);
  }
  console.log(`glossary OK: ${rows.length} rows`);
}
