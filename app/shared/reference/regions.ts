// Cities and regions drivers abroad write in their address, with the name a Japanese document uses. The
// forms are matched as whole words in any case, so an address in Latin or Cyrillic letters is recognised.

export interface AddressRegion {
  /** Written forms, lower case; "'" stands for any apostrophe form or none. */
  forms: readonly string[];
  ja: string;
}

export const ADDRESS_REGIONS: readonly AddressRegion[] = [
  { forms: ['toshkent', 'tashkent', 'ташкент'], ja: 'タシュケント' },
  { forms: ['samarqand', 'samarkand', 'самарканд'], ja: 'サマルカンド' },
  { forms: ['buxoro', 'bukhara', 'бухара'], ja: 'ブハラ' },
  { forms: ['andijon', 'andijan', 'андижан'], ja: 'アンディジャン' },
  { forms: ["farg'ona", 'fergana', 'фергана'], ja: 'フェルガナ' },
  { forms: ['namangan', 'наманган'], ja: 'ナマンガン' },
  { forms: ['xorazm', 'khorezm', 'urganch', 'хорезм', 'ургенч'], ja: 'ホラズム' },
  { forms: ['qashqadaryo', 'qarshi', 'karshi', 'карши'], ja: 'カルシ（カシュカダリヤ）' },
  { forms: ['surxondaryo', 'termiz', 'termez', 'термез'], ja: 'テルメズ（スルハンダリヤ）' },
  { forms: ['navoiy', 'navoi', 'навои'], ja: 'ナヴォイ' },
  { forms: ['jizzax', 'jizzakh', 'джизак'], ja: 'ジザフ' },
  { forms: ['guliston', 'sirdaryo', 'сырдарья'], ja: 'シルダリヤ' },
  { forms: ['nukus', 'qoraqalpog', 'karakalpak', 'нукус'], ja: 'ヌクス（カラカルパクスタン）' },
  { forms: ['hanoi', 'hà nội'], ja: 'ハノイ' },
  { forms: ['ho chi minh', 'hồ chí minh', 'saigon'], ja: 'ホーチミン' },
  { forms: ['da nang', 'đà nẵng'], ja: 'ダナン' },
  { forms: ['hai phong', 'hải phòng'], ja: 'ハイフォン' },
  { forms: ['kathmandu', 'काठमाडौँ'], ja: 'カトマンズ' },
  { forms: ['pokhara', 'पोखरा'], ja: 'ポカラ' },
  { forms: ['lalitpur', 'patan'], ja: 'ラリトプル' },
  { forms: ['bishkek', 'бишкек'], ja: 'ビシュケク' },
  { forms: ['osh', 'ош'], ja: 'オシ' },
  { forms: ['almaty', 'алматы'], ja: 'アルマトイ' },
  { forms: ['astana', 'астана'], ja: 'アスタナ' },
  { forms: ['dushanbe', 'душанбе'], ja: 'ドゥシャンベ' },
  { forms: ['moscow', 'москва'], ja: 'モスクワ' },
  { forms: ['manila', 'metro manila'], ja: 'マニラ' },
  { forms: ['cebu'], ja: 'セブ' },
  { forms: ['jakarta'], ja: 'ジャカルタ' },
  { forms: ['beijing', '北京'], ja: '北京' },
  { forms: ['shanghai', '上海'], ja: '上海' },
];

const escape = (s: string) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// Devanagari vowel signs and viramas are marks (\p{M}) inside a word: counted as letters for the edges.
const patterns = ADDRESS_REGIONS.map((region) => {
  const alternatives = region.forms.map((form) => form.split("'").map(escape).join("['ʻʼ‘’`]?"));
  return new RegExp(`(?<![\\p{L}\\p{M}\\p{N}])(?:${alternatives.join('|')})(?![\\p{L}\\p{M}\\p{N}])`, 'iu');
});

/** The Japanese name of the first region named in the text as a whole word, or "". */
export function findAddressRegion(text: string): string {
  const normalised = text.normalize('NFC');
  const index = patterns.findIndex((p) => p.test(normalised));
  return index >= 0 ? ADDRESS_REGIONS[index].ja : '';
}
