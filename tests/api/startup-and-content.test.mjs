// A new user's first start, remote content, CORS and the update feed.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync, utimesSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { call, createWorld, dbKind, launch, startServer } from './harness.mjs';

test('with no flags the server sets itself up and answers /api/content with every flag on', async () => {
  const home = mkdtempSync(path.join(tmpdir(), 'zelvo-home-'));
  // No flags: only the environment a user's shell has (HOME), plus a free port so parallel runs never clash
  // and, for the PostgreSQL run, the database URL.
  const world = dbKind === 'postgres' ? createWorld() : null;
  const env = { HOME: home, XDG_DATA_HOME: '', ZELVO_LISTEN: '127.0.0.1:0', ZELVO_ACCESS_LOG: 'off' };
  if (world) env.ZELVO_DATABASE_URL = world.databaseUrl;
  const srv = await launch([], { env });
  try {
    assert.match(srv.stdout(), /^listening on http:\/\/127\.0\.0\.1:\d+\n$/);
    const dataDir = path.join(home, '.local/share/zelvo');
    if (dbKind === 'sqlite') assert.ok(existsSync(path.join(dataDir, 'zelvo.db')));
    const key = statSync(path.join(dataDir, 'signing.key'));
    assert.equal(key.mode & 0o777, 0o600);
    assert.ok(readFileSync(path.join(dataDir, 'signing.key'), 'utf8').trim().length >= 64);

    const res = await call(srv.url, 'GET', '/api/content', undefined, { Accept: 'application/json' });
    assert.equal(res.status, 200);
    assert.deepEqual(res.json.flags, {
      jobs: true, academy: true, map: true, aiChat: true, voiceAI: true, referral: true, music: true, maintenance: false,
    });
    assert.equal(res.json.content.announcement.enabled, false);
    assert.equal(typeof res.json.appConfig.version, 'string');
  } finally {
    await srv.stop();
    world?.dispose();
    rmSync(home, { recursive: true, force: true });
  }
});

test('a second start on the same data directory keeps the signing secret, so tokens stay valid', async () => {
  const world = createWorld();
  try {
    const first = await startServer(world);
    await first.stop();
    const secret = readFileSync(path.join(world.dataDir, 'signing.key'), 'utf8');
    const second = await startServer(world);
    await second.stop();
    assert.equal(readFileSync(path.join(world.dataDir, 'signing.key'), 'utf8'), secret);
  } finally {
    world.dispose();
  }
});

let world, srv;
before(async () => { world = createWorld(); srv = await startServer(world); });
after(async () => { await srv?.stop(); world?.dispose(); });

test('the content file is operator-editable and read without a restart', async () => {
  const file = path.join(world.dataDir, 'config.json');
  const config = JSON.parse(readFileSync(file, 'utf8'));
  config.flags = { jobs: false, map: 'no', maintenance: true };
  config.announcement = { enabled: true, text: { ja: 'メンテナンスのお知らせ', en: 'Maintenance notice' }, link: 'https://example.com' };
  config.appConfig.minSupported = '1.2.0';
  writeFileSync(file, JSON.stringify(config));
  const later = new Date(Date.now() + 5000);
  utimesSync(file, later, later);
  await new Promise((r) => setTimeout(r, 1100));
  const res = await call(srv.url, 'GET', '/api/content');
  // Only an explicit false turns a flag off; "no" is not false.
  assert.equal(res.json.flags.jobs, false);
  assert.equal(res.json.flags.map, true);
  assert.equal(res.json.flags.academy, true);
  assert.equal(res.json.flags.maintenance, true);
  assert.equal(res.json.content.announcement.text.ja, 'メンテナンスのお知らせ');
  const cfg = await call(srv.url, 'GET', '/api/app-config');
  assert.equal(cfg.status, 200);
  assert.equal(cfg.json.minSupported, '1.2.0');
  assert.match(cfg.headers.get('cache-control'), /no-store/);
  assert.deepEqual(Object.keys(cfg.json.platforms).sort(), ['android', 'desktop', 'ios', 'linux', 'macos', 'web', 'windows']);

  // Maintenance pauses registration.
  const reg = await call(srv.url, 'POST', '/api/auth/register', { email: 'x@example.com' });
  assert.equal(reg.status, 503);
  assert.equal(reg.json.code, 'MAINTENANCE_MODE');

  // A broken edit keeps the last good version.
  writeFileSync(file, '{ not json');
  const evenLater = new Date(Date.now() + 10000);
  utimesSync(file, evenLater, evenLater);
  await new Promise((r) => setTimeout(r, 1100));
  const kept = await call(srv.url, 'GET', '/api/content');
  assert.equal(kept.status, 200);
  assert.equal(kept.json.flags.jobs, false);
  writeFileSync(file, JSON.stringify({}));
  const reset = new Date(Date.now() + 15000);
  utimesSync(file, reset, reset);
  await new Promise((r) => setTimeout(r, 1100));
});

test('CORS: app origins get preflight and exposed headers, other origins get nothing', async () => {
  const pre = await fetch(`${srv.url}/api/auth/me`, {
    method: 'OPTIONS',
    headers: { Origin: 'zelvo-app://localhost', 'Access-Control-Request-Method': 'PATCH', 'Access-Control-Request-Headers': 'authorization, content-type, x-zelvo-device-id, x-zelvo-session-id' },
  });
  assert.equal(pre.status, 204);
  assert.equal(pre.headers.get('access-control-allow-origin'), 'zelvo-app://localhost');
  for (const m of ['GET', 'POST', 'PUT', 'PATCH', 'DELETE']) assert.match(pre.headers.get('access-control-allow-methods'), new RegExp(m));
  for (const h of ['Authorization', 'Content-Type', 'X-Zelvo-Device-Id', 'X-Zelvo-Platform', 'X-Zelvo-App-Version', 'X-Zelvo-Session-Id', 'X-Original-Filename'])
    assert.match(pre.headers.get('access-control-allow-headers'), new RegExp(h));

  const get = await fetch(`${srv.url}/api/content`, { headers: { Origin: 'http://localhost:5173' } });
  assert.equal(get.headers.get('access-control-allow-origin'), 'http://localhost:5173');
  assert.match(get.headers.get('access-control-expose-headers'), /Retry-After.*RateLimit-Reset.*X-RateLimit-Reset.*x-zelvo-voice-provider.*x-zelvo-voice-name/);

  const evil = await fetch(`${srv.url}/api/content`, { headers: { Origin: 'https://evil.example' } });
  assert.equal(evil.headers.get('access-control-allow-origin'), null);
  const evilPre = await fetch(`${srv.url}/api/auth/me`, { method: 'OPTIONS', headers: { Origin: 'https://evil.example', 'Access-Control-Request-Method': 'PATCH' } });
  assert.equal(evilPre.headers.get('access-control-allow-methods'), null);
});

test('update feed: 204 without a newer release, the matching manifest otherwise', async () => {
  const releases = path.join(world.dataDir, 'releases');
  const feed = (v) => call(srv.url, 'GET', `/api/desktop-updates/windows/x86_64/${v}`, undefined, { Accept: 'application/json' });
  assert.equal((await feed('1.3.0')).status, 204);
  assert.equal((await call(srv.url, 'GET', '/downloads/latest.json')).status, 204);

  mkdirSync(releases, { recursive: true });
  const manifest = {
    version: '1.4.0', notes: 'Faster start', pub_date: '2026-12-01T00:00:00Z',
    platforms: {
      'windows-x86_64-nsis': { url: 'https://downloads.example/zelvo-1.4.0-setup.exe', signature: 'c2ln' },
      'linux-x86_64-deb': { url: 'https://downloads.example/zelvo_1.4.0_amd64.deb', signature: 'c2ln' },
    },
  };
  writeFileSync(path.join(releases, 'latest.json'), JSON.stringify(manifest));
  const newer = await feed('1.3.0');
  assert.equal(newer.status, 200);
  assert.equal(newer.json.version, '1.4.0');
  assert.deepEqual(Object.keys(newer.json.platforms), ['windows-x86_64-nsis']);
  assert.equal((await feed('1.4.0')).status, 204);
  assert.equal((await feed('v1.4.0-beta')).status, 204);
  assert.equal((await call(srv.url, 'GET', '/api/desktop-updates/macos/aarch64/1.0.0')).status, 204);
  const latest = await call(srv.url, 'GET', '/downloads/latest.json');
  assert.equal(latest.status, 200);
  assert.deepEqual(latest.json, manifest);
});

test('published packages download by name; other names and paths are refused', async () => {
  const packages = path.join(world.dataDir, 'releases', 'packages');
  mkdirSync(packages, { recursive: true });
  writeFileSync(path.join(packages, 'zelvo-1.4.0-setup.exe'), 'MZ package bytes');
  writeFileSync(path.join(world.dataDir, 'secret.txt'), 'not for download');
  const ok = await fetch(`${srv.url}/downloads/packages/zelvo-1.4.0-setup.exe`);
  assert.equal(ok.status, 200);
  assert.equal(ok.headers.get('content-type'), 'application/octet-stream');
  assert.equal(await ok.text(), 'MZ package bytes');
  for (const name of ['missing.exe', '..%2Fsecret.txt', '..%2F..%2Fsecret.txt', '%2E%2E']) {
    assert.equal((await fetch(`${srv.url}/downloads/packages/${name}`)).status, 404, name);
  }
});
