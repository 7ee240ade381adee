// zelvo-asset-server: the asset store over loopback HTTP through the host's own serving code.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { createInterface } from 'node:readline';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { binDir, buildDir } from './harness.mjs';

const server = join(binDir, 'zelvo-asset-server');
let proc;
let base;

before(async () => {
  proc = spawn(server, [], { stdio: ['ignore', 'pipe', 'inherit'] });
  base = await new Promise((resolve, reject) => {
    createInterface({ input: proc.stdout }).once('line', resolve);
    proc.once('exit', (code) => reject(new Error(`asset server exited with ${code}`)));
  });
});
after(() => proc.kill());

const get = async (path) => {
  const r = await fetch(new URL(path, base));
  return { status: r.status, type: r.headers.get('content-type'), csp: r.headers.get('content-security-policy'),
    acao: r.headers.get('access-control-allow-origin'), body: await r.text() };
};
const styleNonce = (csp) => /style-src [^;]*'nonce-([^']+)'/.exec(csp)?.[1];
const withoutNonces = (html) => html.replace(/nonce="[^"]*"/g, '');

test('prints its address first', () => {
  assert.match(base, /^http:\/\/127\.0\.0\.1:\d+\/$/);
});

test('"/" serves the start page with a new style nonce on every load', async () => {
  const a = await get('/');
  const b = await get('/');
  assert.equal(a.status, 200);
  assert.equal(a.type, 'text/html');
  assert.equal(a.acao, base.slice(0, -1));
  assert.ok(styleNonce(a.csp) && styleNonce(b.csp));
  assert.notEqual(styleNonce(a.csp), styleNonce(b.csp));
  assert.ok(a.body.includes(`nonce="${styleNonce(a.csp)}"`));
  assert.match(a.csp, /^default-src 'self' [^;]*; script-src 'self' blob: 'unsafe-inline' 'wasm-unsafe-eval' 'sha256-/);
  assert.equal(withoutNonces((await get('/index.html?lang=ja#top')).body), withoutNonces(a.body));
  const missing = await get('/assets/missing.js');
  assert.equal(missing.type, 'text/html');
  assert.equal(withoutNonces(missing.body), withoutNonces(a.body));
});

test('/privacy and /privacy/ serve /privacy.html', async () => {
  const page = await get('/privacy.html');
  for (const path of ['/privacy', '/privacy/']) {
    const r = await get(path);
    assert.equal(r.type, 'text/html');
    assert.equal(withoutNonces(r.body), withoutNonces(page.body), path);
  }
});

test('non-HTML files carry their type and no policy', async () => {
  const bundle = join(buildDir, 'bundle');
  const script = readdirSync(join(bundle, 'assets')).find((f) => f.endsWith('.js'));
  const js = await get(`/assets/${script}`);
  assert.equal(js.type, 'text/javascript');
  assert.equal(js.csp, null);
  assert.equal(js.body, readFileSync(join(bundle, 'assets', script), 'utf8'));
  // Whatever .svg and .json files the bundle has (data tables, icons) are typed by extension.
  const walk = (dir) => readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? walk(join(dir, e.name)) : [join(dir, e.name).slice(bundle.length)]);
  const files = walk(bundle);
  for (const [ext, type] of [['.svg', 'image/svg+xml'], ['.json', 'application/json']]) {
    const file = files.find((f) => f.endsWith(ext));
    if (!file) continue;
    const r = await get(file.split('/').map(encodeURIComponent).join('/'));
    assert.equal(r.type, type, file);
    assert.equal(r.csp, null, file);
  }
});

test('refuses what it does not serve', async () => {
  const r = await fetch(new URL('/', base), { method: 'POST', body: 'x' });
  assert.equal(r.status, 405);
  const bad = spawnSync(server, ['--port', 'eighty'], { encoding: 'utf8' });
  assert.equal(bad.status, 2);
  assert.match(bad.stderr, /usage: zelvo-asset-server \[--port N\]/);
});

test('listens on the port it is given', async () => {
  const port = Number(new URL(base).port) + 1;
  const other = spawn(server, ['--port', String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
  try {
    const line = await new Promise((resolve) => createInterface({ input: other.stdout }).once('line', resolve));
    assert.equal(line, `http://127.0.0.1:${port}/`);
    assert.equal((await fetch(line)).status, 200);
  } finally {
    other.kill();
  }
});
