// Every input of the generator. The open-data files travel in the repository (data/sources); the two
// EDRDG dictionaries come from their Debian packages (kanjidic-xml, edict).
import { readFileSync, readdirSync, existsSync, statSync } from 'node:fs';
import { gunzipSync } from 'node:zlib';
import { join } from 'node:path';
import { loadEdict } from './edict.mjs';
import { readTsv } from './csv.mjs';

export const SYSTEM_PATHS = {
  kanjidic2: process.env.ZELVO_KANJIDIC2 ?? '/usr/share/edict/kanjidic2.xml.gz',
  edict: process.env.ZELVO_EDICT ?? '/usr/share/edict/edict',
};

export function readKanjidict(text) {
  const out = new Map();
  for (const line of text.split('\n')) {
    const c = line.split('\t');
    if (c.length < 17 || !c[0]) continue;
    out.set(c[0], {
      char: c[0], radical: c[1], component: c[3], onJoyo: c[6], kunJoyo: c[7], onAll: c[8], kunAll: c[9], strokes: Number(c[11]) || 0,
      klass: c[12], jlpt: (/^N[1-5]/.exec(c[13]) ?? [''])[0], kanken: c[14], freq: Number(c[15]) || 0, meanings: c[16],
    });
  }
  return out;
}

// KANJIDIC2: per literal its stroke count, grade, readings and meanings by language.
export function readKanjidic2(xml) {
  const out = new Map();
  for (const block of xml.split('<character>').slice(1)) {
    const literal = /<literal>([^<]+)<\/literal>/.exec(block)?.[1];
    if (!literal) continue;
    const meanings = { en: [], es: [], fr: [], pt: [] };
    for (const m of block.matchAll(/<meaning(?: m_lang="(\w+)")?>([^<]*)<\/meaning>/g)) {
      const lang = m[1] ?? 'en';
      if (meanings[lang]) meanings[lang].push(decodeXml(m[2]));
    }
    out.set(literal, {
      strokes: Number(/<stroke_count>(\d+)<\/stroke_count>/.exec(block)?.[1] ?? 0),
      grade: Number(/<grade>(\d+)<\/grade>/.exec(block)?.[1] ?? 0),
      on: [...block.matchAll(/<reading r_type="ja_on">([^<]*)<\/reading>/g)].map((m) => m[1]),
      kun: [...block.matchAll(/<reading r_type="ja_kun">([^<]*)<\/reading>/g)].map((m) => m[1]),
      meanings,
    });
  }
  return out;
}

function decodeXml(s) {
  return s.replace(/&apos;/g, "'").replace(/&quot;/g, '"').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');
}

export function readAccents(text) {
  const out = new Map();
  for (const line of text.split('\n')) {
    const [word, reading, marks] = line.split('\t');
    if (!word || !marks) continue;
    const key = word + '|' + reading;
    if (!out.has(key)) out.set(key, Number(marks.split(',')[0]) || 0);
  }
  return out;
}

function readDirTsv(dir) {
  const out = {};
  if (!existsSync(dir)) return out;
  for (const f of readdirSync(dir).sort()) if (f.endsWith('.tsv')) out[f.slice(0, -4)] = readFileSync(join(dir, f), 'utf8');
  return out;
}

export function loadSources(root) {
  const data = join(root, 'data');
  const src = join(data, 'sources');
  for (const p of Object.values(SYSTEM_PATHS)) {
    if (!existsSync(p)) throw new Error(`missing ${p}: install the Debian packages kanjidic-xml and edict`);
  }
  const csv = {};
  for (const l of ['N5', 'N4', 'N3', 'N2', 'N1']) csv[l] = readFileSync(join(src, 'jlpt-vocab', l.toLowerCase() + '.csv'), 'utf8');
  const careerTexts = readDirTsv(join(data, 'career'));
  const keywords = careerTexts.keywords ?? '';
  delete careerTexts.keywords;
  const glosses = {};
  const glossDir = join(data, 'glosses');
  if (existsSync(glossDir)) {
    for (const lang of readdirSync(glossDir).sort()) if (statSync(join(glossDir, lang)).isDirectory()) glosses[lang] = readDirTsv(join(glossDir, lang));
  }
  // component:ja|uz|en|ru|zh|vi|ne, one a line.
  const componentText = readFileSync(join(glossDir, 'components.tsv'), 'utf8');
  return {
    csv,
    kanjidict: readKanjidict(readFileSync(join(src, 'kanjium', 'kanjidict.txt'), 'utf8')),
    accents: readAccents(readFileSync(join(src, 'kanjium', 'accents.txt'), 'utf8')),
    strokes: JSON.parse(readFileSync(join(src, 'kanjivg', 'strokes.json'), 'utf8')),
    kanjidic2: readKanjidic2(gunzipSync(readFileSync(SYSTEM_PATHS.kanjidic2)).toString('utf8')),
    edict: loadEdict(SYSTEM_PATHS.edict),
    careerTexts,
    keywords,
    corrections: readFileSync(join(data, 'word-corrections.tsv'), 'utf8'),
    glosses,
    componentText,
    examples: readDirTsv(join(data, 'examples')),
    settings: JSON.parse(readFileSync(join(data, 'study-data.json'), 'utf8')),
  };
}

export { readTsv };
