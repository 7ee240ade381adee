#!/usr/bin/env node
// Checks the glossary table before the build embeds it in the fallback translator. The translator
// replaces the phrases one after another in table order, so a malformed row does not fail loudly at run
// time: it silently leaves Japanese in a translated listing, or translates half a phrase. This check
// turns those mistakes into a build error with the line to fix.
//
//   node core/translate/data/validate.mjs [DATA_DIR | glossary.tsv]    lists every problem, exit 1 on any
//
// The term and sentence tables next to the glossary are checked too (validateTerms, validateSentences).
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

// The term table (codes + the seven languages, "|" between alternatives) and the sentence table (the seven
// languages with slots). The translator looks Japanese forms up longest first across the glossary and
// the terms, so a form may stand in one row only; a sentence slot missing from a translation would drop
// part of the clause without a trace.
const SLOT = /\{(T|T2|T3|N)\}/g;
const ANY_BRACE = /[{}]/;

function tableLines(text) {
  return text.replace(/^\uFEFF/, '').split('\n').map((l) => l.replace(/\r$/, ''))
    .map((line, index) => ({ line, lineNo: index + 1 }))
    .filter(({ line }) => line.trim() !== '' && !line.startsWith('#'));
}

function checkScripts(where, lang, cell, errors) {
  const rule = SCRIPT_RULES[lang];
  const text = cell.replace(SLOT, '');
  // A pattern such as "{T}OK" or a translation such as "{T3}: {T} → {T2}" is all slots and signs.
  const onlySlotsAndSigns = text !== cell && /^[\sA-Za-z\d:()\-–→.,/]*$/.test(text);
  if (rule.needs && !rule.needs[0].test(text) && !onlySlotsAndSigns)
    errors.push(`${where}: the ${lang} cell "${cell}" holds no ${rule.needs[1]}`);
  for (const script of rule.forbids ?? []) if (script.test(text)) errors.push(`${where}: the ${lang} cell "${cell}" is written in the wrong script`);
  if (lang !== 'ja' && KANA.test(text)) errors.push(`${where}: the ${lang} cell "${cell}" still holds Japanese kana`);
  if (lang === 'uz' && UZBEK_FANCY_APOSTROPHES.test(cell))
    errors.push(`${where}: the uz cell "${cell}" uses a typographic apostrophe (ʻ ʼ ‘ ’); write the plain ' (o'zbek)`);
}

export function validateTerms(text, glossaryRows = []) {
  const errors = [];
  const rows = [];
  const lines = tableLines(text);
  const columns = ['codes', ...LANGS];
  if (lines.length === 0) return { errors: ['the term table is empty: no header line'], rows };
  if (lines[0].line !== columns.join('\t')) errors.push(`line ${lines[0].lineNo}: the header must be "${columns.join('<TAB>')}"`);
  const formAt = new Map(glossaryRows.map((r) => [r.ja, `glossary line ${r.line}`]));
  const codeAt = new Map();
  for (const { line, lineNo } of lines.slice(1)) {
    const where = `line ${lineNo}`;
    const cells = line.split('\t');
    if (cells.length !== columns.length) {
      errors.push(`${where}: ${cells.length} cell(s), expected ${columns.length} (${columns.join(', ')})`);
      continue;
    }
    const [codes, ...langCells] = cells;
    rows.push({ line: lineNo, codes, cells: langCells });
    if (codes !== '-' && !/^[a-z0-9_]+(,[a-z0-9_]+)*$/.test(codes)) errors.push(`${where}: codes "${codes}" must be "-" or ids like lic_oogata,driver_taxi`);
    if (codes !== '-')
      for (const code of codes.split(',')) {
        if (codeAt.has(code)) errors.push(`${where}: the code ${code} is already on ${codeAt.get(code)}`);
        codeAt.set(code, where);
      }
    LANGS.forEach((lang, i) => {
      const cell = langCells[i];
      const forms = cell.split('|');
      if (forms.some((f) => f.trim() === '' || f !== f.trim())) errors.push(`${where}: the ${lang} cell "${cell}" has an empty or padded alternative`);
      for (const form of forms) if (form.trim()) checkScripts(where, lang, form, errors);
    });
    for (const form of langCells[0].split('|')) {
      if (formAt.has(form)) errors.push(`${where}: the Japanese form "${form}" is already on ${formAt.get(form)}`);
      formAt.set(form, where);
    }
  }
  return { errors, rows };
}

export function validateSentences(text) {
  const errors = [];
  const rows = [];
  const lines = tableLines(text);
  if (lines.length === 0) return { errors: ['the sentence table is empty: no header line'], rows };
  if (lines[0].line !== LANGS.join('\t')) errors.push(`line ${lines[0].lineNo}: the header must be "${LANGS.join('<TAB>')}"`);
  const firstLineOf = new Map();
  for (const { line, lineNo } of lines.slice(1)) {
    const where = `line ${lineNo}`;
    const cells = line.split('\t');
    if (cells.length !== LANGS.length) {
      errors.push(`${where}: ${cells.length} cell(s), expected ${LANGS.length}`);
      continue;
    }
    rows.push({ line: lineNo, cells });
    const slotsOf = (cell) => [...cell.matchAll(SLOT)].map((m) => m[0]).sort().join(' ');
    const jaSlots = slotsOf(cells[0]);
    if (/\{[^}]*\}\{/.test(cells[0]) || /\}\{/.test(cells[0])) errors.push(`${where}: two slots side by side cannot be told apart`);
    LANGS.forEach((lang, i) => {
      const cell = cells[i];
      if (cell.trim() === '' || cell !== cell.trim()) errors.push(`${where}: the ${lang} cell is empty or padded`);
      if (ANY_BRACE.test(cell.replace(SLOT, ''))) errors.push(`${where}: the ${lang} cell "${cell}" has a brace that is not a slot`);
      if (slotsOf(cell) !== jaSlots) errors.push(`${where}: the ${lang} cell "${cell}" has the slots [${slotsOf(cell)}], the Japanese [${jaSlots}]`);
      if (/[。、！？!?]$/.test(cell)) errors.push(`${where}: the ${lang} cell ends in punctuation; the source sentence brings its own`);
      checkScripts(where, lang, cell, errors);
    });
    if (firstLineOf.has(cells[0])) errors.push(`${where}: the pattern "${cells[0]}" repeats line ${firstLineOf.get(cells[0])}`);
    firstLineOf.set(cells[0], lineNo);
  }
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
  let problems = errors.length;
  const dir = dirname(file);
  let counts = `${rows.length} glossary rows`;
  const termsFile = join(dir, 'terms.tsv');
  if (existsSync(termsFile)) {
    const terms = validateTerms(readFileSync(termsFile, 'utf8'), rows);
    for (const e of terms.errors) console.error(`${termsFile}: error: ${e}`);
    problems += terms.errors.length;
    counts += `, ${terms.rows.length} terms`;
  }
  const sentencesFile = join(dir, 'sentences.tsv');
  if (existsSync(sentencesFile)) {
    const sentences = validateSentences(readFileSync(sentencesFile, 'utf8'));
    for (const e of sentences.errors) console.error(`${sentencesFile}: error: ${e}`);
    problems += sentences.errors.length;
    counts += `, ${sentences.rows.length} sentence rules`;
  }
  if (problems) {
    console.error(`${problems} problem(s)`);
    process.exit(1);
  }
  console.log(`translation tables OK: ${counts}`);
}
