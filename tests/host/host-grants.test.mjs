// Command grants as a page of the real host meets them, and the process extension's restart.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Host, waitUntil } from './harness.mjs';

// Pages of other origins get no grant either: see host-origin.test.mjs.
let host;

before(async () => {
  host = new Host();
  await host.ready();
});
after(async () => {
  await host.stop();
  host.cleanup();
});

// Runs invoke() in a page and reports how it settled.
function invokeIn(window, command, args = {}) {
  return host.eval(
    `try { return { ok: true, value: await window.__ZELVO_IPC__.invoke(${JSON.stringify(command)}, ${JSON.stringify(args)}) }; }
     catch (e) { return { ok: false, error: String(e && e.message || e) }; }`,
    window,
  );
}

test('granted commands answer; commands outside the list and out-of-scope URLs are refused', async () => {
  assert.deepEqual(await invokeIn('main', 'plugin:app|version'), { ok: true, value: '1.3.0' });
  assert.deepEqual(await invokeIn('main', 'plugin:app|name'), { ok: true, value: 'Zelvo' });
  const refused = [
    ['plugin:opener|open_url', { url: 'file:///etc/passwd' }],
    ['plugin:opener|open_url', { url: 'javascript:alert(1)' }],
    ['plugin:shell|execute', { program: 'sh' }],
    ['plugin:process|exit', {}],
    ['not-a-command', {}],
  ];
  for (const [command, args] of refused) {
    const r = await invokeIn('main', command, args);
    assert.equal(r.ok, false, `${command} ${JSON.stringify(args)} should be refused`);
    assert.ok(r.error.length > 0);
  }
  // Granted: the updater answers (no update, a release, or why the feed could not be reached), never a refusal.
  const updater = await invokeIn('main', 'plugin:updater|check');
  assert.doesNotMatch(String(updater.error ?? ''), /is not allowed|unknown command/);
});

test('restart from a window not labelled "main" is refused', async () => {
  await host.request('open-window', { label: 'settings', url: 'zelvo-app://localhost/index.html' });
  await host.ready('settings');
  const r = await invokeIn('settings', 'plugin:process|restart');
  assert.equal(r.ok, false);
  assert.match(r.error, /window "settings"/);
  assert.equal(host.events.filter((e) => e.event === 'started').length, 1);
});

test('restart from the main window starts the program again and local storage survives it', async () => {
  const token = `kept-${Date.now()}`;
  await host.eval(`localStorage.setItem('zelvo_host_test', ${JSON.stringify(token)}); return true;`);
  const loadsBefore = host.events.length;
  host.eval(`await window.__ZELVO_IPC__.invoke('plugin:process|restart'); return 'not restarted';`).catch(() => {});
  const started = await host.waitForEvent((e, i) => i >= loadsBefore && e.event === 'started', 'the restarted host');
  assert.equal(started.pid, host.proc.pid, 'the same process image is replaced');
  await host.waitForEvent((e, i) => i >= loadsBefore && e.event === 'load-finished' && e.window === 'main', 'start page after restart');
  const kept = await waitUntil(() => host.eval(`return localStorage.getItem('zelvo_host_test');`), { what: 'local storage' });
  assert.equal(kept, token);
});
