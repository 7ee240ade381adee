// The numeric review batch against the JSON call: the golden scheduling table gives the same cards
// through records, and a malformed batch is refused before it reaches the module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadEngine, goldenTables } from './engine.mjs';
import { asWritten, recordCard, reviewRecords } from './review-records.mjs';

const engine = await loadEngine();

test('the golden scheduling table gives the same cards through one record batch', () => {
  const cases = goldenTables().find((t) => t.file === 'study-schedule.json').tables.scheduleCard;
  const records = engine.scheduleRecords(reviewRecords(cases.map((c) => c.args)));
  cases.forEach((c, i) => assert.deepEqual(asWritten(recordCard(records, i, c.expect)), c.expect, c.note));
});

test('a batch of the wrong shape is refused and the module keeps working', () => {
  for (const bad of [new Float64Array(12), new Float32Array(11), [1, 2, 3], null]) {
    assert.throws(() => engine.scheduleRecords(bad), TypeError);
  }
  assert.equal(engine.scheduleRecords(new Float64Array(0)).length, 0);
  const [card] = [{ itemType: 'kanji', itemId: '日', dueAt: 1_700_000_000_000 }];
  const records = engine.scheduleRecords(reviewRecords([[card, 'good', 1_700_000_000_000]]));
  const [viaJson] = engine.call([{ fn: 'scheduleCard', args: [card, 'good', 1_700_000_000_000] }]);
  assert.deepEqual(asWritten(recordCard(records, 0, viaJson.value)), viaJson.value);
});
