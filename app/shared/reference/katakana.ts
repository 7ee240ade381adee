// Katakana readings of foreign names for the résumé's furigana line: Cyrillic spelled out in Latin first,
// well-known Central Asian, Vietnamese and Nepali names from a dictionary, everything else syllable by
// syllable, longest match first.

const CYRILLIC_TO_LATIN: Record<string, string> = {
  а: 'a', б: 'b', в: 'v', г: 'g', ғ: 'g', д: 'd', е: 'e', ё: 'yo', ж: 'j', з: 'z', и: 'i', й: 'y', к: 'k', қ: 'k',
  л: 'l', м: 'm', н: 'n', о: 'o', п: 'p', р: 'r', с: 's', т: 't', у: 'u', ў: 'o', ф: 'f', х: 'kh', ҳ: 'h', ц: 'ts',
  ч: 'ch', ш: 'sh', щ: 'shch', ъ: '', ы: 'i', ь: '', э: 'e', ю: 'yu', я: 'ya',
};

export const KATAKANA_NAME_DICTIONARY: Readonly<Record<string, string>> = {
  FARRUKH: 'ファッルフ', FARRUX: 'ファッルフ', KANOATOV: 'カノアトフ', QANOATOV: 'カノアトフ', SHAVKAT: 'シャフカト',
  SHAVKATJON: 'シャフカトジョン', ANVAR: 'アンバル', ALIMOV: 'アリモフ', KARIMOV: 'カリモフ', RAKHIMOV: 'ラヒモフ',
  RAHIMOV: 'ラヒモフ', USMANOV: 'ウスマノフ', USMONOV: 'ウスマノフ', ABDULLAEV: 'アブドゥラエフ',
  ABDULLAYEV: 'アブドゥラエフ', RUSTAM: 'ルスタム', RUSTAMOV: 'ルスタモフ', JASUR: 'ジャスル', BEKZOD: 'ベクゾド',
  SARDOR: 'サルドル', DILSHOD: 'ディルショド', ULUGBEK: 'ウルグベク', OTABEK: 'オタベク', BOBUR: 'ボブル', AZIZ: 'アジズ',
  AZIZBEK: 'アジズベク', SANJAR: 'サンジャル', TIMUR: 'ティムール', TEMUR: 'テムル', NGUYEN: 'グエン', VAN: 'バン',
  TRAN: 'チャン', PHAM: 'ファム', HOANG: 'ホアン', HUYNH: 'フイン', PHAN: 'ファン', MINH: 'ミン', HUNG: 'フン',
  DUNG: 'ズン', TUAN: 'トゥアン', THAPA: 'タパ', GURUNG: 'グルン', TAMANG: 'タマン', SHRESTHA: 'スレスタ',
  BAHADUR: 'バハドゥル', KUMAR: 'クマール',
};

function row(consonant: string, kana: string[]): [string, string][] {
  return ['a', 'i', 'u', 'e', 'o'].map((v, i) => [consonant + v, kana[i]] as [string, string]).filter(([, k]) => k !== '');
}

function yoon(consonant: string, kana: [string, string, string]): [string, string][] {
  return [[`${consonant}ya`, kana[0]], [`${consonant}yu`, kana[1]], [`${consonant}yo`, kana[2]]];
}

const SYLLABLES: ReadonlyMap<string, string> = new Map<string, string>([
  ['shch', 'シュチ'],
  ['sha', 'シャ'], ['shu', 'シュ'], ['sho', 'ショ'], ['she', 'シェ'], ['shi', 'シ'],
  ['cha', 'チャ'], ['chu', 'チュ'], ['cho', 'チョ'], ['che', 'チェ'], ['chi', 'チ'],
  ['tsa', 'ツァ'], ['tsu', 'ツ'], ['tso', 'ツォ'], ['tse', 'ツェ'], ['tsi', 'ツィ'],
  ['kha', 'ハ'], ['khu', 'フ'], ['kho', 'ホ'], ['khe', 'ヘ'], ['khi', 'ヒ'],
  ['zha', 'ジャ'], ['zhu', 'ジュ'], ['zho', 'ジョ'], ['zhe', 'ジェ'], ['zhi', 'ジ'],
  ['pha', 'ファ'], ['phu', 'フ'], ['pho', 'フォ'], ['phe', 'フェ'], ['phi', 'フィ'],
  ['tha', 'タ'], ['thu', 'トゥ'], ['tho', 'ト'], ['the', 'テ'], ['thi', 'ティ'],
  ['dja', 'ジャ'], ['dju', 'ジュ'], ['djo', 'ジョ'], ['dje', 'ジェ'], ['dji', 'ジ'],
  ...yoon('k', ['キャ', 'キュ', 'キョ']), ...yoon('g', ['ギャ', 'ギュ', 'ギョ']), ...yoon('n', ['ニャ', 'ニュ', 'ニョ']),
  ...yoon('h', ['ヒャ', 'ヒュ', 'ヒョ']), ...yoon('m', ['ミャ', 'ミュ', 'ミョ']), ...yoon('r', ['リャ', 'リュ', 'リョ']),
  ...yoon('b', ['ビャ', 'ビュ', 'ビョ']), ...yoon('p', ['ピャ', 'ピュ', 'ピョ']),
  ['fa', 'ファ'], ['fi', 'フィ'], ['fe', 'フェ'], ['fo', 'フォ'], ['fu', 'フ'],
  ['va', 'ヴァ'], ['vi', 'ヴィ'], ['ve', 'ヴェ'], ['vo', 'ヴォ'], ['vu', 'ヴ'],
  ['ti', 'ティ'], ['tu', 'トゥ'], ['di', 'ディ'], ['du', 'ドゥ'], ['si', 'シ'], ['zi', 'ジ'],
  ['ja', 'ジャ'], ['ju', 'ジュ'], ['jo', 'ジョ'], ['je', 'ジェ'], ['ji', 'ジ'],
  ['ya', 'ヤ'], ['yu', 'ユ'], ['yo', 'ヨ'], ['ye', 'イェ'],
  ['wa', 'ワ'], ['wi', 'ウィ'], ['we', 'ウェ'], ['wo', 'ウォ'],
  ...row('k', ['カ', 'キ', 'ク', 'ケ', 'コ']), ...row('q', ['カ', 'キ', 'ク', 'ケ', 'コ']),
  ...row('g', ['ガ', 'ギ', 'グ', 'ゲ', 'ゴ']),
  ...row('s', ['サ', '', 'ス', 'セ', 'ソ']), ...row('z', ['ザ', '', 'ズ', 'ゼ', 'ゾ']),
  ...row('t', ['タ', '', '', 'テ', 'ト']), ...row('d', ['ダ', '', '', 'デ', 'ド']),
  ...row('n', ['ナ', 'ニ', 'ヌ', 'ネ', 'ノ']),
  ...row('h', ['ハ', 'ヒ', 'フ', 'ヘ', 'ホ']),
  ...row('b', ['バ', 'ビ', 'ブ', 'ベ', 'ボ']), ...row('p', ['パ', 'ピ', 'プ', 'ペ', 'ポ']),
  ...row('m', ['マ', 'ミ', 'ム', 'メ', 'モ']),
  ...row('r', ['ラ', 'リ', 'ル', 'レ', 'ロ']), ...row('l', ['ラ', 'リ', 'ル', 'レ', 'ロ']),
  ['sh', 'シュ'], ['ch', 'チ'], ['kh', 'フ'], ['ts', 'ツ'], ['ng', 'ン'],
]);

const SINGLE: Readonly<Record<string, string>> = {
  a: 'ア', i: 'イ', u: 'ウ', e: 'エ', o: 'オ', k: 'ク', q: 'ク', c: 'ク', g: 'グ', s: 'ス', z: 'ズ', t: 'ト', d: 'ド',
  n: 'ン', h: 'フ', f: 'フ', v: 'フ', x: 'フ', b: 'ブ', p: 'プ', m: 'ム', y: 'イ', r: 'ル', l: 'ル', w: 'ウ', j: 'ジ',
};

const KANA = /[\u3041-\u3096\u30a1-\u30fa\u30fc]/;
const APOSTROPHES = /[ʻʼ'’`]/g;

function hiraganaToKatakana(text: string): string {
  return text.replace(/[\u3041-\u3096]/g, (c) => String.fromCharCode(c.charCodeAt(0) + 0x60));
}

function wordToKatakana(word: string): string {
  const latin = [...word.toLowerCase()].map((c) => CYRILLIC_TO_LATIN[c] ?? c).join('');
  const known = KATAKANA_NAME_DICTIONARY[latin.replace(APOSTROPHES, '').toUpperCase()];
  if (known) return known;
  let letters = latin.replace(/([og])[ʻʼ'’`]/g, '$1');
  letters = [...letters].filter((c) => (c >= 'a' && c <= 'z') || KANA.test(c)).join('');
  if (!letters) return '';
  if (KANA.test(letters)) return hiraganaToKatakana([...letters].filter((c) => KANA.test(c)).join(''));
  letters = letters.replace(/ov$/, 'of').replace(/ev$/, 'ef');
  let out = '';
  for (let i = 0; i < letters.length; ) {
    const c = letters[i];
    if (!'aeioun'.includes(c) && letters[i + 1] === c) {
      out += 'ッ';
      i += 1;
      continue;
    }
    let matched = false;
    for (const size of [4, 3, 2]) {
      const kana = SYLLABLES.get(letters.slice(i, i + size));
      if (kana !== undefined) {
        out += kana;
        i += size;
        matched = true;
        break;
      }
    }
    if (matched) continue;
    out += SINGLE[c] ?? '';
    i += 1;
  }
  return out;
}

/** The katakana reading of a name in Latin or Cyrillic letters (kana is kept as katakana); empty when none. */
export function toKatakanaName(name: string | null | undefined): string {
  const text = String(name ?? '').trim();
  if (!text) return '';
  if (/^[\u3041-\u3096\u30a1-\u30fa\u30fc\s・]+$/.test(text)) return hiraganaToKatakana(text);
  return text
    .split(/[\s・,.\-、。]+/)
    .map(wordToKatakana)
    .filter(Boolean)
    .join(' ');
}
