// The real host window: title, size, the start page served from the asset store under the app origin,
// the serving rules as the web view sees them, and what is on screen.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { Host, buildDir, waitUntil } from './harness.mjs';
import { decodePng } from './png.mjs';

let host;
before(async () => {
  host = new Host();
  await host.ready();
});
after(async () => {
  await host.stop();
  host.cleanup();
});

test('opens one window "Zelvo" of 1360x860 on the start page of the app origin', async () => {
  const w = await host.request('window');
  assert.equal(w.title, 'Zelvo');
  assert.deepEqual([w.width, w.height], [1360, 860]);
  assert.equal(w.uri, 'zelvo-app://localhost/index.html');
  const page = await host.eval(`return {
    lang: document.documentElement.lang,
    origin: location.origin,
    bridge: typeof window.__ZELVO_IPC__?.invoke,
    secure: window.isSecureContext,
  }`);
  assert.equal(page.lang, 'ja');
  assert.equal(page.bridge, 'function');
  assert.equal(page.secure, true);
});

// Fetches from inside the page go through the same scheme handler as the page's own loads.
async function fetchInPage(path) {
  return host.eval(`const r = await fetch(${JSON.stringify(path)});
    const body = await r.text();
    return { status: r.status, type: r.headers.get('content-type'), csp: r.headers.get('content-security-policy'),
             acao: r.headers.get('access-control-allow-origin'), body, url: r.url };`);
}

test('serves pages with the fallbacks, a fresh style nonce per load and policy only on HTML', async () => {
  const [a, b] = [await fetchInPage('/'), await fetchInPage('/')];
  assert.equal(a.status, 200);
  assert.equal(a.type, 'text/html');
  assert.equal(a.acao, 'zelvo-app://localhost');
  const nonce = (csp) => /style-src [^;]*'nonce-([^']+)'/.exec(csp)?.[1];
  assert.ok(nonce(a.csp), a.csp);
  assert.notEqual(nonce(a.csp), nonce(b.csp));
  assert.ok(!a.body.includes('__ZELVO_STYLE_NONCE__'));

  const withoutNonces = (html) => html.replace(/nonce="[^"]*"/g, '');
  const privacy = await fetchInPage('/privacy.html');
  const start = await fetchInPage('/index.html');
  if (existsSync(join(buildDir, 'bundle', 'privacy.html'))) {
    assert.notEqual(withoutNonces(privacy.body), withoutNonces(start.body));
  }
  for (const path of ['/privacy', '/privacy/']) {
    const r = await fetchInPage(path);
    assert.equal(r.type, 'text/html', path);
    assert.equal(withoutNonces(r.body), withoutNonces(privacy.body), path);
  }
  const missing = await fetchInPage('/assets/missing.js');
  assert.equal(missing.type, 'text/html');
  assert.match(missing.body, /<html/i);
  const withQuery = await fetchInPage('/index.html?lang=ja#top');
  assert.equal(withQuery.type, 'text/html');
  assert.ok(withQuery.csp);

  // A real script of the bundle: served as JavaScript, without a policy header.
  const script = readdirSync(join(buildDir, 'bundle', 'assets')).find((f) => f.endsWith('.js'));
  const js = await fetchInPage(`/assets/${script}`);
  assert.equal(js.type, 'text/javascript');
  assert.equal(js.csp, null);
  assert.equal(js.body, readFileSync(join(buildDir, 'bundle', 'assets', script), 'utf8'));
});

test('the start page shows the logo tile', async () => {
  const file = join(host.dirs.home, 'window.png');
  await host.request('snapshot', { path: file });
  const img = decodePng(readFileSync(file));
  // The tile is an 80x80 square on a blue-to-violet gradient; count its pixels near the top centre.
  let tile = 0;
  for (let y = 0; y < Math.min(img.height, 400); y++) {
    for (let x = Math.floor(img.width / 2) - 150; x < Math.floor(img.width / 2) + 150; x++) {
      const [r, g, b] = img.pixel(x, y);
      if (b > 170 && b - r > 60 && b - g > 60) tile++;
    }
  }
  assert.ok(tile > 2500, `expected the gradient logo tile on screen, found ${tile} tile-coloured pixels`);
});

// Release builds refuse a generated key and plain http updates at configure time; a development build
// runs with them but says so.
test('a development build warns at start-up about its development update settings', { skip: !existsSync(join(buildDir, 'updater-dev-key')) && 'release signing key' }, async () => {
  await waitUntil(() => host.stderr.includes('update servers on loopback'), { what: 'the start-up warnings' });
  assert.match(host.stderr, /\[zelvo warn\] development build: update packages are checked against this build's development key/);
  assert.match(host.stderr, /\[zelvo warn\] development build: update servers on loopback are accepted over plain http/);
});

test('closing the main window ends the process', async () => {
  await host.request('close');
  const exit = await waitUntil(() => host.exited, { what: 'the host to exit' });
  assert.deepEqual(exit, { code: 0, signal: null });
});
