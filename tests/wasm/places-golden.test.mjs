// The golden-case tables of the native tests, run against the WebAssembly module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadEngine, goldenTables } from './engine.mjs';

const engine = await loadEngine();

for (const { file, tables } of goldenTables()) {
  for (const [fn, cases] of Object.entries(tables)) {
    test(`${file}: ${fn}`, () => {
      // The whole table in one batch, as the app calls the engine.
      const results = engine.call(cases.map((c) => ({ fn, args: c.args })));
      results.forEach((r, i) => {
        const c = cases[i];
        assert.equal(r.ok, true, r.error);
        assert.deepEqual(r.value, c.expect, `${fn}(${JSON.stringify(c.args)})${c.note ? ` (${c.note})` : ''}`);
      });
    });
  }
}
