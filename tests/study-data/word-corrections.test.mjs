// The corrections table fixes the published word lists before any word is chosen: a wrong reading, an old
// spelling or a wrong English sense must never reach the course, and a correction that no longer meets its
// word must be reported instead of silently doing nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readCorrections, readLevelLists, unusedCorrections } from '../../tools/study-data/vocab.mjs';

// No dictionary: every word is a plain noun, which is all these cases need.
const noDictionary = { get: () => null, entriesOf: () => [], commonByReading: () => [] };
const header = 'expression,reading,meaning,tags,guid\n';
const lists = {
  N5: header + '終る,おわる,"to finish, to close",,a\n毎月,まいげつ; まいつき,every month,,b\n口,くち,job opening; mouth,,c\n',
  N4: header + '知合い,しりあい,acquaintance,,d\n',
  N3: header + '知り合い,しりあい,acquaintance (N3 copy),,e\n',
  N2: header,
  N1: header,
};
const table = [
  '# list word, list reading, word, reading, English',
  '終る\tおわる\t終わる\tおわる',
  '毎月\tまいげつ\t毎月\tまいつき',
  '口\tくち\t口\tくち\tmouth; opening',
  '知合い\tしりあい\t知り合い\tしりあい',
  '運行表\tうんこうひょう\t運行表\tうんこうひょう\ttrip schedule',
].join('\n');

test('corrections replace the list forms and meanings before levels claim their words', () => {
  const corrections = readCorrections(table);
  const read = readLevelLists(lists, noDictionary, new Map(), corrections);
  const forms = (level) => read[level].map((w) => [w.word, w.reading, w.english]);
  assert.deepEqual(forms('N5'), [
    ['終わる', 'おわる', 'to finish, to close'],
    ['毎月', 'まいつき', 'every month'],
    ['口', 'くち', 'mouth; opening'],
  ]);
  // The corrected N4 spelling is the N3 row's word: the easier level keeps it, once.
  assert.deepEqual(forms('N4'), [['知り合い', 'しりあい', 'acquaintance']]);
  assert.deepEqual(forms('N3'), []);
  // The career-word correction has met nothing in the lists yet.
  assert.deepEqual(unusedCorrections(corrections), ['運行表|うんこうひょう']);
});

test('a malformed corrections table is refused with the row at fault', () => {
  const cases = [
    ['missing corrected reading', '終る\tおわる\t終わる', /row 1: four forms/],
    ['reading not in kana', '終る\tおわる\t終わる\towaru', /reading of 終わる is not kana/],
    ['same list word twice', '終る\tおわる\t終わる\tおわる\n終る\tおわる\t終える\tおえる', /終る\|おわる is corrected twice/],
  ];
  for (const [name, text, error] of cases) assert.throws(() => readCorrections(text), error, name);
});
