// Accounts under attack: bodies nested deep enough to exhaust a stack, profile saves racing a password
// reset or an operator's decision, names cut inside a character, parallel code requests, lockout from
// another address, account probing through reset and registration, and sign-out with only the access
// token.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { promisify } from 'node:util';
import {
  bearer, call, commonArgs, createWorld, device, operator, readCode, registerDriver, serverBinary, startServer,
  uniqueEmail, verifyEmail,
} from './harness.mjs';

const run = promisify(execFile);
// Rounds of each race; the default keeps the suite quick, a higher value makes a local stress run.
const RACE_ROUNDS = Number(process.env.ZELVO_RACE_ROUNDS || 6);

let world, srv, limitedWorld, limited;
before(async () => {
  world = createWorld();
  // Rate limits off for the races and the probes, which sign in many times from one address.
  srv = await startServer(world, ['--no-rate-limits']);
  limitedWorld = createWorld();
  limited = await startServer(limitedWorld);
});
after(async () => {
  await srv?.stop();
  await limited?.stop();
  world?.dispose();
  limitedWorld?.dispose();
});

const login = (base, email, password) => call(base, 'POST', '/api/auth/login', { email, password, ...device() });

async function createAccount(w, role, password, extra = []) {
  const email = uniqueEmail(role);
  operator(w, 'create-account', ['--email', email, '--password', password, '--role', role, ...extra]);
  return email;
}

async function signedIn(base, w, role, password = 'hardening pass 1') {
  const email = await createAccount(w, role, password);
  const res = await login(base, email, password);
  assert.equal(res.status, 200, res.text);
  return { email, password, ...res.json, auth: bearer(res.json.token) };
}

// The same request as `call`, sent from a chosen loopback address (the server sees it as the client).
function callFrom(localAddress, base, method, urlPath, body) {
  const payload = JSON.stringify(body);
  return new Promise((resolve, reject) => {
    const req = http.request(new URL(urlPath, base), {
      method, localAddress, headers: { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(payload) },
    }, (res) => {
      let text = '';
      res.setEncoding('utf8');
      res.on('data', (d) => { text += d; });
      res.on('end', () => resolve({ status: res.statusCode, json: text ? JSON.parse(text) : null }));
    });
    req.on('error', reject);
    req.end(payload);
  });
}

test('a megabyte of nested arrays gets 400 on every JSON route, signed in or not, and the server keeps serving', async () => {
  const company = await signedIn(srv.url, world, 'company');
  const driver = await signedIn(srv.url, world, 'driver');
  const job = await call(srv.url, 'POST', '/api/jobs', {
    title: '大型ドライバー', company: 'さくら運輸', salary: '月給30万円', licenses: ['lic_oogata'],
    location: { prefecture: '東京都', city: '江東区', lat: 35.6459, lng: 139.8268 },
  }, company.auth);
  assert.equal(job.status, 201, job.text);
  const jobId = job.json.job.id;
  const applied = await call(srv.url, 'POST', '/api/applications', { type: 'job', targetId: jobId, applicantData: {} }, driver.auth);
  assert.equal(applied.status, 201, applied.text);

  // The fields the handlers copy (consents at registration, hobbies in a profile), each ~0.5 MB deep.
  const deep = (n) => '['.repeat(n) + ']'.repeat(n);
  const body = `{"email":"deep@example.com","consents":${deep(250_000)},"hobbies":${deep(250_000)}}`;
  assert.ok(body.length > 1_000_000);

  const routes = [
    ['POST', '/api/auth/login'], ['POST', '/api/auth/register'], ['POST', '/api/auth/send-otp'],
    ['POST', '/api/auth/verify-otp'], ['POST', '/api/auth/check-email'], ['POST', '/api/auth/reset-password'],
    ['POST', '/api/auth/refresh'], ['POST', '/api/auth/logout'], ['PATCH', '/api/auth/me'],
    ['POST', '/api/auth/me/license'], ['POST', '/api/auth/me/delete-request'], ['POST', '/api/auth/notify-company'],
    ['POST', '/api/jobs'], ['PUT', `/api/jobs/${jobId}`], ['POST', '/api/schools'],
    ['POST', '/api/applications'], ['PATCH', `/api/applications/${applied.json.application.id}`],
    ['POST', '/api/reports'], ['POST', '/api/blocks'], ['POST', '/api/ai/translate-listing'],
  ];
  for (const [method, route] of routes) {
    for (const who of [null, driver, company]) {
      const res = await call(srv.url, method, route, body, who ? who.auth : {});
      // A guest on a signed-in route, a role the route is not for, or a listing over its size limit is
      // refused before the body is parsed.
      const allowed = who ? [400, 403, 413] : [400, 401];
      assert.ok(allowed.includes(res.status), `${method} ${route} as ${who ? 'signed in' : 'guest'}: ${res.status} ${res.text.slice(0, 200)}`);
    }
  }
  // Still serving, and the caller's own session still works.
  assert.equal((await call(srv.url, 'GET', '/api/content')).status, 200);
  assert.equal((await call(srv.url, 'GET', '/api/auth/me', undefined, driver.auth)).status, 200);
  assert.equal((await login(srv.url, driver.email, driver.password)).status, 200);
});

// Keeps PATCHing the profile under `auth` until `done()`; each save names only profile fields.
function profileSaves(auth, done) {
  let n = 0;
  const loop = async () => {
    while (!done()) {
      await call(srv.url, 'PATCH', '/api/auth/me', { profileData: { selfPR: `save ${n++}` } }, auth);
    }
  };
  return Promise.all([loop(), loop(), loop(), loop(), loop(), loop()]);
}

test('a password reset always wins over profile saves running under an old session', async () => {
  for (let round = 0; round < RACE_ROUNDS; round++) {
    const driver = await signedIn(srv.url, world, 'driver', 'the old password');
    const sent = await call(srv.url, 'POST', '/api/auth/send-otp', { email: driver.email });
    assert.equal(sent.status, 200, sent.text);
    const code = readCode(world.outbox, driver.email);
    let finished = false;
    const saves = profileSaves(driver.auth, () => finished);
    const reset = await call(srv.url, 'POST', '/api/auth/reset-password', {
      email: driver.email, otpCode: code, session_id: sent.json.session_id, newPassword: 'the new password',
    });
    // Saves authenticated before the reset may still be in flight: they all land before the checks.
    finished = true;
    await saves;
    assert.equal(reset.status, 200, reset.text);
    assert.equal((await login(srv.url, driver.email, 'the new password')).status, 200, `round ${round}: new password refused`);
    assert.equal((await login(srv.url, driver.email, 'the old password')).status, 401, `round ${round}: old password accepted`);
  }
});

test("an operator's rejection always wins over profile saves running at the same time", async () => {
  for (let round = 0; round < RACE_ROUNDS; round++) {
    const company = await signedIn(srv.url, world, 'company');
    const filled = await call(srv.url, 'PATCH', '/api/auth/me', {
      companyName: 'さくら運輸', profileData: { corporateNumber: '7000012050002', companyAddress: '東京都江東区', companyPhone: '0300000000' },
    }, company.auth);
    assert.equal(filled.status, 200, filled.text);
    assert.equal((await call(srv.url, 'POST', '/api/auth/me/verification', {}, company.auth)).json.verification.status, 'pending');
    let finished = false;
    const saves = profileSaves(company.auth, () => finished);
    await run(serverBinary, ['verify', ...commonArgs(world), '--email', company.email, '--reject']);
    await call(srv.url, 'PATCH', '/api/auth/me', { companyDescription: 'after' }, company.auth);
    finished = true;
    await saves;
    const me = await call(srv.url, 'GET', '/api/auth/me', undefined, company.auth);
    assert.equal(me.json.user.verification.status, 'rejected', `round ${round}`);
    assert.equal(me.json.user.profileData.isContractVerified, false, `round ${round}`);
    assert.equal(me.json.user.profileData.companyDescription, 'after', 'the profile saves themselves are kept');
  }
});

test('names longer than their limit are cut between characters, never inside one', async () => {
  const driver = await registerDriver(srv, world, uniqueEmail('utf8'), {
    fullName: `a${'あ'.repeat(50)}`, phone: `0${'９'.repeat(20)}`,
  });
  assert.equal(driver.user.fullName, `a${'あ'.repeat(39)}`);  // 1 + 39 × 3 = 118 of 120 bytes
  assert.equal(driver.user.phone, `0${'９'.repeat(13)}`);     // 1 + 13 × 3 = 40 bytes
  const auth = bearer(driver.token);
  const cases = [
    // field, sent, kept (limits of 120, 200 and 40 bytes)
    ['fullName', `ab${'山田'.repeat(30)}`, `ab${'山田'.repeat(19)}山`],
    ['companyName', `x${'🚛'.repeat(60)}`, `x${'🚛'.repeat(49)}`],
    ['phone', `${'Ư'.repeat(25)}`, `${'Ư'.repeat(20)}`],
  ];
  for (const [field, sent, kept] of cases) {
    const res = await call(srv.url, 'PATCH', '/api/auth/me', { [field]: sent }, auth);
    assert.equal(res.status, 200, `${field}: ${res.text}`);
    assert.equal(res.json.user[field], kept, field);
    const me = await call(srv.url, 'GET', '/api/auth/me', undefined, auth);
    assert.equal(me.status, 200, me.text);
    assert.equal(me.json.user[field], kept, field);
  }
});

test('sixteen simultaneous code requests for one address mail one code', async () => {
  const email = uniqueEmail('otp');
  const answers = await Promise.all(Array.from({ length: 16 }, () => call(srv.url, 'POST', '/api/auth/send-otp', { email })));
  assert.deepEqual(answers.map((a) => a.status).sort(), [200, ...Array(15).fill(429)]);
  assert.ok(answers.filter((a) => a.status === 429).every((a) => a.json.code === 'OTP_COOLDOWN'));
  const mailed = readdirSync(world.outbox).filter((f) => f.endsWith('.eml'))
    .filter((f) => readFileSync(path.join(world.outbox, f), 'utf8').includes(`\r\nTo: ${email}\r\n`));
  assert.equal(mailed.length, 1);
});

test('wrong passwords from one address lock out only that address', async () => {
  const password = 'owner password 1';
  const email = await createAccount(limitedWorld, 'driver', password);
  const attacker = '127.0.0.2';
  for (let i = 0; i < 10; i++) {
    const res = await callFrom(attacker, limited.url, 'POST', '/api/auth/login', { email, password: `guess ${i} wrong` });
    assert.equal(res.status, 401);
  }
  // The attacker's address is stopped, even with the right password...
  const stopped = await callFrom(attacker, limited.url, 'POST', '/api/auth/login', { email, password });
  assert.equal(stopped.status, 429);
  assert.equal(stopped.json.code, 'RATE_LIMITED');
  // ...while the owner, from an address that has not been failing, signs in.
  const owner = await callFrom('127.0.0.1', limited.url, 'POST', '/api/auth/login', { email, password });
  assert.equal(owner.status, 200);
  // Correct sign-ins do not count towards the limit.
  for (let i = 0; i < 12; i++)
    assert.equal((await callFrom('127.0.0.3', limited.url, 'POST', '/api/auth/login', { email, password })).status, 200);
});

test('reset-password and register answer alike whether or not the account exists', async () => {
  const known = await createAccount(world, 'driver', 'known password 1');
  const unknown = uniqueEmail('nobody');
  const forged = 'eyJhbGciOiJIUzI1NiJ9.eyJ0eXAiOiJlbWFpbCJ9.AAAA';
  const registration = (email, verificationToken) => ({
    email, password: 'long enough 1', role: 'driver', fullName: 'Aziz Karimov', phone: '09012345678', consents: { terms: true, privacy: true }, verificationToken,
    profileData: { birthDate: '1990-01-01' },
  });
  const answer = (r) => ({ status: r.status, code: r.json?.code, success: r.json?.success });
  const probes = [
    ['/api/auth/reset-password', (email) => ({ email, newPassword: 'a new password 1' })],
    ['/api/auth/reset-password', (email) => ({ email, newPassword: 'a new password 1', otpCode: '123456' })],
    ['/api/auth/reset-password', (email) => ({ email, newPassword: 'a new password 1', resetToken: forged })],
    ['/api/auth/reset-password', (email) => ({ email, newPassword: 'short' })],
    ['/api/auth/register', (email) => registration(email, forged)],
  ];
  for (const [route, bodyFor] of probes) {
    const a = await call(srv.url, 'POST', route, bodyFor(known));
    const b = await call(srv.url, 'POST', route, bodyFor(unknown));
    assert.deepEqual(answer(b), answer(a), `${route} ${JSON.stringify(bodyFor('x'))}`);
    assert.ok(a.status >= 400, 'none of these probes succeeds');
  }
  // With a real code the reset succeeds alike too: only the account that exists changes.
  const tokens = {};
  for (const email of [known, unknown]) {
    tokens[email] = await verifyEmail(srv, world, email);
    const res = await call(srv.url, 'POST', '/api/auth/reset-password', { email, resetToken: tokens[email], newPassword: 'a new password 1' });
    assert.deepEqual(answer(res), { status: 200, code: undefined, success: true });
  }
  assert.equal((await login(srv.url, known, 'a new password 1')).status, 200);
  assert.equal((await login(srv.url, unknown, 'a new password 1')).status, 401);
  assert.equal((await call(srv.url, 'POST', '/api/auth/check-email', { email: unknown })).json.exists, false);
  // Whoever proved they read the mailbox (even with a token already used) may learn it has an account.
  const dup = await call(srv.url, 'POST', '/api/auth/register', registration(known, tokens[known]));
  assert.equal(dup.status, 409);
  assert.equal(dup.json.code, 'EMAIL_EXISTS');
});

test('logout with only the access token ends its session and no other', async () => {
  const driver = await signedIn(srv.url, world, 'driver');
  const other = await login(srv.url, driver.email, driver.password);
  const out = await call(srv.url, 'POST', '/api/auth/logout', {}, driver.auth);
  assert.equal(out.status, 200);
  const me = await call(srv.url, 'GET', '/api/auth/me', undefined, driver.auth);
  assert.equal(me.status, 401);
  assert.equal(me.json.code, 'SESSION_REVOKED');
  assert.equal((await call(srv.url, 'POST', '/api/auth/refresh', { refreshToken: driver.refreshToken })).status, 401);
  assert.equal((await call(srv.url, 'GET', '/api/auth/me', undefined, bearer(other.json.token))).status, 200);
  // Nothing to end: a guest, a foreign token.
  assert.equal((await call(srv.url, 'POST', '/api/auth/logout', {})).status, 200);
  assert.equal((await call(srv.url, 'POST', '/api/auth/logout', {}, bearer('not.a.token'))).status, 200);
});
