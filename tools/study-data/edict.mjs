// Reads EDICT (EUC-JP, one headword and reading per line) into word|reading -> entry.
import { readFileSync } from 'node:fs';

const TAG_POS = new Map([
  ['n', 'noun'], ['n-adv', 'noun'], ['n-t', 'noun'], ['n-suf', 'noun'], ['n-pref', 'noun'], ['pn', 'noun'],
  ['adj-no', 'noun'], ['pref', 'noun'], ['suf', 'noun'], ['n-pr', 'noun'], ['num', 'noun'],
  ['adj-na', 'na-adj'], ['adj-i', 'i-adj'], ['adj-ix', 'i-adj'],
  ['adv', 'adverb'], ['adv-to', 'adverb'],
  ['exp', 'expression'], ['int', 'expression'], ['aux-v', 'expression'], ['aux', 'expression'], ['cop', 'expression'], ['cop-da', 'expression'],
  ['prt', 'particle'], ['conj', 'conjunction'], ['ctr', 'counter'],
]);

function verbClassOf(tag) {
  if (tag === 'vk') return 'irregular';
  if (tag === 'vs-i' || tag === 'vs-s') return 'suru-verb';
  if (/^v5/.test(tag)) return 'godan';
  if (/^v1/.test(tag) || tag === 'vz') return 'ichidan';
  return null;
}

export function parseEdictLine(line) {
  const sp = line.indexOf(' ');
  if (sp <= 0 || !line.endsWith('/')) return null;
  const word = line.slice(0, sp);
  let rest = line.slice(sp + 1);
  let reading = word;
  if (rest.startsWith('[')) {
    const close = rest.indexOf('] ');
    if (close < 0) return null;
    reading = rest.slice(1, close);
    rest = rest.slice(close + 2);
  }
  if (!rest.startsWith('/')) return null;
  const fields = rest.slice(1, -1).split('/');
  const common = fields.includes('(P)');
  const allTags = [];
  const glosses = [];
  let tags = null;
  let inFirstSense = true;
  for (const f of fields) {
    if (f === '(P)' || f.startsWith('EntL')) continue;
    // Leading "(tag,tag) (2) (misc)" groups; a group with a number starts a new sense.
    let i = 0;
    const groups = [];
    while (f[i] === '(') {
      const close = f.indexOf(')', i);
      if (close < 0) break;
      groups.push(f.slice(i + 1, close));
      i = close + 1;
      while (f[i] === ' ') i++;
    }
    const senseNo = groups.find((g) => /^\d+$/.test(g));
    if (senseNo && senseNo !== '1') inFirstSense = false;
    const groupTags = groups.flatMap((g) => g.split(','));
    for (const t of groupTags) allTags.push(t);
    if (inFirstSense) {
      // The first sense's tags decide the part of speech: "(n,vs) (1) ..." or "(v5u,vi) (1) (uk) ...".
      if (tags === null) tags = groupTags;
      else if (groups.length) tags.push(...groupTags);
      const text = f.slice(i).trim();
      if (text) glosses.push(text);
    }
  }
  return { word, reading, tags: tags ?? [], allTags, glosses, common };
}

// Common entries ("(P)") are parsed at once; the rest stay raw lines, parsed when a word asks for them,
// which keeps the 260,000-line file quick to load.
export function loadEdict(path) {
  const text = new TextDecoder('euc-jp').decode(readFileSync(path));
  const common = [];
  const rawByWord = new Map();
  for (const line of text.split('\n')) {
    if (line.includes('/(P)/')) {
      const e = parseEdictLine(line);
      if (e) common.push(e);
      continue;
    }
    const sp = line.indexOf(' ');
    if (sp <= 0) continue;
    const word = line.slice(0, sp);
    const list = rawByWord.get(word);
    if (list) list.push(line); else rawByWord.set(word, [line]);
  }
  const byWord = new Map();
  const byReading = new Map();
  for (const e of common) {
    if (!byWord.has(e.word)) byWord.set(e.word, []);
    byWord.get(e.word).push(e);
    if (!byReading.has(e.reading)) byReading.set(e.reading, []);
    byReading.get(e.reading).push(e);
  }
  const entriesOf = (word) => {
    let list = byWord.get(word) ?? [];
    const raw = rawByWord.get(word);
    if (raw) {
      list = [...list, ...raw.map(parseEdictLine).filter(Boolean)];
      byWord.set(word, list);
      rawByWord.delete(word);
    }
    return list;
  };
  // Words (any entry) holding one of the given characters, for kanji that common words do not cover.
  const wordsWith = (chars) => {
    const out = new Map();
    for (const word of [...rawByWord.keys(), ...byWord.keys()]) {
      for (const ch of new Set(word)) if (chars.has(ch)) {
        if (!out.has(ch)) out.set(ch, []);
        out.get(ch).push(word);
      }
    }
    return out;
  };
  return {
    common,
    entriesOf,
    wordsWith,
    get: (word, reading) => entriesOf(word).find((e) => e.reading === reading) ?? null,
    commonByReading: (reading) => byReading.get(reading) ?? [],
  };
}

// Part of speech and verb class of a word from its dictionary tags; "…する" words take the noun's entry.
export function classify(entry, word) {
  if (!entry) return { pos: 'noun', verbClass: '' };
  const tags = entry.tags;
  if (tags.includes('on-mim')) return { pos: 'onomatopoeia', verbClass: '' };
  if (word.endsWith('する') && word.length > 2) return { pos: 'verb', verbClass: 'suru-verb' };
  for (const t of tags) {
    const vc = verbClassOf(t);
    if (vc && t !== 'vs') return { pos: 'verb', verbClass: vc };
    const pos = TAG_POS.get(t);
    if (pos) return { pos, verbClass: '' };
  }
  return { pos: 'noun', verbClass: '' };
}

// The dictionary entry of a list word: exact headword and reading, the noun of a "…する" verb, any entry of
// the headword, then (for words the lists write in kana) a common entry read that way and usually written in kana.
export function lookup(edict, word, reading) {
  const exact = edict.get(word, reading);
  if (exact) return exact;
  if (word.endsWith('する') && reading.endsWith('する')) {
    const noun = edict.get(word.slice(0, -2), reading.slice(0, -2));
    if (noun) return noun;
  }
  const entries = edict.entriesOf(word);
  const sameWord = entries.find((e) => e.common) ?? entries[0];
  if (sameWord) return sameWord;
  const kana = edict.commonByReading(word);
  return kana.find((e) => e.tags.includes('uk') || e.allTags.includes('uk')) ?? kana[0] ?? null;
}

const ALT_POS = [['adj-na', 'na-adj'], ['adj-i', 'i-adj'], ['adv', 'adverb'], ['adv-to', 'adverb'], ['exp', 'expression'], ['int', 'expression'], ['ctr', 'counter'], ['conj', 'conjunction'], ['prt', 'particle']];

// Every part of speech a word may be taught as (its senses' tags), used to meet the per-category totals.
export function alternatives(entry) {
  const out = new Set();
  if (!entry) return out;
  for (const [tag, pos] of ALT_POS) if (entry.allTags.includes(tag)) out.add(pos);
  if (entry.allTags.includes('on-mim')) out.add('onomatopoeia');
  return out;
}
