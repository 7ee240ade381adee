// Channel traffic from the host to the page: the host delivers { index, message } / { index, end } to a
// callback registered with the real bridge object; the application's Channel (app/platform/bridge.ts,
// loaded into the page as is) puts them in order and lets go of its callback after the end marker.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import ts from 'typescript';
import { Host, repo, waitUntil } from './harness.mjs';

let host;
before(async () => {
  host = new Host();
  await host.ready();
  const source = readFileSync(join(repo, 'app/platform/bridge.ts'), 'utf8');
  const { outputText } = ts.transpileModule(source, {
    compilerOptions: { module: ts.ModuleKind.CommonJS, target: ts.ScriptTarget.ES2022 },
  });
  // The page's policy forbids eval; the module text goes in as part of the host's own script instead.
  await host.eval(`const exports = {};\n${outputText}\nwindow.__bridgeModule = exports; return Object.keys(exports);`);
});
after(async () => {
  await host.stop();
  host.cleanup();
});

test('out-of-order channel messages reach the listener in index order', async () => {
  const id = await host.eval(`const { Channel } = window.__bridgeModule;
    window.__got = [];
    window.__channel = new Channel((m) => window.__got.push(m));
    return window.__channel.id;`);
  assert.ok(id > 0);
  assert.equal(await host.eval(`return JSON.stringify({ onEvent: window.__channel });`), `{"onEvent":"__CHANNEL__:${id}"}`);
  const payloads = [
    { index: 2, message: { event: 'Progress', data: { chunkLength: 30 } } },
    { index: 0, message: { event: 'Started', data: { contentLength: 100 } } },
    { index: 4, end: true },
    { index: 3, message: { event: 'Finished' } },
    { index: 1, message: { event: 'Progress', data: { chunkLength: 70 } } },
  ];
  await host.request('channel', { callback: id, payloads });
  const got = await waitUntil(async () => {
    const g = await host.eval('return window.__got;');
    return g.length >= 4 ? g : null;
  }, { what: 'channel messages' });
  assert.deepEqual(got.map((m) => m.event), ['Started', 'Progress', 'Progress', 'Finished']);
  assert.deepEqual(got.map((m) => m.data?.chunkLength), [undefined, 70, 30, undefined]);
});

test('a callback removed from the bridge gets nothing more', async () => {
  const id = await host.eval(`window.__raw = [];
    return window.__ZELVO_IPC__.registerCallback((p) => window.__raw.push(p));`);
  await host.request('channel', { callback: id, payloads: [{ index: 0, message: 'first' }] });
  await waitUntil(async () => (await host.eval('return window.__raw.length;')) === 1, { what: 'first delivery' });
  await host.eval(`window.__ZELVO_IPC__.unregisterCallback(${id}); return true;`);
  await host.request('channel', { callback: id, payloads: [{ index: 1, message: 'second' }] });
  // A delivery to a live callback after it, so the removed one would have been reached by now.
  const probe = await host.eval(`window.__probe = 0; return window.__ZELVO_IPC__.registerCallback(() => window.__probe++);`);
  await host.request('channel', { callback: probe, payloads: [{ index: 0, message: 'probe' }] });
  await waitUntil(async () => (await host.eval('return window.__probe;')) === 1, { what: 'probe delivery' });
  assert.deepEqual(await host.eval('return window.__raw;'), [{ index: 0, message: 'first' }]);
});
