// Every reference stroke of the shipped stroke data (KanjiVG: kanji of every level, kana, extras),
// flattened and drawn back, is judged a good stroke when tracing and in the strict mode (the lenient modes
// only widen the tracing tolerances); drawn from end to start it is a wrong direction (strokes longer
// than 12 units, as the rule says). Runs against the WebAssembly module the writing screens call.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { loadEngine, repoRoot } from './engine.mjs';

const engine = await loadEngine();
const dir = join(repoRoot, 'bundle', 'data', 'kanji');
const sets = readdirSync(dir).filter((f) => /^kanjivg_.*\.json$/.test(f)).sort();
const length = (pts) => pts.slice(1).reduce((s, p, i) => s + Math.hypot(p.x - pts[i].x, p.y - pts[i].y), 0);

test('reference strokes drawn back score at least 95, ok, and reversed ones are a wrong direction', () => {
  let strokes = 0;
  const failures = [];
  for (const file of sets) {
    const characters = Object.entries(JSON.parse(readFileSync(join(dir, file), 'utf8')));
    for (const [ch, paths] of characters) {
      const flat = engine.call(paths.map((p) => ({ fn: 'flattenStrokePath', args: [p, 32] }))).map((r) => r.value);
      const calls = [];
      paths.forEach((p, k) => {
        for (const mode of ['trace', 'kanken']) calls.push({ fn: 'judgeStroke', args: [flat[k], p, mode] });
        calls.push({ fn: 'judgeStroke', args: [[...flat[k]].reverse(), p, 'trace'] });
      });
      const results = engine.call(calls).map((r) => r.value);
      paths.forEach((_, k) => {
        strokes++;
        const [trace, kanken, reversed] = results.slice(k * 3, k * 3 + 3);
        for (const r of [trace, kanken]) {
          if (r.score < 95 || r.reason !== 'ok') failures.push(`${ch} stroke ${k + 1}: ${r.score} ${r.reason}`);
        }
        if (length(flat[k]) > 12 && reversed.reason !== 'wrong_direction') {
          failures.push(`${ch} stroke ${k + 1} reversed: ${reversed.score} ${reversed.reason}`);
        }
      });
    }
  }
  assert.ok(strokes > 20_000, `only ${strokes} strokes`);
  assert.deepEqual(failures.slice(0, 20), [], `${failures.length} of ${strokes} strokes`);
});
