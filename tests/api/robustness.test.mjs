// Bad input gets a clear 4xx and the process keeps serving.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import net from 'node:net';
import { call, createWorld, startServer } from './harness.mjs';

let world, srv;
before(async () => { world = createWorld(); srv = await startServer(world, ['--max-body-bytes', '65536']); });
after(async () => { await srv?.stop(); world?.dispose(); });

// Sends raw bytes and returns the status line of the answer ('' when the server just closed).
function raw(bytes) {
  const { port } = new URL(srv.url);
  return new Promise((resolve) => {
    const sock = net.connect(Number(port), '127.0.0.1');
    let data = '';
    sock.on('data', (d) => { data += d; });
    sock.on('error', () => resolve(data.split('\r\n')[0]));
    sock.on('close', () => resolve(data.split('\r\n')[0]));
    sock.setTimeout(3000, () => sock.destroy());
    sock.end(bytes);
  });
}

test('malformed JSON, wrong types, unknown paths and methods get 4xx answers with a code', async () => {
  const cases = [
    ['POST', '/api/auth/login', '{"email":', 400, 'INVALID_JSON'],
    ['POST', '/api/auth/login', '[1,2,3]', 400, 'INVALID_JSON'],
    ['POST', '/api/auth/login', '"just a string"', 400, 'INVALID_JSON'],
    ['POST', '/api/auth/login', { email: 42, password: ['x'] }, 400, 'VALIDATION_ERROR'],
    ['POST', '/api/auth/register', { email: { nested: true } }, 400, 'VALIDATION_ERROR'],
    ['POST', '/api/auth/send-otp', { email: null }, 400, 'INVALID_EMAIL'],
    ['POST', '/api/auth/verify-otp', { email: 'a@example.com', code: 123456 }, 400, 'VALIDATION_ERROR'],
    ['POST', '/api/auth/refresh', { refreshToken: 7 }, 401, 'INVALID_REFRESH_TOKEN'],
    ['GET', '/api/no/such/thing', undefined, 404, 'NOT_FOUND'],
    ['GET', '/api/auth/login', undefined, 405, 'METHOD_NOT_ALLOWED'],
    ['PUT', '/api/content', '{}', 405, 'METHOD_NOT_ALLOWED'],
  ];
  for (const [method, path, body, status, code] of cases) {
    const r = await call(srv.url, method, path, body);
    assert.equal(r.status, status, `${method} ${path} ${JSON.stringify(body)}: ${r.text}`);
    assert.equal(r.json.code, code, `${method} ${path}`);
    assert.equal(typeof r.json.error, 'string');
  }
  const r405 = await call(srv.url, 'GET', '/api/auth/login');
  assert.equal(r405.headers.get('allow'), 'POST');
});

test('an oversized body answers 413 and the server keeps serving', async () => {
  const big = JSON.stringify({ email: 'a@example.com', password: 'x'.repeat(70000) });
  const r = await call(srv.url, 'POST', '/api/auth/login', big, { Origin: 'zelvo-app://localhost' });
  assert.equal(r.status, 413);
  assert.equal(r.json.code, 'PAYLOAD_TOO_LARGE');
  assert.equal(r.headers.get('access-control-allow-origin'), 'zelvo-app://localhost', 'the app can read the 413');
  assert.equal((await call(srv.url, 'GET', '/api/content')).status, 200);
});

test('garbage on the wire never brings the server down', async () => {
  const inputs = [
    'GARBAGE\r\n\r\n',
    'GET /api/content HTTP/9.9\r\n\r\n',
    `GET /${'a'.repeat(20000)} HTTP/1.1\r\nHost: x\r\n\r\n`,
    `GET /api/content HTTP/1.1\r\nHost: x\r\nX-Big: ${'b'.repeat(20000)}\r\n\r\n`,
    'POST /api/auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\nhello',
    'POST /api/auth/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n',
    'GET http://example.com/api/content HTTP/1.1\r\nHost: x\r\n\r\n',
    'GET /api/%zz HTTP/1.1\r\nHost: x\r\n\r\n',
    'GET /api/%00 HTTP/1.1\r\nHost: x\r\n\r\n',
    '\x00\x01\x02\xff\xfe',
  ];
  for (const input of inputs) {
    const status = await raw(input);
    assert.ok(status === '' || /^HTTP\/1\.[01] 4\d\d/.test(status), `${JSON.stringify(input.slice(0, 40))} -> ${status}`);
  }
  // A half-sent request followed by a disconnect, and keep-alive with two requests on one connection.
  await raw('POST /api/auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{"em');
  const two = await new Promise((resolve) => {
    const sock = net.connect(Number(new URL(srv.url).port), '127.0.0.1');
    let data = '';
    sock.on('data', (d) => { data += d; if ((data.match(/HTTP\/1\.1 200/g) || []).length === 2) { sock.destroy(); resolve(data); } });
    sock.write('GET /api/content HTTP/1.1\r\nHost: x\r\n\r\nGET /api/app-config HTTP/1.1\r\nHost: x\r\n\r\n');
    setTimeout(() => { sock.destroy(); resolve(data); }, 3000);
  });
  assert.equal((two.match(/HTTP\/1\.1 200/g) || []).length, 2);
  assert.equal((await call(srv.url, 'GET', '/api/content')).status, 200);
  assert.equal(srv.child.exitCode, null);
});
