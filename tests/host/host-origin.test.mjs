// The real window stays on the application's own origin, and only the application can speak to the host:
// other addresses never load in it, links the user follows there open in the system browser, and a page
// or frame of any other origin gets no bridge and has its commands refused, whatever the window shows.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { Host, openedUrls, waitUntil } from './harness.mjs';

const APP = 'zelvo-app://localhost/index.html';

let foreign;
let foreignUrl;
const foreignRequests = [];

before(async () => {
  foreign = createServer((req, res) => {
    foreignRequests.push(req.url);
    res.writeHead(200, { 'content-type': 'text/html' });
    res.end('<!doctype html><title>elsewhere</title><p>not the app</p>');
  });
  await new Promise((r) => foreign.listen(0, '127.0.0.1', r));
  foreignUrl = `http://127.0.0.1:${foreign.address().port}/`;
});
after(() => foreign.close());

// A command sent straight to the bridge's channel, the way any script could try it.
const rawOpen = (url) => `fetch('ipc://localhost/invoke', { method: 'POST',
    body: JSON.stringify({ cmd: 'plugin:opener|open_url', args: { url: ${JSON.stringify(url)} } }) })
  .then((r) => 'answered ' + r.status, (e) => 'failed: ' + e)`;

const refusals = (host) => host.stderr.split('\n').filter((l) => l.includes('refused plugin:opener|open_url')).length;

async function navigateAndWait(host, url) {
  const from = host.events.length;
  await host.request('navigate', { url });
  await host.waitForEvent((e, i) => i >= from && e.event === 'load-finished' && e.uri === url, url);
}

// Opens a marker link through the application's own bridge and waits until the system handler has it: any
// URL a refused command had opened since `from` would have arrived before it.
async function openedBeforeMarker(host, marker, from) {
  await host.eval(`await window.__ZELVO_IPC__.invoke('plugin:opener|open_url', { url: ${JSON.stringify(marker)} }); return true;`);
  await waitUntil(() => openedUrls(host.dirs).includes(marker), { what: 'the marker link' });
  return openedUrls(host.dirs).slice(from).filter((u) => u !== marker);
}

describe('the application window', () => {
  let host;
  before(async () => {
    host = new Host();
    await host.ready();
  });
  after(async () => {
    await host.stop();
    host.cleanup();
  });

  test('a forced or scripted navigation to another origin is refused and never reaches it', async () => {
    const opened = openedUrls(host.dirs).length;
    await host.request('navigate', { url: foreignUrl });
    await host.eval(`location.href = ${JSON.stringify(foreignUrl + 'scripted')}; return true;`);
    await waitUntil(() => host.stderr.split('refused to leave the application').length - 1 >= 2, { what: 'both refusals' });
    // A navigation back to the app proves that nothing else was pending.
    await navigateAndWait(host, `${APP}?back`);
    assert.deepEqual(foreignRequests, []);
    assert.match((await host.request('window')).uri, /^zelvo-app:\/\/localhost\//);
    assert.equal(await host.eval(`return await window.__ZELVO_IPC__.invoke('plugin:app|name');`), 'Zelvo');
    assert.deepEqual(await openedBeforeMarker(host, 'https://example.com/marker-1', opened), [], 'refused navigations are not opened elsewhere');
  });

  test('a followed link to an outside address opens in the system browser and the window stays', async () => {
    const before = openedUrls(host.dirs).length;
    // A plain link (no new window asked for): the interception script leaves it, the window refuses it.
    await host.eval(`const a = document.createElement('a');
      a.href = 'https://example.com/followed'; a.textContent = 'out';
      document.body.appendChild(a); a.click(); a.remove(); return true;`);
    await waitUntil(() => openedUrls(host.dirs).length > before, { what: 'the system browser' });
    assert.deepEqual(openedUrls(host.dirs).slice(before), ['https://example.com/followed']);
    assert.match((await host.request('window')).uri, /^zelvo-app:\/\/localhost\//);
  });

  test('a top page that is not of the app origin has no bridge, and its commands are refused, also while the window goes back to the app', async () => {
    await navigateAndWait(host, 'about:blank');
    const opened = openedUrls(host.dirs).length;
    const refusedBefore = refusals(host);
    const seen = await host.eval(`return { bridge: typeof window.__ZELVO_IPC__, links: typeof window.__zelvoLinkInterception,
      sent: await ${rawOpen('https://example.com/from-blank-page')} };`);
    assert.equal(seen.bridge, 'undefined');
    assert.equal(seen.links, 'undefined');
    assert.doesNotMatch(seen.sent, /answered 200/);
    // Sent as the window starts loading the app: by the time the host reads it the window shows the app's
    // address, but the sender is still the blank page.
    const from = host.events.length;
    await host.eval(`${rawOpen('https://example.com/while-navigating')}; location.href = ${JSON.stringify(APP)}; return true;`);
    await host.waitForEvent((e, i) => i >= from && e.event === 'load-finished' && e.uri === APP, 'the app page');
    await waitUntil(() => refusals(host) - refusedBefore >= 2, { what: 'both refusals' });
    assert.deepEqual(await openedBeforeMarker(host, 'https://example.com/marker-2', opened), []);
  });
});

describe('a frame of another origin inside the application', () => {
  let host;
  before(async () => {
    host = new Host({ binary: 'zelvo-fixture-host' });
    await host.ready();
  });
  after(async () => {
    await host.stop();
    host.cleanup();
  });

  test('sees no bridge, and its commands are refused, also while it navigates', async () => {
    const refusedBefore = refusals(host);
    const opened = openedUrls(host.dirs).length;
    // The probe page runs sandboxed (an opaque origin of its own) and reports back by message.
    const reports = await host.eval(`
      const reports = [];
      window.addEventListener('message', (e) => reports.push(e.data));
      const frames = ['first', 'navigate'].map((step) => {
        const f = document.createElement('iframe');
        f.sandbox = 'allow-scripts';
        f.src = '/frame-probe.html?step=' + step;
        document.body.appendChild(f);
        return f;
      });
      for (let i = 0; i < 200 && reports.length < 2; i++) await new Promise((r) => setTimeout(r, 50));
      return reports.sort((a, b) => a.step.localeCompare(b.step));`);
    assert.deepEqual(reports.map((r) => r.step), ['after', 'first']);
    for (const r of reports) {
      assert.equal(r.origin, 'null', 'the probe runs with an origin of its own');
      assert.equal(r.bridge, 'undefined');
      assert.equal(r.handler, 'undefined');
      assert.doesNotMatch(r.sent, /answered 200/);
    }
    // Three commands reached the host (first, the one in flight during the navigation, after) and all
    // three were refused; none of their links was opened.
    await waitUntil(() => refusals(host) - refusedBefore >= 3, { what: 'three refusals' });
    assert.deepEqual(await openedBeforeMarker(host, 'https://example.com/marker-3', opened), []);
  });
});
