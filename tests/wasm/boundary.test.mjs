// The module's boundary: malformed and oversized input gives errors or empty results, never a trap, and
// the module keeps working afterwards.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadEngine } from './engine.mjs';

const engine = await loadEngine();
const x = engine.exports;

function rawCall(bytes) {
  const ptr = x.alloc(bytes.length);
  new Uint8Array(x.memory.buffer, ptr, bytes.length).set(bytes);
  const out = x.zelvo_call(ptr, bytes.length);
  const text = new TextDecoder().decode(new Uint8Array(x.memory.buffer, out, x.zelvo_result_size()).slice());
  x.free(ptr);
  return JSON.parse(text);
}

test('malformed requests give error objects', () => {
  assert.deepEqual(rawCall(new TextEncoder().encode('{"fn":')), { ok: false, error: 'request must be a JSON array of calls' });
  assert.deepEqual(rawCall(new Uint8Array(0)), { ok: false, error: 'request must be a JSON array of calls' });
  const [unknown] = engine.call([{ fn: 'noSuchFunction', args: [] }]);
  assert.equal(unknown.ok, false);
});

test('invalid UTF-8 inside strings is replaced, not trusted', () => {
  const prefix = new TextEncoder().encode('[{"fn":"normalizeCompat","args":["a');
  const suffix = new TextEncoder().encode('b"]}]');
  const bytes = new Uint8Array([...prefix, 0xff, 0xc0, 0xaf, ...suffix]);
  assert.deepEqual(rawCall(bytes), [{ ok: true, value: 'a\uFFFD\uFFFD\uFFFDb' }]);
});

test('a 1 MB string and unknown places give plain results', () => {
  const big = '東京都新宿区'.repeat(60000);
  const results = engine.call([
    { fn: 'localizeFreeText', args: [big, 'en'] },
    { fn: 'resolvePrefectureId', args: [big] },
    { fn: 'matchListingLocation', args: [{ prefecture: big, city: big, nearestStation: '渋谷駅' }, { stationQuery: big }] },
    { fn: 'localizeCity', args: ['どこにもない市', 'ru'] },
    { fn: 'localizeStation', args: ['', 'en'] },
  ]);
  assert.ok(results.every((r) => r.ok));
  assert.ok(results[0].value.startsWith('Tokyo'));
  assert.equal(results[1].value, '');
  assert.equal(results[2].value, false);
  assert.equal(results[3].value, 'どこにもない市');
  assert.equal(results[4].value, '');
  // Still answering after the large batch.
  assert.deepEqual(engine.call([{ fn: 'formatCount', args: [3, 'ja'] }]), [{ ok: true, value: '3件' }]);
});

test('one crossing filters a whole list of listings', () => {
  const listings = [
    { id: 'a', updatedAt: '1', prefecture: '東京都', city: '世田谷区' },
    { id: 'b', updatedAt: '1', prefecture: '東京都', city: '八王子市' },
    { id: 'c', updatedAt: '1', prefecture: '北海道', city: '札幌市', ward: '中央区' },
  ];
  const [r] = engine.call([{ fn: 'filterListings', args: [listings, { selectedCities: ['東京23区'] }] }]);
  assert.deepEqual(r.value, [0]);
});

test('a re-filter can send references to listings the engine has seen', () => {
  const listings = [
    { id: 'r1', updatedAt: '5', prefecture: '東京都', city: '世田谷区' },
    { id: 'r2', updatedAt: '5', prefecture: '大阪府', city: '堺市' },
  ];
  const filter = { selectedCities: ['東京23区'] };
  const [full] = engine.call([{ fn: 'filterListingsCached', args: [listings, filter] }]);
  assert.deepEqual(full.value, { matches: [0], missing: [] });
  const refs = [{ cachedRef: { id: 'r1', updatedAt: '5' } }, { cachedRef: { id: 'r2', updatedAt: '5' } }, { cachedRef: { id: 'r1', updatedAt: '6' } }];
  const [again] = engine.call([{ fn: 'filterListingsCached', args: [refs, filter] }]);
  assert.deepEqual(again.value, { matches: [0], missing: [2] });
});
