// Self-update through the real host and the real backend: a release published with
// `zelvo-server publish-release`, signed by minisign with the build's development key, is found,
// downloaded, verified and installed over the running program; a package that fails any check
// leaves the program untouched.
// The host under test carries the fixture bundle, not the application: the application's update
// manager checks and downloads on its own timers, and a second client of the same feed would install
// whatever genuine release happened to be published while a test serves something else.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { createServer as createNetServer } from 'node:net';
import { chmodSync, copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const realBuild = process.env.ZELVO_BUILD_DIR ?? join(repo, 'build');
const devKey = join(realBuild, 'updater-dev-key');
const work = mkdtempSync(join(tmpdir(), 'zelvo-update-test-'));

// Installing replaces the running executable, so the host under test runs from a copy of its own.
const HOST = 'zelvo-fixture-host';
mkdirSync(join(work, 'bin'));
copyFileSync(join(realBuild, 'bin', HOST), join(work, 'bin', HOST));
chmodSync(join(work, 'bin', HOST), 0o755);
process.env.ZELVO_BUILD_DIR = work;
const { Host, waitUntil } = await import('./harness.mjs');

const program = join(work, 'bin', HOST);
const releaseDir = join(work, 'server', 'releases');
const UPDATE_PORT = 8787; // the update server origin compiled into development builds

function portIsFree(port) {
  return new Promise((ok) => {
    const probe = createNetServer().once('error', () => ok(false));
    probe.listen(port, '127.0.0.1', () => probe.close(() => ok(true)));
  });
}

const skip = !existsSync(join(devKey, 'zelvo-dev.key'))
  ? 'the build uses a release signing key'
  : !(await portIsFree(UPDATE_PORT))
    ? `port ${UPDATE_PORT} is in use`
    : false;

let server;
let serverLog = '';
let packages;
let packageBase;
let host;

// Packages are served by the test itself, so a test can hand out other bytes than were signed.
const served = new Map();

function sign(file, comment, key = join(devKey, 'zelvo-dev.key')) {
  execFileSync('minisign', ['-S', '-s', key, '-m', file, '-t', comment], { stdio: 'ignore' });
}

function publish(file, extra = []) {
  execFileSync(join(realBuild, 'bin', 'zelvo-server'), [
    'publish-release', '--data-dir', join(work, 'server'), '--package', file, '--url', `${packageBase}/${file.split('/').pop()}`,
    '--target', 'linux', '--arch', 'x86_64', '--notes', 'Faster maps', ...extra,
  ], { stdio: 'pipe' });
}

async function checkAndInstall() {
  return host.eval(`
    const events = [];
    const offer = await window.__ZELVO_IPC__.invoke('plugin:updater|check', {});
    if (!offer) return { offer: null };
    const id = window.__ZELVO_IPC__.registerCallback((p) => events.push(p));
    try {
      await window.__ZELVO_IPC__.invoke('plugin:updater|download_and_install', { rid: offer.rid, onEvent: '__CHANNEL__:' + id });
      await new Promise((r) => setTimeout(r, 300));
      return { offer, events, ok: true };
    } catch (e) {
      return { offer, events, ok: false, error: String(e && e.message || e) };
    }`);
}

before(async () => {
  if (skip) return;
  mkdirSync(join(work, 'pkg'));
  packages = createServer((req, res) => {
    const body = served.get(req.url.slice(1));
    if (!body) return res.writeHead(404).end();
    res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': body.length }).end(body);
  });
  await new Promise((ok) => packages.listen(0, '127.0.0.1', ok));
  packageBase = `http://127.0.0.1:${packages.address().port}`;

  server = spawn(join(realBuild, 'bin', 'zelvo-server'), ['--listen', `127.0.0.1:${UPDATE_PORT}`, '--data-dir', join(work, 'server')], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  server.stdout.on('data', (d) => (serverLog += d));
  server.stderr.on('data', (d) => (serverLog += d));
  await waitUntil(() => serverLog.includes('listening on'), { what: 'zelvo-server to listen' });

  host = new Host({ binary: HOST });
  await host.ready();
});

after(async () => {
  await host?.stop();
  host?.cleanup();
  server?.kill('SIGTERM');
  packages?.close();
  rmSync(work, { recursive: true, force: true });
});

test('a published 1.4.0 is found, downloaded with progress, verified and installed', { skip }, async () => {
  const pkg = join(work, 'pkg', 'zelvo');
  copyFileSync(program, pkg);
  sign(pkg, 'timestamp:1\tfile:zelvo\tversion:1.4.0');
  publish(pkg, ['--public-key-file', join(devKey, 'zelvo-dev.pub')]);
  served.set('zelvo', readFileSync(pkg));
  const before = statSync(program).ino;

  const r = await checkAndInstall();
  assert.equal(r.offer.version, '1.4.0');
  assert.equal(r.offer.body, 'Faster maps');
  assert.equal(r.ok, true, r.error);
  const messages = r.events.filter((e) => 'message' in e).map((e) => e.message);
  assert.deepEqual(messages[0], { event: 'Started', data: { contentLength: readFileSync(pkg).length } });
  assert.deepEqual(messages.at(-1), { event: 'Finished' });
  assert.ok(messages.slice(1, -1).every((m) => m.event === 'Progress'));
  assert.equal(messages.slice(1, -1).reduce((n, m) => n + m.data.chunkLength, 0), readFileSync(pkg).length);
  assert.notEqual(statSync(program).ino, before, 'the program was replaced');
  assert.ok(readFileSync(program).equals(readFileSync(pkg)));
  // Installed and waiting for a restart: the same release is not offered (nor downloaded) again.
  assert.equal(await host.eval(`return await window.__ZELVO_IPC__.invoke('plugin:updater|check', {});`), null);
});

// 1.5.0: newer than anything an earlier test may have installed.
test('a package that fails any check leaves the program untouched', { skip }, async () => {
  const good = join(work, 'pkg', 'zelvo-1.5.0');
  copyFileSync(program, good);
  const otherKey = join(work, 'other');
  mkdirSync(otherKey, { recursive: true });
  execFileSync('minisign', ['-G', '-W', '-p', join(otherKey, 'k.pub'), '-s', join(otherKey, 'k.sec')], { stdio: 'ignore' });

  const cases = [
    {
      name: 'one byte changed',
      prepare() {
        sign(good, 'version:1.5.0');
        publish(good);
        const bytes = Buffer.from(readFileSync(good));
        bytes[1000] ^= 0xff;
        served.set('zelvo-1.5.0', bytes);
      },
      error: /does not match its content/,
    },
    {
      name: 'signed by another key',
      prepare() {
        sign(good, 'version:1.5.0', join(otherKey, 'k.sec'));
        publish(good);
        served.set('zelvo-1.5.0', readFileSync(good));
      },
      error: /not with the updater key/,
    },
    {
      name: 'trusted comment naming another version',
      prepare() {
        sign(good, 'version:1.3.9');
        publish(good);
        // The manifest says 1.5.0 while the signature vouches for 1.3.9.
        const file = join(releaseDir, 'linux-x86_64.json');
        const manifest = JSON.parse(readFileSync(file, 'utf8'));
        manifest.version = '1.5.0';
        writeFileSync(file, JSON.stringify(manifest));
        served.set('zelvo-1.5.0', readFileSync(good));
      },
      error: /signed as version 1\.3\.9/,
    },
  ];
  for (const c of cases) {
    c.prepare();
    const before = readFileSync(program);
    const inode = statSync(program).ino;
    const r = await checkAndInstall();
    assert.equal(r.ok, false, c.name);
    assert.match(r.error, c.error, c.name);
    assert.equal(statSync(program).ino, inode, `${c.name}: program untouched`);
    assert.ok(readFileSync(program).equals(before), `${c.name}: program untouched`);
  }
});

test('no newer release: the feed answers 204 and the second endpoint is not asked', { skip }, async () => {
  const pkg = join(work, 'pkg', 'zelvo-1.3.0');
  copyFileSync(program, pkg);
  sign(pkg, 'version:1.3.0');
  publish(pkg);
  const mark = serverLog.length;
  const r = await host.eval(`return await window.__ZELVO_IPC__.invoke('plugin:updater|check', {});`);
  assert.equal(r, null);
  await new Promise((ok) => setTimeout(ok, 200));
  const asked = serverLog.slice(mark);
  assert.match(asked, /GET \/api\/desktop-updates\/linux\/x86_64\/1\.3\.0 204/);
  assert.doesNotMatch(asked, /\/downloads\/latest\.json/);
});

// Runs last: the restart replaces the host under test with the installed program.
test('restart after an update starts the installed program, not the image that was running', { skip }, async () => {
  const marker = join(work, 'restarted');
  const pkg = join(work, 'pkg', 'zelvo-next');
  // Written whole under its final name, so the test never reads it half written.
  writeFileSync(pkg, `#!/bin/sh\necho "zelvo 1.6.0" > '${marker}.part' && mv '${marker}.part' '${marker}'\n`);
  sign(pkg, 'version:1.6.0');
  publish(pkg);
  served.set('zelvo-next', readFileSync(pkg));

  const r = await checkAndInstall();
  assert.equal(r.ok, true, r.error);
  // The host may be gone before its answer to this request is written; the marker tells.
  host.eval(`window.__ZELVO_IPC__.invoke('plugin:process|restart', {}); return true;`).catch(() => {});
  await waitUntil(() => existsSync(marker), { timeout: 15000, what: 'the installed program to start' });
  assert.equal(readFileSync(marker, 'utf8').trim(), 'zelvo 1.6.0');
});
