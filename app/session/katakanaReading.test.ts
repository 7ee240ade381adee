import { describe, expect, it } from 'vitest';
import { toKatakanaReading } from './katakanaReading';

describe('katakana reading of a name', () => {
  it.each([
    ['Aziz Karimov', 'アジズ カリモフ'],
    ['Mukhammad', 'ムハンマド'],
    ['Шерзод', 'シェルゾド'],
    ['Nguyen Van Anh', 'グエン ヴァン アン'],
    ['Ольга', 'オリガ'],
    ["G'ulom O'tkir", 'グロム オトキル'],
    ['Shchukin', 'シチュキン'],
    ['Ivanov-Petrov', 'イヴァノフ ペトロフ'],
    ['Ram・Bahadur', 'ラム・バハドゥル'],
    ['Elli', 'エリ'],
    ['Jackson', 'ジャクソン'],
    ['Mattia', 'マッティア'],
  ])('%s → %s', (name, reading) => {
    expect(toKatakanaReading(name)).toBe(reading);
  });

  it('keeps a reading already written in katakana, tidied', () => {
    expect(toKatakanaReading(' ｱｼﾞｽﾞ   カリモフ ')).toBe('アジズ カリモフ');
    expect(toKatakanaReading('アジズ･カリモフ')).toBe('アジズ・カリモフ');
  });

  it('guesses nothing for kanji or hiragana names, blanks or other values', () => {
    for (const name of ['山田太郎', 'やまだ', '', '   ', null, 42]) expect(toKatakanaReading(name)).toBe('');
  });
});
