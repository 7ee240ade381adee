// The serving rules (fallbacks, query and fragment, percent-decoding, content types, policy only on HTML)
// checked on a fixture bundle through both real servers: zelvo-asset-server over HTTP, and the desktop
// host's own scheme handler as seen by fetch() inside its page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { join } from 'node:path';
import { Host, binDir } from './harness.mjs';

const cases = [
  // path, served text (a fragment of the body), content type, has policy
  ['/', '<div id="root">', 'text/html', true],
  ['/index.html?lang=ja#top', '<div id="root">', 'text/html', true],
  ['/privacy', 'privacy', 'text/html', true],
  ['/privacy/', 'privacy', 'text/html', true],
  ['/docs', 'docs', 'text/html', true],
  ['/m/abc', '<div id="root">', 'text/html', true],
  ['/assets/missing.js', '<div id="root">', 'text/html', true],
  ['/assets/app.js', "console.log('app');", 'text/javascript', false],
  ['/with%20space.txt', 'hello from a file with a space', 'text/plain', false],
  ['/logo.svg', '<svg', 'image/svg+xml', false],
  ['/data/table.json', 'JR Yamanote', 'application/json', false],
  ['/notes.weird', 'just some words', 'text/html', false],
  ['/_headers', 'X-Frame-Options', 'application/octet-stream', false],
];

const styleNonce = (csp) => /style-src [^;]*'nonce-([^']+)'/.exec(csp ?? '')?.[1];

function check(name, results) {
  cases.forEach(([path, fragment, type, hasPolicy], i) => {
    const r = results[i];
    assert.equal(r.status, 200, `${name} ${path}`);
    assert.ok(r.body.includes(fragment), `${name} ${path}: body should contain ${fragment}`);
    assert.equal(r.type, type, `${name} ${path}`);
    assert.equal(r.csp !== null, hasPolicy, `${name} ${path}: policy header`);
  });
  // Each load of the start page has its own style nonce, the same one in page and header.
  const [a, b] = results.slice(0, 2);
  assert.ok(styleNonce(a.csp));
  assert.notEqual(styleNonce(a.csp), styleNonce(b.csp));
  assert.ok(a.body.includes(`nonce="${styleNonce(a.csp)}"`));
  assert.match(a.csp, /script-src 'self' blob: 'unsafe-inline' 'wasm-unsafe-eval' 'sha256-I\/Q4LbA3hts2YwmzIF7KwavHw\/Z1rE6vPdyBJ4CAcDo=' 'sha256-unEb[^ ]+ 'sha256-Y6ks/);
}

let server;
let host;
before(async () => {
  server = spawn(join(binDir, 'zelvo-fixture-asset-server'), [], { stdio: ['ignore', 'pipe', 'inherit'] });
  server.base = await new Promise((resolve) => createInterface({ input: server.stdout }).once('line', resolve));
  host = new Host({ binary: 'zelvo-fixture-host' });
  await host.ready();
});
after(async () => {
  server.kill();
  await host.stop();
  host.cleanup();
});

test('zelvo-asset-server', async () => {
  const results = [];
  for (const [path] of cases) {
    const r = await fetch(new URL(path, server.base));
    results.push({ status: r.status, type: r.headers.get('content-type'), csp: r.headers.get('content-security-policy'), body: await r.text() });
  }
  check('asset server', results);
});

test('the desktop host', async () => {
  const results = await host.eval(`const out = [];
    for (const path of ${JSON.stringify(cases.map((c) => c[0]))}) {
      const r = await fetch(path);
      out.push({ status: r.status, type: r.headers.get('content-type'), csp: r.headers.get('content-security-policy'), body: await r.text() });
    }
    return out;`);
  check('host', results);
});
