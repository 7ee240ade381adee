// Texts for values that listings and profiles store as-is and screens show through t():
// prefecture ids, licence/course classes, upper-case language codes, and the option texts
// that the first listing forms saved in Uzbek. The keys are the stored values themselves,
// so they must never be renamed; only the texts on the right may change.
import { PREFECTURE_NAMES } from '../prefectureNames';

export default {
  // Prefectures, north to south (key = capitalised English id): the place data's names, which
  // prefectureNames.ts is generated from.
  ...PREFECTURE_NAMES.ja,

  // Licence and course classes as stored on listings and school courses.
  Futsu: '普通免許',
  JunChugata: '準中型免許',
  Junchugata: '準中型免許',
  Chugata: '中型免許',
  Oogata: '大型免許',
  Kenin: 'けん引免許',
  OogataTokushu: '大型特殊免許',
  Tokushu: '大型特殊・けん引',
  Nishu: '二種免許（旅客）',
  FutsuNishu: '普通二種免許（タクシー）',
  ChugataNishu: '中型二種免許（マイクロバス）',
  OogataNishu: '大型二種免許（バス）',
  Nirin: '二輪免許（バイク）',
  Forklift: 'フォークリフト',
  Gaimen: '外免切替',

  // Upper-case language codes (instruction and support languages).
  JP: '日本語',
  EN: '英語',
  UZ: 'ウズベク語',
  RU: 'ロシア語',
  VI: 'ベトナム語',
  ZH: '中国語',
  NE: 'ネパール語',

  // Option texts saved in Uzbek by older listing forms.
  'Kunduzgi smena': '日勤',
  'Tungi smena': '夜勤',
  'Smenali ish': 'シフト制',
  'Erkin grafik': 'シフト自由',
  'Haftada 1 kun': '週休1日',
  'Haftada 2 kun': '週休2日',
  'Shanba va yakshanba dam': '土日休み',
  "To'liq stavka": 'フルタイム',
  'Yarim stavka': 'パートタイム',
  'Yotoqxona mavjud': '寮あり',
  'Uy-joy yordami': '住宅手当あり',
  'Koyo Hoken (Bandlik)': '雇用保険',
  "Shakai Hoken (To'liq)": '社会保険完備',
  'Bonus mavjud': '賞与あり',
  "Yo'l haqi to'lanadi": '交通費支給',
  'Viza yordami': 'ビザサポートあり',
  'Yapon tilini bilish N2+': '日本語N2以上',
  'Yapon tilini bilish N3+': '日本語N3以上',
  'Yapon tilini bilish N4+': '日本語N4以上',
  'Tajriba talab qilinadi': '経験者のみ',
  'Tajribasiz ham mumkin': '未経験OK',
  'Futsu (Oddiy)': '普通免許',
  "Junchugata (Yarim o'rta)": '準中型免許',
  "Chugata (O'rta)": '中型免許',
  'Oogata (Katta)': '大型免許',
  'Kenin (Tirkama)': 'けん引免許',
  'Tokushu (Maxsus)': '大型特殊免許',
  "Nishu (Yo'lovchi)": '二種免許（旅客）',
  Mavjud: 'あり',
  Boshqa: 'その他',
  "Yo'q": 'なし',
  'Talab qilinmaydi': '不問',
} satisfies Record<string, string>;
