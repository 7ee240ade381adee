import { describe, expect, it } from 'vitest';
import { KATAKANA_NAME_DICTIONARY, toKatakanaName } from './katakana';

describe('toKatakanaName', () => {
  it.each([
    ['ALIMOV ANVAR', 'アリモフ アンバル', 'both words from the dictionary'],
    ['Ivanov', 'イヴァノフ', 'a final ov is read as of'],
    ['Абдуллаев', 'アブドゥラエフ', 'Cyrillic is spelled out, then found in the dictionary'],
    ['Mohammad', 'モハッマド', 'a doubled consonant is a small tsu'],
    ["Farg'ona", 'ファルゴナ', "o and g before an apostrophe are plain letters"],
    ["G'ulomov", 'グロモフ', 'an apostrophe after g is dropped'],
    ['Nguyen Van Minh', 'グエン バン ミン', 'Vietnamese names from the dictionary'],
    ['Ram Bahadur Thapa', 'ラム バハドゥル タパ', 'Nepali names'],
    ['Shchukin', 'シュチウキン', 'shch is matched as one unit before sh and ch'],
    ['Kyoko', 'キョコ', 'contracted syllables'],
    ['Sergeyev-Petrov', 'セルゲイェフ ペトロフ', 'a hyphen separates words; final ev is read as ef'],
    ['たなか たろう', 'タナカ タロウ', 'kana only: hiragana becomes katakana'],
    ['アリ・ワリ', 'アリ・ワリ', 'katakana with a middle dot stays'],
    ['  ', '', 'blank'],
    ['123 !!', '', 'nothing readable'],
    ['Жасур', 'ジャスル', 'ж is j'],
  ])('%s → %s (%s)', (name, reading) => {
    expect(toKatakanaName(name)).toBe(reading);
  });

  it('keeps every dictionary reading in katakana', () => {
    expect(Object.keys(KATAKANA_NAME_DICTIONARY)).toHaveLength(46);
    for (const reading of Object.values(KATAKANA_NAME_DICTIONARY)) expect(reading).toMatch(/^[\u30a1-\u30fc]+$/);
  });
});
