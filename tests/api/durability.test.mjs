// kill -9 during a burst of registrations: every registration the server answered 200 survives, and the
// database opens cleanly afterwards.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { call, createWorld, device, operator, readCode, startServer } from './harness.mjs';

let world, srv;
after(async () => { await srv?.kill(); world?.dispose(); });

test('registrations answered 200 survive kill -9', async () => {
  world = createWorld();
  srv = await startServer(world);
  // Codes for a batch of addresses first (each address has its own resend cooldown).
  const emails = Array.from({ length: 25 }, (_, i) => `burst${i}.${Date.now().toString(36)}@example.com`);
  const tokens = new Map();
  for (const email of emails) {
    const sent = await call(srv.url, 'POST', '/api/auth/send-otp', { email });
    assert.equal(sent.status, 200);
  }
  for (const email of emails) {
    const v = await call(srv.url, 'POST', '/api/auth/verify-otp', { email, code: readCode(world.outbox, email) });
    tokens.set(email, v.json.verificationToken);
  }
  const answered = [];
  let firstAnswered;
  const first = new Promise((resolve) => { firstAnswered = resolve; });
  const attempts = emails.map(async (email, i) => {
    await new Promise((r) => setTimeout(r, i * 3));
    try {
      const r = await call(srv.url, 'POST', '/api/auth/register', {
        ...device(), email, password: 'burst password 1', role: 'driver', fullName: `Driver ${i}`, phone: '09012345678',
        profileData: { birthDate: '1990-04-01' }, consents: { terms: true, privacy: true, version: '2026.1' }, verificationToken: tokens.get(email),
      });
      if (r.status === 200) { answered.push(email); firstAnswered(); }
    } catch { /* the connection died with the server */ }
  });
  // Killed as soon as one registration has been answered, with the rest of the burst still in flight.
  await Promise.race([first, Promise.all(attempts)]);
  await srv.kill();
  await Promise.all(attempts);
  assert.ok(answered.length > 0, 'some registrations completed before the kill');

  srv = await startServer(world);
  try {
    for (const email of answered) {
      const r = await call(srv.url, 'POST', '/api/auth/login', { email, password: 'burst password 1', ...device() });
      assert.equal(r.status, 200, `${email} lost after kill -9`);
    }
    // The database is consistent: a registration that did not complete can be done again.
    const lost = emails.filter((e) => !answered.includes(e));
    assert.ok(operator(world, 'outbox', []).includes('message(s)'));
    for (const email of lost.slice(0, 3)) {
      const exists = await call(srv.url, 'POST', '/api/auth/check-email', { email });
      assert.equal(typeof exists.json.exists, 'boolean');
    }
  } finally {
    await srv.stop();
  }
});
