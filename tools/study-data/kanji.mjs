// The 2,136 Jōyō kanji: levels, readings, components, example words and stroke sets.
//
// Level rule: the kanji are ranked by their source JLPT level, then school grade (primary grades 1–6,
// junior high 7, high school 8), then newspaper frequency, then code point, and cut into 120, 200, 370,
// 415 and 1,031. A level that is short so takes the easiest kanji of the next one.
export const KANJI_LEVEL_SIZE = { N5: 120, N4: 200, N3: 370, N2: 415, N1: 1031 };
const LEVELS = ['N5', 'N4', 'N3', 'N2', 'N1'];

function gradeOf(klass) {
  const primary = /\((\d)\w\w grade of primary/.exec(klass);
  if (primary) return Number(primary[1]);
  return /junior high/.test(klass) ? 7 : 8;
}

const rankKey = (k) => [LEVELS.indexOf(k.jlpt), gradeOf(k.klass), k.freq || 9999, k.char.codePointAt(0)];
const compareKeys = (a, b) => { for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return a[i] - b[i]; return 0; };

// Kanjium writes okurigana in parentheses (き（く）); the index separates them with a dot (き.く).
export function kunForm(text) {
  return text.split('、').map((r) => r.trim()).filter(Boolean).map((r) => r.replace(/（/g, '.').replace(/）/g, '')).join(',');
}

export function chooseKanji(kanjidict) {
  const joyo = [...kanjidict.values()].filter((k) => k.jlpt);
  joyo.sort((a, b) => compareKeys(rankKey(a), rankKey(b)));
  const out = {};
  let at = 0;
  for (const level of LEVELS) {
    out[level] = joyo.slice(at, at + KANJI_LEVEL_SIZE[level]);
    at += KANJI_LEVEL_SIZE[level];
  }
  return out;
}

const HAN = /[\u3400-\u4DBF\u4E00-\u9FFF\u{20000}-\u{2FFFF}]/u;
const KANA = /^[\u3041-\u3096\u30A1-\u30FAー]+$/u;

// Example words of each kanji: course words first (easiest level first, then rank), then common dictionary
// words of two to four characters. N1 kanji with the fewest candidates are given fewer examples (13 one,
// 7 two), the rest three.
export function pickExamples(levels, vocabByLevel, edict) {
  const candidates = new Map();
  const add = (ch, word, reading) => {
    if (!candidates.has(ch)) candidates.set(ch, []);
    const list = candidates.get(ch);
    if (!list.some(([w]) => w === word) && word !== ch) list.push([word, reading]);
  };
  for (const level of LEVELS) for (const w of vocabByLevel[level]) for (const ch of new Set(w.word)) if (HAN.test(ch)) add(ch, w.word, w.reading);
  const common = [...edict.common].filter((e) => [...e.word].length >= 2 && [...e.word].length <= 4 && KANA.test(e.reading));
  for (const e of common) for (const ch of new Set(e.word)) if (HAN.test(ch)) add(ch, e.word, e.reading);
  // Kanji still short of three: any dictionary word, shortest first, then in code point order.
  const short = new Set();
  for (const level of LEVELS) for (const k of levels[level]) if ((candidates.get(k.char) ?? []).length < 3) short.add(k.char);
  // The dictionary's encoding has no room for four Jōyō forms; their words are found under the older form.
  const VARIANT_OF = { '𠮟': '叱', '頰': '頬', '塡': '填', '剝': '剥' };
  const more = edict.wordsWith(new Set([...short, ...[...short].map((c) => VARIANT_OF[c]).filter(Boolean)]));
  for (const ch of [...short].sort()) {
    const old = VARIANT_OF[ch];
    const words = [...(more.get(ch) ?? []), ...(old ? more.get(old) ?? [] : [])]
      .filter((w) => [...w].length >= 2 && [...w].length <= 4)
      .sort((a, b) => [...a].length - [...b].length || (a < b ? -1 : a > b ? 1 : 0));
    for (const w of words) {
      if ((candidates.get(ch) ?? []).length >= 3) break;
      const e = edict.entriesOf(w).find((x) => KANA.test(x.reading));
      if (e) add(ch, old ? e.word.split(old).join(ch) : e.word, e.reading);
    }
    // A kanji that is a word by itself (朕, 岬) is its own last example.
    const alone = edict.entriesOf(old ?? ch).find((x) => KANA.test(x.reading));
    if ((candidates.get(ch) ?? []).length < 3 && alone) candidates.set(ch, [...(candidates.get(ch) ?? []), [ch, alone.reading]]);
  }
  const limit = new Map();
  const n1 = levels.N1.map((k) => [k.char, (candidates.get(k.char) ?? []).length, k.freq || 9999])
    .sort((a, b) => a[1] - b[1] || b[2] - a[2] || a[0].codePointAt(0) - b[0].codePointAt(0));
  n1.slice(0, 13).forEach(([c]) => limit.set(c, 1));
  n1.slice(13, 20).forEach(([c]) => limit.set(c, 2));
  const out = new Map();
  for (const level of LEVELS) for (const k of levels[level]) out.set(k.char, (candidates.get(k.char) ?? []).slice(0, limit.get(k.char) ?? 3));
  return out;
}

// Components: the phonetic or second component, then the radical, each once and never the kanji itself.
export function componentsOf(k) {
  return [...new Set([k.component, k.radical].filter((c) => c && c !== k.char && [...c].length === 1))];
}

export const KANA_SET_TEST = (ch) => { const p = ch.codePointAt(0); return (p >= 0x3041 && p <= 0x3096) || (p >= 0x30a1 && p <= 0x30fa) || ch === 'ー'; };
