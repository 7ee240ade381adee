// Builds every study data file in memory: path (from the repository root) → contents.
import { gzipSync } from 'node:zlib';
import { readTsv } from './csv.mjs';
import * as V from './vocab.mjs';
import * as K from './kanji.mjs';
import { STUDY_LANGS, UI_LANGS, TEMPLATE_EXAMPLE, templateReading, MNEMONIC } from './languages.mjs';

const KOTOBA = 'bundle/data/kotoba';
const KANJI = 'bundle/data/kanji';
const json = (v) => Buffer.from(JSON.stringify(v));
const HAN = /[\u3400-\u4DBF\u4E00-\u9FFF\u{20000}-\u{2FFFF}]/u;

function wordGlosses(glosses) {
  // lang → word|reading → [meaning, example translation]
  const out = {};
  for (const [lang, files] of Object.entries(glosses)) {
    out[lang] = new Map();
    for (const [name, text] of Object.entries(files)) {
      if (name === 'kanji') continue;
      for (const [word, reading, meaning, example] of readTsv(text)) out[lang].set(word + '|' + reading, [meaning?.trim() ?? '', example?.trim() ?? '']);
    }
  }
  return out;
}

function kanjiGlosses(glosses) {
  const out = {};
  for (const [lang, files] of Object.entries(glosses)) {
    out[lang] = new Map();
    for (const [ch, meaning, mnemonic] of readTsv(files.kanji ?? '')) out[lang].set(ch, [meaning?.trim() ?? '', mnemonic?.trim() ?? '']);
  }
  return out;
}

function readExamples(files) {
  const out = new Map();
  for (const text of Object.values(files)) for (const [word, reading, ja, kana] of readTsv(text)) out.set(word + '|' + reading, [ja, kana]);
  return out;
}

const sizeOf = (buf) => ({ rawBytes: buf.length, gzipBytes: gzipSync(buf, { level: 9 }).length });

export function buildAll(src) {
  const files = new Map();
  const generatedAt = src.settings.generatedAt;
  const kanjiFreq = new Map([...src.kanjidict.values()].filter((k) => k.freq).map((k) => [k.char, k.freq]));

  // Vocabulary.
  const corrections = V.readCorrections(src.corrections);
  const lists = V.readLevelLists(src.csv, src.edict, kanjiFreq, corrections);
  const { byLevel, shortfall } = V.chooseWords({
    lists, careerSeeds: V.readCareerSeeds(src.careerTexts), careerKeywords: V.readCareerKeywords(src.keywords), edict: src.edict, kanjiFreq, corrections,
  });
  const stale = V.unusedCorrections(corrections);
  if (stale.length) throw new Error('word corrections that match no list or career word: ' + stale.join(', '));
  if (Object.keys(shortfall).length) throw new Error('categories not filled: ' + JSON.stringify(shortfall));
  const examples = readExamples(src.examples);
  const wg = wordGlosses(src.glosses);
  const levels = {};
  const allWords = [];
  for (const level of V.LEVELS) {
    const units = V.cutUnits(level, byLevel[level]);
    levels[level] = units.map(([n, key, rows]) => [n, key, rows.map((w) => {
      const key2 = w.word + '|' + w.reading;
      const written = examples.get(key2);
      w.exampleJa = written?.[0] ?? TEMPLATE_EXAMPLE.ja(w.word);
      w.exampleReading = written?.[1] ?? templateReading(w.reading);
      w.exampleWritten = Boolean(written);
      w.pitch = src.accents.get(key2) ?? src.accents.get(w.word.replace(/する$/, '') + '|' + w.reading.replace(/する$/, '')) ?? 0;
      w.level = level;
      allWords.push(w);
      return [w.id, w.word, w.reading, w.pos, w.verbClass, Math.min(15, w.pitch), w.pack, w.exampleJa, w.exampleReading];
    })]);
  }
  const core = { version: 2, totalWords: allWords.length, totalUnits: Object.values(levels).reduce((a, u) => a + u.length, 0), levels };
  const coreBuf = json(core);
  files.set(`${KOTOBA}/core_units.json`, coreBuf);

  const glossOf = (lang, w) => {
    const g = wg[lang]?.get(w.word + '|' + w.reading);
    const en = wg.en?.get(w.word + '|' + w.reading)?.[0] || w.english || w.word;
    const readingNote = w.reading !== w.word ? `${w.word}（${w.reading}）` : w.word;
    const meaning = g?.[0] || (lang === 'ja' ? readingNote : en);
    const native = Boolean(g?.[0]) || lang === 'en';
    let example;
    if (lang === 'ja') example = w.exampleJa;
    else if (w.exampleWritten) example = g?.[1] || wg.en?.get(w.word + '|' + w.reading)?.[1] || TEMPLATE_EXAMPLE[lang](w.word);
    else example = TEMPLATE_EXAMPLE[lang](w.word);
    return { meaning, example, native };
  };
  const langManifest = {};
  for (const lang of STUDY_LANGS) {
    const table = {};
    let native = 0;
    for (const w of allWords) {
      const g = glossOf(lang, w);
      if (g.native) native++;
      table[w.id] = [g.meaning, g.example];
    }
    const buf = json(table);
    files.set(`${KOTOBA}/i18n_${lang}.json`, buf);
    langManifest[lang] = {
      file: `i18n_${lang}.json`, tier: UI_LANGS.includes(lang) ? 'core' : 'resident', totalWords: allWords.length,
      nativeCount: native, fallbackCount: allWords.length - native,
      nativeCoveragePct: Math.round((native / allWords.length) * 10000) / 100, ...sizeOf(buf),
    };
  }
  const levelSummary = {};
  for (const level of V.LEVELS) levelSummary[level] = { units: levels[level].length, words: byLevel[level].length };
  files.set(`${KOTOBA}/manifest_langs.json`, Buffer.from(JSON.stringify({
    version: 2, generatedAt, totalWords: core.totalWords, totalUnits: core.totalUnits, levels: levelSummary,
    core: { file: 'core_units.json', ...sizeOf(coreBuf) }, languages: langManifest,
  }, null, 2) + '\n'));
  files.set(`${KOTOBA}/ATTRIBUTION.json`, Buffer.from(JSON.stringify({
    generatedAt, totalWords: core.totalWords, totalUnits: core.totalUnits, languages: STUDY_LANGS,
    sources: [
      { name: 'JMdict / EDICT', licence: 'CC BY-SA 4.0', licenceUrl: 'https://creativecommons.org/licenses/by-sa/4.0/', rightsHolder: 'Electronic Dictionary Research and Development Group', homePage: 'https://www.edrdg.org/jmdict/j_jmdict.html', use: 'parts of speech, verb classes and English glosses' },
      { name: 'Tanaka Corpus / Tatoeba', licence: 'CC BY 2.0 FR', licenceUrl: 'https://creativecommons.org/licenses/by/2.0/fr/', rightsHolder: 'Tatoeba contributors', homePage: 'https://tatoeba.org', use: 'none yet: the example sentences are written for this course' },
      { name: 'Kanjium', licence: 'CC BY-SA 4.0', licenceUrl: 'https://creativecommons.org/licenses/by-sa/4.0/', rightsHolder: 'Uros O.', homePage: 'https://github.com/mifunetoshiro/kanjium', use: 'pitch-accent downsteps', notice: 'The pitch accent notation, verb particle data, phonetics, homonyms and other additions or modifications to EDICT, KANJIDIC or KRADFILE were provided by Uros O. through his free database.' },
      { name: 'open-anki-jlpt-decks', licence: 'MIT', licenceUrl: 'https://opensource.org/licenses/MIT', rightsHolder: 'open-anki-jlpt-decks contributors', homePage: 'https://github.com/jamsinclair/open-anki-jlpt-decks', use: 'word lists by JLPT level and English meanings' },
    ],
    licence: 'CC BY-SA 4.0',
    trademark: 'JLPT is a trademark of the Japan Foundation and Japan Educational Exchanges and Services; this course is not affiliated with them.',
  }, null, 2) + '\n'));

  // Kanji.
  const kLevels = K.chooseKanji(src.kanjidict);
  const kExamples = K.pickExamples(kLevels, byLevel, src.edict);
  const index = {};
  const kg = kanjiGlosses(src.glosses);
  const kanjiTables = Object.fromEntries(STUDY_LANGS.map((l) => [l, {}]));
  const strokeSets = {};
  const kanjiRecords = [];
  const enGlossOfWord = (word, reading) => {
    const e = src.edict.get(word, reading);
    return e?.glosses.slice(0, 2).join('; ') || allWords.find((w) => w.word === word)?.english || word;
  };
  for (const level of V.LEVELS) {
    const digits = level === 'N5' ? 3 : 4;
    strokeSets[level.toLowerCase()] = {};
    index[level] = kLevels[level].map((k, i) => {
      const paths = src.strokes[k.char];
      if (!paths) throw new Error(`no stroke paths for ${k.char}`);
      strokeSets[level.toLowerCase()][k.char] = paths;
      const comps = K.componentsOf(k);
      const on = k.onAll.split('、').map((r) => r.replace(/\(.*?\)/g, '').trim()).filter(Boolean).join(',');
      const kun = K.kunForm(k.kunAll);
      const ex = kExamples.get(k.char);
      const id = `k_${level.toLowerCase()}_${String(i + 1).padStart(digits, '0')}`;
      const rec = { id, char: k.char, level, strokes: paths.length, comps, on, kun, ex, kanjidic2: src.kanjidic2.get(k.char), k };
      kanjiRecords.push(rec);
      return [id, k.char, paths.length, comps.join(','), on, kun, ex];
    });
  }
  const indexBuf = json(index);
  files.set(`${KANJI}/core_index.json`, indexBuf);
  const UI7 = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];
  const componentGloss = new Map();
  for (const line of src.componentText.split('\n')) {
    if (!line.trim() || line.startsWith('#')) continue;
    const key = line.slice(0, line.indexOf(':'));
    const parts = line.slice(line.indexOf(':') + 1).split('|');
    componentGloss.set(key, Object.fromEntries(UI7.map((l, i) => [l, parts[i]])));
  }
  for (const rec of kanjiRecords) {
    const kd2 = rec.kanjidic2;
    const plain = (list) => list.filter((m) => m && !m.startsWith('('));
    const enMeaning = plain(kd2?.meanings.en ?? []).slice(0, 3).join('; ') || plain(rec.k.meanings.split(';')).slice(0, 3).join('; ');
    // Japanese names a kanji by its native reading (働 → はたらく), else its Sino-Japanese one.
    const jaName = (rec.kun.split(',')[0] ?? '').replace(/[.-]/g, '') || rec.on.split(',')[0] || rec.char;
    const comp = rec.comps[0] ?? rec.char;
    const compGloss = src.kanjidic2.get(comp)?.meanings.en[0] ?? comp;
    const exWord = rec.ex[0]?.[0] ?? rec.char;
    for (const lang of STUDY_LANGS) {
      const own = kg[lang]?.get(rec.char);
      let meaning = own?.[0] || '';
      if (!meaning && lang === 'en') meaning = enMeaning;
      if (!meaning && lang === 'pt' && kd2?.meanings.pt.length) meaning = kd2.meanings.pt.slice(0, 3).join('; ');
      if (!meaning && lang === 'ja') meaning = jaName;
      if (!meaning) meaning = enMeaning;
      const template = MNEMONIC[lang] ?? MNEMONIC.en;
      const glossOfComp = componentGloss.get(comp)?.[MNEMONIC[lang] ? lang : 'en'] ?? (lang === 'ja' ? comp : compGloss);
      const mnemonic = own?.[1] || template(comp, glossOfComp, exWord, meaning, rec.strokes);
      const exMeanings = rec.ex.map(([w, r]) => (lang === 'ja' ? `${w}（${r}）` : wg[lang]?.get(w + '|' + r)?.[0] || enGlossOfWord(w, r)));
      kanjiTables[lang][rec.char] = [meaning, mnemonic, ...exMeanings];
    }
  }
  for (const lang of STUDY_LANGS) files.set(`${KANJI}/i18n_${lang}.json`, json(kanjiTables[lang]));

  // Kana and the extra set: 々 and the non-Jōyō kanji the vocabulary uses most.
  strokeSets.kana = {};
  for (const ch of Object.keys(src.strokes).sort()) if (K.KANA_SET_TEST(ch)) strokeSets.kana[ch] = src.strokes[ch];
  const joyo = new Set(kanjiRecords.map((r) => r.char));
  const use = new Map();
  for (const w of allWords) for (const ch of w.word) if (HAN.test(ch) && !joyo.has(ch) && src.strokes[ch]) use.set(ch, (use.get(ch) ?? 0) + 1);
  // The vocabulary holds fewer than 76 such kanji; common dictionary words make up the rest.
  const dictUse = new Map();
  for (const e of src.edict.common) for (const ch of e.word) if (HAN.test(ch) && !joyo.has(ch) && !use.has(ch) && src.strokes[ch]) dictUse.set(ch, (dictUse.get(ch) ?? 0) + 1);
  const byUse = (m) => [...m].sort((a, b) => b[1] - a[1] || a[0].codePointAt(0) - b[0].codePointAt(0)).map(([c]) => c);
  const extraChars = [...byUse(use), ...byUse(dictUse)].slice(0, 76).sort();
  strokeSets.extra = { '々': src.strokes['々'] };
  for (const ch of extraChars) strokeSets.extra[ch] = src.strokes[ch];
  for (const [set, map] of Object.entries(strokeSets)) files.set(`${KANJI}/kanjivg_${set}.json`, json(map));

  const strokeTotal = Object.values(strokeSets).reduce((a, m) => a + Object.keys(m).length, 0);
  files.set(`${KANJI}/ATTRIBUTION.json`, Buffer.from(JSON.stringify({
    generatedAt, joyoTotal: kanjiRecords.length, kanjivgVectorTotal: kanjiRecords.length,
    kanaVectorTotal: Object.keys(strokeSets.kana).length, extraVectorTotal: Object.keys(strokeSets.extra).length,
    totalStrokeVectorChars: strokeTotal,
    sources: [
      { name: 'KanjiVG', release: 'r20220427', licence: 'CC BY-SA 3.0', licenceUrl: 'https://creativecommons.org/licenses/by-sa/3.0/', rightsHolder: 'Ulrich Apel', homePage: 'https://kanjivg.tagaini.net', use: 'converted to level-chunked stroke-path arrays' },
      { name: 'KANJIDIC2', licence: 'CC BY-SA 4.0', licenceUrl: 'https://creativecommons.org/licenses/by-sa/4.0/', rightsHolder: 'Electronic Dictionary Research and Development Group', homePage: 'https://www.edrdg.org/wiki/index.php/KANJIDIC_Project', use: 'filtered to the 2,136 Jōyō kanji of 2010; meanings in English and Portuguese' },
      { name: 'JMdict / EDICT', licence: 'CC BY-SA 4.0', licenceUrl: 'https://creativecommons.org/licenses/by-sa/4.0/', rightsHolder: 'Electronic Dictionary Research and Development Group', homePage: 'https://www.edrdg.org/jmdict/j_jmdict.html', use: 'example compounds' },
      { name: 'Kanjium', licence: 'CC BY-SA 4.0', licenceUrl: 'https://creativecommons.org/licenses/by-sa/4.0/', rightsHolder: 'Uros O.', homePage: 'https://github.com/mifunetoshiro/kanjium', use: 'JLPT levels, school grades, frequencies, readings and components' },
    ],
    licence: 'CC BY-SA 4.0 (stroke paths: CC BY-SA 3.0)',
    trademark: 'JLPT is a trademark of the Japan Foundation and Japan Educational Exchanges and Services; this course is not affiliated with them.',
  }, null, 2) + '\n'));

  return { files, generatedAt, allWords, kanjiRecords, strokeSets, byLevel, wg, kg, kanjiTables };
}
