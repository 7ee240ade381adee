// Chooses the 6,090 words of the core file, their levels, packs, parts of speech and units.
//
// Level rule (the lists are unofficial and their sizes differ from the course's): words are ranked inside
// their source level by frequency (dictionary "common" mark first, then the rarest kanji of the word by
// newspaper frequency, then the list's own order). A level that is short takes the best-ranked words of the
// next level; a level with too many leaves its lowest-ranked words out. Career seeds (hand-written) claim
// their words first, except words of the N5 list, which stay in N5.
import { parseCsv, readTsv } from './csv.mjs';
import { lookup, classify, alternatives } from './edict.mjs';

export const LEVELS = ['N5', 'N4', 'N3', 'N2', 'N1'];
export const CAREER_PACKS = [
  ['driver_logistics', 'v_drv', 'N3', 100], ['auto_service', 'v_aut', 'N3', 90], ['life_visa', 'v_vis', 'N3', 100],
  ['medical_emergency', 'v_med', 'N3', 80], ['construction_genba', 'v_con', 'N3', 90], ['factory_food', 'v_fac', 'N3', 90],
  ['nursing_kaigo', 'v_kgo', 'N3', 90], ['retail_konbini', 'v_ret', 'N4', 90],
];
export const LEVEL_PACK_SIZE = { N5: 800, N4: 700, N3: 325, N2: 203, N1: 168 };
export const ACADEMIC_SIZE = { N3: 535, N2: 1297, N1: 1332 };
// Unit sizes of each level, in unit order.
export const UNIT_SIZES = {
  N5: Array(32).fill(25),
  N4: [...Array(31).fill(25), 15],
  N3: [...Array(59).fill(25), 15, 10],
  N2: [...Array(58).fill(25), 28, 22],
  N1: [...Array(59).fill(25), 18, 7],
};
export const POS_TARGET = {
  noun: 4260, verb: 757, 'na-adj': 414, adverb: 284, 'i-adj': 184, expression: 101,
  onomatopoeia: 55, counter: 17, conjunction: 15, particle: 3,
};
const POS_RANK = { expression: 0, noun: 1, counter: 2, 'i-adj': 3, 'na-adj': 4, verb: 5, adverb: 6, onomatopoeia: 7, particle: 8, conjunction: 9 };
const KANA = /^[\u3041-\u3096\u30A1-\u30FAー]+$/u;
const HAN = /[\u3400-\u4DBF\u4E00-\u9FFF\u{20000}-\u{2FFFF}々]/gu;

// "足; 脚" → 足, "～円" → 円, "けっこん (する)" → けっこん: the lists' notations reduced to one form.
export function cleanForm(text) {
  return text.split(/;|；/)[0].replace(/[～〜~]/g, '').replace(/\s*[(（][^)）]*[)）]\s*/g, '').trim();
}

// Greetings and basics every first lesson teaches; they lead the N5 units.
const FIRST_WORDS = ['おはようございます', 'こんにちは', 'こんばんは', 'さようなら', 'ありがとう', 'すみません', 'はい', 'いいえ', 'どうぞ',
  'わたし', '私', 'あなた', '名前', '日本', '日本語', 'これ', 'それ', 'あれ', 'ここ', 'そこ', 'どこ', '何', '今日', '明日', '水'];

// How hard a word looks: its rarest kanji by newspaper frequency; kana words sit in the middle, loanwords after.
function kanjiRankOf(word, kanjiFreq) {
  const first = FIRST_WORDS.indexOf(word);
  if (first >= 0) return first - FIRST_WORDS.length;
  if (/^[\u3041-\u3096ー]+$/u.test(word)) return 700;
  if (/^[\u30A1-\u30FAー]+$/u.test(word)) return 900;
  let worst = 0;
  for (const ch of word.match(HAN) ?? []) worst = Math.max(worst, kanjiFreq.get(ch) ?? 2600);
  return worst;
}

function makeWord(word, reading, edict, kanjiFreq, order, source) {
  const entry = lookup(edict, word, reading);
  const { pos, verbClass } = classify(entry, word);
  const alts = alternatives(entry);
  if (source.counterHint && entry?.allTags.includes('ctr')) alts.add('counter');
  return {
    word, reading, pos, verbClass, alts, entry,
    // Grammar patterns ("be full of ~") are taught last: they are not words of their own.
    rank: [/~/.test(source.english ?? '') ? 2 : entry?.common ? 0 : 1, kanjiRankOf(word, kanjiFreq), order],
    english: source.english ?? entry?.glosses.slice(0, 3).join('; ') ?? '',
  };
}

const byRank = (a, b) => a.rank[0] - b.rank[0] || a.rank[1] - b.rank[1] || a.rank[2] - b.rank[2];

// The corrections table: list word|reading → the word, reading and English meaning the course teaches.
// `used` collects the keys that met a word, so a correction that no longer matches anything is reported.
export function readCorrections(text) {
  const fixes = new Map();
  for (const [i, row] of readTsv(text).entries()) {
    const [fromWord, fromReading, word, reading, english] = row.map((c) => c.trim());
    if (!fromWord || !fromReading || !word || !reading) throw new Error(`word corrections, row ${i + 1}: four forms are needed, got "${row.join('\t')}"`);
    if (!KANA.test(reading)) throw new Error(`word corrections: the reading of ${word} is not kana: ${reading}`);
    const key = fromWord + '|' + fromReading;
    if (fixes.has(key)) throw new Error(`word corrections: ${key} is corrected twice`);
    fixes.set(key, { word, reading, english: english || '' });
  }
  return { fixes, used: new Set() };
}

function correct(corrections, word, reading) {
  const key = word + '|' + reading;
  const fix = corrections?.fixes.get(key);
  if (!fix) return null;
  corrections.used.add(key);
  return fix;
}

export function unusedCorrections(corrections) {
  return [...corrections.fixes.keys()].filter((k) => !corrections.used.has(k));
}

export function readLevelLists(csvTexts, edict, kanjiFreq, corrections) {
  const seen = new Set();
  const lists = {};
  let order = 0;
  for (const level of LEVELS) {
    lists[level] = [];
    for (const row of parseCsv(csvTexts[level]).slice(1)) {
      const [expr, read, meaning] = row;
      const counterHint = /^[～〜]/.test(expr);
      let word = cleanForm(expr);
      let reading = cleanForm(read);
      let english = meaning.trim();
      // Known faults of the published lists (wrong readings, old spellings, wrong senses) are fixed first,
      // so every later step sees the word the course teaches.
      const fix = correct(corrections, word, reading);
      if (fix) {
        word = fix.word;
        reading = fix.reading;
        english = fix.english || english;
      }
      // Some rows read a noun with its する (入学, にゅうがくする): the reading follows the written form.
      if (reading.endsWith('する') && !word.endsWith('する')) reading = reading.slice(0, -2);
      if (!word || !reading || [...word].length > 14 || !KANA.test(reading)) continue;
      // One reading per written word: the first list (easiest level) that has the word decides it.
      const key = word;
      if (seen.has(key)) continue;
      seen.add(key);
      lists[level].push(makeWord(word, reading, edict, kanjiFreq, order++, { english, counterHint }));
    }
  }
  return lists;
}

function wholeWordMatcher(keywords) {
  return new RegExp('\\b(' + keywords.join('|') + ')\\b', 'i');
}

// Picks every word of the course: returns level → array of chosen words with pack, prefix and part of speech.
export function chooseWords({ lists, careerSeeds, careerKeywords, edict, kanjiFreq, corrections }) {
  const taken = new Set();
  const keyOf = (w) => w.word;
  const n5Keys = new Set(lists.N5.map(keyOf));
  const poolIndex = new Map();
  for (const level of LEVELS) for (const w of lists[level]) poolIndex.set(keyOf(w), w);
  let order = 1e6;

  // Career packs: seeds first, then the best-ranked N4–N1 words whose English meaning names the trade.
  const career = {};
  for (const [id, prefix, level, size] of CAREER_PACKS) {
    const words = [];
    for (const [word, reading] of careerSeeds[id] ?? []) {
      if (taken.has(word) || n5Keys.has(word) || words.length >= size) continue;
      taken.add(word);
      const listed = poolIndex.get(word);
      // A seed outside the lists has only the dictionary's meaning, or none: the corrections table gives it one.
      words.push(listed?.reading === reading ? listed : makeWord(word, reading, edict, kanjiFreq, order++, { english: correct(corrections, word, reading)?.english || undefined }));
    }
    const match = wholeWordMatcher(careerKeywords[id] ?? []);
    const pool = ['N4', 'N3', 'N2', 'N1'].flatMap((l) => lists[l]).filter((w) => !taken.has(keyOf(w)) && match.test(w.english));
    pool.sort(byRank);
    for (const w of pool) {
      if (words.length >= size) break;
      // Keeps the level lists able to fill N4 from N4 and N3 words.
      if (w.pos === 'particle') continue;
      taken.add(keyOf(w));
      words.push(w);
    }
    if (words.length !== size) throw new Error(`career pack ${id}: ${words.length} of ${size} words`);
    career[id] = words.map((w) => ({ ...w, pack: id, prefix, level }));
  }

  // Level packs N5 and N4: the list, then the best-ranked words of the next list.
  const remaining = {};
  for (const level of LEVELS) remaining[level] = lists[level].filter((w) => !taken.has(keyOf(w))).sort(byRank);
  const levelPack = {};
  for (const [i, level] of ['N5', 'N4'].entries()) {
    const size = LEVEL_PACK_SIZE[level];
    const own = remaining[level].splice(0, size);
    const next = LEVELS[i + 1];
    while (own.length < size) own.push(remaining[next].shift());
    levelPack[level] = own;
  }

  // N3–N1: the categories' totals decide which words of the remaining lists are taught, rarest category first.
  const fixed = [...levelPack.N5, ...levelPack.N4, ...Object.values(career).flat()];
  const count = {};
  for (const p of Object.keys(POS_TARGET)) count[p] = 0;
  for (const w of fixed) count[w.pos]++;
  // A category the fixed packs already overfill: its lowest-ranked words are taught as nouns instead.
  for (const p of Object.keys(POS_TARGET)) {
    if (p === 'noun') continue;
    const over = fixed.filter((w) => w.pos === p).sort(byRank).reverse();
    while (count[p] > POS_TARGET[p]) {
      const w = over.shift();
      w.pos = 'noun'; w.verbClass = '';
      count[p]--; count.noun++;
    }
  }
  const slots = { N3: LEVEL_PACK_SIZE.N3 + ACADEMIC_SIZE.N3, N2: LEVEL_PACK_SIZE.N2 + ACADEMIC_SIZE.N2, N1: LEVEL_PACK_SIZE.N1 + ACADEMIC_SIZE.N1 };
  const chosen = { N3: [], N2: [], N1: [] };
  const used = new Set();
  const order3 = ['particle', 'counter', 'conjunction', 'onomatopoeia', 'expression', 'i-adj', 'adverb', 'na-adj', 'verb'];
  const shortfall = {};
  for (const p of order3) {
    let need = POS_TARGET[p] - count[p];
    if (need < 0) throw new Error(`too many ${p} among the fixed packs: ${count[p]}`);
    const totalSlots = Object.values(slots).reduce((a, b) => a + b, 0);
    const share = {};
    for (const l of ['N3', 'N2', 'N1']) share[l] = Math.round((need * slots[l]) / Math.max(1, totalSlots));
    const eligible = (l) => remaining[l].filter((w) => !used.has(keyOf(w)) && (w.pos === p || w.alts.has(p)))
      .sort((a, b) => (a.pos === p ? 0 : 1) - (b.pos === p ? 0 : 1) || byRank(a, b));
    const take = (l, n) => {
      const list = eligible(l).slice(0, Math.min(n, slots[l] - chosen[l].length));
      for (const w of list) { used.add(keyOf(w)); chosen[l].push({ ...w, pos: p, verbClass: p === 'verb' ? w.verbClass : '' }); }
      return list.length;
    };
    for (const l of ['N3', 'N2', 'N1']) need -= take(l, Math.min(share[l], need));
    for (const l of ['N3', 'N2', 'N1']) if (need > 0) need -= take(l, need);
    if (need > 0) shortfall[p] = need;
  }
  // Whatever the categories leave is taught as nouns, best-ranked first; a shortfall above is made up here.
  // A level whose list runs out of nouns takes the best-ranked nouns of the next level's list.
  const lower = { N3: ['N3', 'N2', 'N1'], N2: ['N2', 'N1'], N1: ['N1'] };
  for (const l of ['N3', 'N2', 'N1']) {
    for (const from of lower[l]) {
      for (const w of remaining[from]) {
        if (chosen[l].length >= slots[l]) break;
        if (used.has(keyOf(w)) || w.pos !== 'noun') continue;
        used.add(keyOf(w));
        chosen[l].push(w);
      }
    }
  }

  const result = {};
  for (const level of LEVELS) result[level] = [];
  for (const level of ['N5', 'N4']) result[level].push(...levelPack[level].map((w) => ({ ...w, pack: level, prefix: 'v_' + level.toLowerCase() })));
  for (const l of ['N3', 'N2', 'N1']) {
    const sorted = chosen[l].sort(byRank);
    const core = LEVEL_PACK_SIZE[l];
    sorted.forEach((w, i) => result[l].push({ ...w, pack: l, prefix: i < core ? 'v_' + l.toLowerCase() : 'v_acad_' + l.toLowerCase() }));
  }
  for (const [id, , level] of CAREER_PACKS) result[level].push(...career[id]);
  for (const level of LEVELS) assignIds(result[level]);
  return { byLevel: result, shortfall };
}

function assignIds(words) {
  const counters = new Map();
  for (const w of words) {
    const n = (counters.get(w.prefix) ?? 0) + 1;
    counters.set(w.prefix, n);
    w.id = `${w.prefix}_${String(n).padStart(3, '0')}`;
  }
}

// Cuts a level into its units: words in rank order (so the most useful come first), career words spread
// evenly through the level, then each unit in part-of-speech order.
export function cutUnits(level, words) {
  const sizes = UNIT_SIZES[level];
  const core = words.filter((w) => !w.pack.includes('_')).sort(byRank);
  const career = words.filter((w) => w.pack.includes('_'));
  const merged = [];
  const step = career.length ? (core.length + career.length) / career.length : Infinity;
  let ci = 0;
  for (let i = 0, k = 0; i < core.length + career.length; i++) {
    if (ci < career.length && i >= Math.floor(step * ci + step / 2)) merged.push(career[ci++]);
    else if (k < core.length) merged.push(core[k++]);
    else merged.push(career[ci++]);
  }
  const units = [];
  let at = 0;
  sizes.forEach((size, i) => {
    const rows = merged.slice(at, at + size).sort((a, b) => POS_RANK[a.pos] - POS_RANK[b.pos] || byRank(a, b));
    at += size;
    units.push([i + 1, `${level.toLowerCase()}_${String(i + 1).padStart(2, '0')}`, rows]);
  });
  if (at !== words.length) throw new Error(`${level}: ${words.length} words for ${at} unit places`);
  return units;
}

export function readCareerSeeds(texts) {
  const seeds = {};
  for (const [id, text] of Object.entries(texts)) seeds[id] = readTsv(text).map((r) => [r[0].trim(), r[1].trim()]);
  return seeds;
}

export function readCareerKeywords(text) {
  const out = {};
  for (const [id, words] of readTsv(text)) out[id] = words.split('|').map((w) => w.trim()).filter(Boolean);
  return out;
}
