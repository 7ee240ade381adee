// The katakana reading (furigana) of a foreign personal name: Latin, Uzbek Latin, Vietnamese or Cyrillic
// spellings are read the way a Japanese employer would pronounce them. Every form that asks for a name's
// reading (registration, profile, résumé) derives it here; a name written in kanji or hiragana has no
// reading we could guess, so it gives the empty text.

const VOWELS = 'aiueo';
const VOWEL_KANA: Record<string, string> = { a: 'ア', i: 'イ', u: 'ウ', e: 'エ', o: 'オ' };

/** Rows by consonant (a, i, u, e, o), Hepburn spelling with the choices foreign names need. */
const ROWS: Record<string, [string, string, string, string, string]> = {
  k: ['カ', 'キ', 'ク', 'ケ', 'コ'],
  g: ['ガ', 'ギ', 'グ', 'ゲ', 'ゴ'],
  s: ['サ', 'シ', 'ス', 'セ', 'ソ'],
  z: ['ザ', 'ジ', 'ズ', 'ゼ', 'ゾ'],
  t: ['タ', 'ティ', 'トゥ', 'テ', 'ト'],
  d: ['ダ', 'ディ', 'ドゥ', 'デ', 'ド'],
  n: ['ナ', 'ニ', 'ヌ', 'ネ', 'ノ'],
  h: ['ハ', 'ヒ', 'フ', 'ヘ', 'ホ'],
  b: ['バ', 'ビ', 'ブ', 'ベ', 'ボ'],
  p: ['パ', 'ピ', 'プ', 'ペ', 'ポ'],
  m: ['マ', 'ミ', 'ム', 'メ', 'モ'],
  r: ['ラ', 'リ', 'ル', 'レ', 'ロ'],
  f: ['ファ', 'フィ', 'フ', 'フェ', 'フォ'],
  y: ['ヤ', 'イ', 'ユ', 'イェ', 'ヨ'],
  w: ['ワ', 'ウィ', 'ウ', 'ウェ', 'ウォ'],
  v: ['ヴァ', 'ヴィ', 'ヴ', 'ヴェ', 'ヴォ'],
  j: ['ジャ', 'ジ', 'ジュ', 'ジェ', 'ジョ'],
  sh: ['シャ', 'シ', 'シュ', 'シェ', 'ショ'],
  ch: ['チャ', 'チ', 'チュ', 'チェ', 'チョ'],
  ts: ['ツァ', 'ツィ', 'ツ', 'ツェ', 'ツォ'],
};
ROWS.q = ROWS.k;
ROWS.l = ROWS.r;
ROWS.kh = ROWS.h;
ROWS.zh = ROWS.j;
ROWS.ph = ROWS.f;
ROWS.th = ROWS.t;
ROWS.dh = ROWS.d;

const CONTRACTED: Record<string, string> = { k: 'キ', g: 'ギ', n: 'ニ', h: 'ヒ', b: 'ビ', p: 'ピ', m: 'ミ', r: 'リ' };

const SYLLABLES: Map<string, string> = (() => {
  const table = new Map<string, string>();
  for (const v of VOWELS) table.set(v, VOWEL_KANA[v]);
  for (const [consonant, row] of Object.entries(ROWS)) [...VOWELS].forEach((v, i) => table.set(consonant + v, row[i]));
  for (const [consonant, kana] of Object.entries(CONTRACTED)) {
    table.set(`${consonant}ya`, `${kana}ャ`);
    table.set(`${consonant}yu`, `${kana}ュ`);
    table.set(`${consonant}yo`, `${kana}ョ`);
  }
  return table;
})();

const LONE_CONSONANT: Record<string, string> = {
  b: 'ブ', c: 'ク', d: 'ド', f: 'フ', g: 'グ', h: 'フ', j: 'ジ', k: 'ク', l: 'ル', m: 'ム', n: 'ン', p: 'プ', q: 'ク', r: 'ル', s: 'ス', t: 'ト',
  v: 'フ', w: 'ウ', x: 'フ', y: 'イ', z: 'ズ',
};

/** A consonant pair with no vowel after it. */
const CLUSTER_ALONE: Record<string, string> = { sh: 'シュ', ch: 'チ', ts: 'ツ', kh: 'フ', zh: 'ジュ', ph: 'フ', th: 'ス', dj: 'ジ' };

const CYRILLIC: Record<string, string> = {
  а: 'a', б: 'b', в: 'v', г: 'g', ғ: 'g', д: 'd', е: 'e', ё: 'yo', ж: 'zh', з: 'z', и: 'i', й: 'y', к: 'k', қ: 'q', л: 'l', м: 'm', н: 'n',
  о: 'o', п: 'p', р: 'r', с: 's', т: 't', у: 'u', ў: 'u', ф: 'f', х: 'kh', ҳ: 'kh', ц: 'ts', ч: 'ch', ш: 'sh', щ: 'shch', ъ: '', ы: 'i',
  ь: '', э: 'e', ю: 'yu', я: 'ya',
};

const KANJI_OR_HIRAGANA = /[\u3040-\u309f\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff]/;
const KATAKANA_ONLY = /^[\u30a0-\u30ff\uff65-\uff9f\s・･·ー-]+$/;
const CYRILLIC_CHAR = /[\u0400-\u04ff]/;
const MIDDLE_DOT = /[・･·]/;

const isVowel = (c: string | undefined) => c !== undefined && VOWELS.includes(c);

function fromCyrillic(word: string): string {
  const lower = word.toLowerCase();
  let out = '';
  for (let i = 0; i < lower.length; i += 1) {
    const c = lower[i];
    if (c === 'л' && lower[i + 1] === 'ь') {
      // A soft l reads "li" before a consonant or at the end (Ольга → oliga), plain "l" before a vowel.
      const next = lower[i + 2];
      const nextLatin = next === undefined ? '' : CYRILLIC[next] ?? next;
      if (next === undefined || (nextLatin !== '' && !isVowel(nextLatin[0]) && /[a-z]/.test(nextLatin[0]))) {
        out += 'li';
        i += 1;
        continue;
      }
    }
    out += c in CYRILLIC ? CYRILLIC[c] : c;
  }
  return out;
}

function latinCleanUp(word: string): string {
  let w = word.replace(/[Đđ]/g, 'd').replace(/[Ơơ]/g, 'o').replace(/[Ưư]/g, 'u').replace(/[Łł]/g, 'l');
  w = w.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
  // Uzbek oʻ and gʻ are plain o and g in a reading; any other apostrophe is silent.
  w = w.replace(/['’‘ʻʼ`´ʹ]/g, "'").replace(/o'/g, 'o').replace(/g'/g, 'g').replace(/'/g, '');
  // Vietnamese spellings read the way they sound.
  w = w.replace(/^nguy(?=[aeo])/, 'gu').replace(/^ngh(?=[aeiouy])/, 'g').replace(/^ng(?=[aeiouy])/, 'g');
  w = w.replace(/nh$/, 'n').replace(/ng$/, 'n').replace(/^nh(?=[aeiou])/, 'ny');
  w = w.replace(/x(?=[aeiouy])/g, 'kh').replace(/ck/g, 'kk').replace(/c(?=[iey])/g, 's').replace(/c(?!h)/g, 'k');
  return w.replace(/[^a-z]/g, '');
}

function wordToKatakana(word: string): string {
  let out = '';
  let i = 0;
  while (i < word.length) {
    const c = word[i];
    if (word.startsWith('shch', i)) {
      const v = word[i + 4];
      if (isVowel(v)) {
        out += 'シ' + ROWS.ch[VOWELS.indexOf(v)];
        i += 5;
      } else {
        out += 'シチ';
        i += 4;
      }
      continue;
    }
    const three = SYLLABLES.get(word.slice(i, i + 3));
    if (three && i + 3 <= word.length) {
      out += three;
      i += 3;
      continue;
    }
    const pair = word.slice(i, i + 2);
    if (pair.length === 2) {
      if (isVowel(word[i + 2])) {
        if (pair === 'dj') {
          out += ROWS.j[VOWELS.indexOf(word[i + 2])];
          i += 3;
          continue;
        }
      } else if (pair in CLUSTER_ALONE) {
        out += CLUSTER_ALONE[pair];
        i += 2;
        continue;
      }
      if (pair[0] === pair[1] && !isVowel(c)) {
        if (c === 'n' || c === 'm') out += 'ン';
        else if (c !== 'l' && c !== 'r' && isVowel(word[i + 2])) out += 'ッ';
        i += 1;
        continue;
      }
      const two = SYLLABLES.get(pair);
      if (two) {
        out += two;
        i += 2;
        continue;
      }
    }
    if (isVowel(c)) out += VOWEL_KANA[c];
    else if (c === 'n' || (c === 'm' && (word[i + 1] === 'b' || word[i + 1] === 'p'))) out += 'ン';
    else out += LONE_CONSONANT[c] ?? '';
    i += 1;
  }
  return out;
}

export function toKatakanaReading(name: unknown): string {
  if (typeof name !== 'string' || !name.trim()) return '';
  if (KANJI_OR_HIRAGANA.test(name)) return '';
  if (KATAKANA_ONLY.test(name)) {
    return name.normalize('NFKC').replace(/[･·]/g, '・').replace(/\s+/g, ' ').trim();
  }
  const joiner = MIDDLE_DOT.test(name) && !/\s/.test(name) ? '・' : ' ';
  const words = name
    .split(/[\s・･·,./\-_]+/)
    .map((word) => wordToKatakana(latinCleanUp(CYRILLIC_CHAR.test(word) ? fromCyrillic(word) : word)))
    .filter(Boolean);
  return words.join(joiner);
}
