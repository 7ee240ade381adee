// normalizeCompat is the engines' stand-in for NFKC on Japanese input: on a generated corpus of the
// characters it covers, mixed with ordinary text, it must agree with the browser's normalize("NFKC").
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadEngine } from './engine.mjs';

const engine = await loadEngine();

const range = (a, b) => Array.from({ length: b - a + 1 }, (_, i) => String.fromCodePoint(a + i));
const covered = [
  ...range(0xff01, 0xff60), // full-width ASCII, ⦅⦆
  ...range(0xff61, 0xff9f), // half-width katakana, CJK punctuation, voiced marks
  ...[0xffe0, 0xffe1, 0xffe2, 0xffe3, 0xffe4, 0xffe5, 0xffe6, 0xffe8, 0xffe9, 0xffea, 0xffeb, 0xffec, 0xffed, 0xffee].map(
    (c) => String.fromCodePoint(c),
  ),
  '\u00a0', ...range(0x2000, 0x200a), '\u202f', '\u205f', '\u3000', // spaces
  '\u2011', '\ufe31', '\ufe32', '\ufe58', '\ufe63', // dashes
  ...range(0x2460, 0x249b), // circled, bracketed and dotted numbers
  '\u3231', '\u3232', '\u337f', '\u309b', '\u309c', '\u3099', '\u309a',
];
const ordinary = [...'東京都新宿区茅ヶ崎ヵケ駅線 abcXYZ019-,.()ーあかがはぱうカガハパウワヰヱヲゝヽ', '\u2010', '\u2014', '\u2212'];
const alphabet = [...covered, ...ordinary];

// A small deterministic generator, so a failure is reproducible.
function* corpus(count, seed = 20240601) {
  let s = seed;
  const next = () => ((s = (s * 1103515245 + 12345) & 0x7fffffff), s);
  for (let i = 0; i < count; i++) {
    const len = 1 + (next() % 12);
    let t = '';
    for (let j = 0; j < len; j++) t += alphabet[next() % alphabet.length];
    yield t;
  }
}

test('every covered character alone matches NFKC', () => {
  const results = engine.call(alphabet.map((c) => ({ fn: 'normalizeCompat', args: [c] })));
  alphabet.forEach((c, i) => {
    assert.equal(results[i].value, c.normalize('NFKC'), `U+${c.codePointAt(0).toString(16).toUpperCase()}`);
  });
});

test('a generated corpus of mixed strings matches NFKC', () => {
  const texts = [...corpus(5000)];
  const results = engine.call(texts.map((t) => ({ fn: 'normalizeCompat', args: [t] })));
  let mismatches = [];
  texts.forEach((t, i) => {
    if (results[i].value !== t.normalize('NFKC')) mismatches.push(t);
  });
  assert.deepEqual(mismatches.slice(0, 5).map((t) => [...t].map((c) => c.codePointAt(0).toString(16))), []);
});
