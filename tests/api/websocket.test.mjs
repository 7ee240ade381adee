// The WebSocket endpoint "/ws/calls": who may open it, the greeting and heartbeat, and that a misbehaving
// socket never takes the HTTP side down. A tiny client over node:http keeps the test free of flags.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { call, createWorld, registerDriver, startServer, uniqueEmail } from './harness.mjs';
import { openSocket } from './ws-client.mjs';

let world, srv, driver;
before(async () => {
  world = createWorld();
  srv = await startServer(world);
  driver = await registerDriver(srv, world, uniqueEmail('ws'));
});
after(async () => { await srv?.stop(); world?.dispose(); });

const connect = (options = {}) => openSocket({ base: srv.url, ...options });

test('a signed-in client is greeted, answered on ping, and told what is not supported', async () => {
  const ws = await connect({ token: driver.accessToken, origin: 'zelvo-app://localhost' });
  assert.equal(ws.status, 101);
  // Only our protocol is echoed: the token offered as a subprotocol must never come back in a header.
  assert.equal(ws.headers['sec-websocket-protocol'], 'zelvo.v1');
  const hello = (await ws.next()).message;
  assert.equal(hello.type, 'hello');
  assert.equal(hello.userId, driver.user.id);
  assert.ok(Math.abs(Date.parse(hello.serverTime) - Date.now()) < 60_000);

  const exchanges = [
    [{ type: 'ping', ts: Date.now() }, { type: 'pong' }],
    [{ type: 'call:invite', to: 'someone' }, { type: 'error', code: 'UNSUPPORTED' }],
    ['not json', { type: 'error', code: 'BAD_MESSAGE' }],
    [[1, 2], { type: 'error', code: 'BAD_MESSAGE' }],
  ];
  for (const [sent, expected] of exchanges) {
    ws.send(sent);
    const { message } = await ws.next();
    for (const [k, v] of Object.entries(expected)) assert.equal(message[k], v, `${JSON.stringify(sent)} -> ${k}`);
  }
  ws.close();
  assert.deepEqual(await ws.next(), { close: 1000 });
});

test('upgrades without our protocol, a valid token or an allowed origin are refused before opening', async () => {
  const cases = [
    ['no token', {}, 401, 'AUTH_REQUIRED'],
    ['forged token', { token: 'eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJ4In0.c2lnbmF0dXJl' }, 401, 'INVALID_TOKEN'],
    ['development placeholder', { token: 'local-token-123' }, 401, 'INVALID_TOKEN'],
    ['token without zelvo.v1', { protocols: [`bearer.${driver.accessToken}`] }, 400, 'SUBPROTOCOL_REQUIRED'],
    ['other subprotocol', { protocols: ['chat', `bearer.${driver.accessToken}`] }, 400, 'SUBPROTOCOL_REQUIRED'],
    ['foreign origin', { token: driver.accessToken, origin: 'https://evil.example' }, 403, 'ORIGIN_NOT_ALLOWED'],
    ['unknown socket path', { token: driver.accessToken, path: '/ws/nothing' }, 404, 'NOT_FOUND'],
  ];
  for (const [name, options, status, code] of cases) {
    const r = await connect(options);
    assert.equal(r.status, status, name);
    assert.equal(r.json?.code, code, name);
  }
  const plain = await call(srv.url, 'GET', '/ws/calls');
  assert.equal(plain.status, 426);
  assert.equal(plain.headers.get('upgrade'), 'websocket');
});

test('a signed-out session can no longer open the socket', async () => {
  const other = await registerDriver(srv, world, uniqueEmail('wsout'));
  const out = await call(srv.url, 'POST', '/api/auth/logout', { refreshToken: other.refreshToken });
  assert.ok(out.status < 300);
  const r = await connect({ token: other.accessToken });
  assert.equal(r.status, 401);
});

test('an oversized message closes that socket with 1009 and the server keeps serving', async () => {
  const ws = await connect({ token: driver.accessToken });
  assert.equal((await ws.next()).message.type, 'hello');
  ws.send(JSON.stringify({ type: 'ping', pad: 'x'.repeat(100 * 1024) }));
  assert.deepEqual(await ws.next(), { close: 1009 });

  const content = await call(srv.url, 'GET', '/api/content');
  assert.equal(content.status, 200);
  const again = await connect({ token: driver.accessToken });
  assert.equal((await again.next()).message.type, 'hello');
  again.send({ type: 'ping' });
  assert.equal((await again.next()).message.type, 'pong');
  again.close();
});

test('with a certificate configured the same socket runs over TLS (wss)', async () => {
  const cert = path.join(world.dataDir, 'tls-cert.pem'), key = path.join(world.dataDir, 'tls-key.pem');
  execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes', '-days', '1',
    '-subj', '/CN=127.0.0.1', '-keyout', key, '-out', cert], { stdio: 'ignore' });
  const tls = await startServer(world, ['--tls-cert', cert, '--tls-key', key]);
  try {
    assert.match(tls.url, /^https:/);
    const ws = await connect({ token: driver.accessToken, base: tls.url });
    assert.equal(ws.status, 101);
    assert.equal((await ws.next()).message.type, 'hello');
    ws.send({ type: 'ping' });
    assert.equal((await ws.next()).message.type, 'pong');
    ws.close();
    assert.deepEqual(await ws.next(), { close: 1000 });
  } finally {
    await tls.stop();
  }
});
