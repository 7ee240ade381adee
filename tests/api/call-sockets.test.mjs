// Call sockets live no longer than the session that opened them, and an account has only so many.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { bearer, call, createWorld, device, operator, registerDriver, startServer, uniqueEmail, verifyEmail } from './harness.mjs';
import { openSocket } from './ws-client.mjs';

let world, srv;
before(async () => {
  world = createWorld();
  srv = await startServer(world, ['--call-sockets-per-user', '2']);
});
after(async () => { await srv?.stop(); world?.dispose(); });

async function signIn(base, account, n = 2) {
  const res = await call(base, 'POST', '/api/auth/login', { email: account.email, password: account.password, ...device(n) });
  assert.equal(res.status, 200, res.text);
  return { ...account, ...res.json };
}

// An account made by the operator command, so no code was mailed yet (a reset can ask for one at once).
function operatorAccount(tag) {
  const account = { email: uniqueEmail(tag), password: 'operator made 42' };
  operator(world, 'create-account', ['--email', account.email, '--password', account.password]);
  return account;
}

// An open socket past its greeting.
async function greeted(token, base = srv.url) {
  const ws = await openSocket({ base, token });
  assert.equal(ws.status, 101);
  assert.equal((await ws.next()).message.type, 'hello');
  return ws;
}

async function stillAnswers(ws) {
  ws.send({ type: 'ping' });
  assert.equal((await ws.next()).message.type, 'pong');
}

test('ending the session closes its open call socket with 4401, other sessions keep theirs', async () => {
  const endings = [
    ['sign-out', async (account) => call(srv.url, 'POST', '/api/auth/logout', { refreshToken: account.refreshToken })],
    ['revoked from another session', async (account, other) =>
      call(srv.url, 'DELETE', `/api/auth/sessions/${account.sessionId}`, undefined, bearer(other.accessToken))],
    ['password reset', async (account) => {
      const resetToken = await verifyEmail(srv, world, account.email);
      return call(srv.url, 'POST', '/api/auth/reset-password', { email: account.email, newPassword: 'a new password 7', resetToken });
    }],
  ];
  for (const [name, end] of endings) {
    const made = operatorAccount('callend');
    const account = await signIn(srv.url, made, 1);
    const other = await signIn(srv.url, made, 2);
    const ws = await greeted(account.accessToken);
    const otherWs = await greeted(other.accessToken);
    const ended = await end(account, other);
    assert.ok(ended.status < 300, `${name}: ${ended.text}`);
    assert.deepEqual(await ws.next(), { close: 4401 }, name);
    if (name === 'password reset') {
      // A reset signs the account out everywhere.
      assert.deepEqual(await otherWs.next(), { close: 4401 }, name);
    } else {
      await stillAnswers(otherWs);
      otherWs.close();
    }
  }
});

test('a session ended through another server instance closes the socket here too', async () => {
  const account = await registerDriver(srv, world, uniqueEmail('callelsewhere'));
  const other = await signIn(srv.url, account);
  const ws = await greeted(account.accessToken);
  const second = await startServer(world);
  try {
    const revoked = await call(second.url, 'DELETE', `/api/auth/sessions/${account.sessionId}`, undefined, bearer(other.accessToken));
    assert.equal(revoked.status, 200, revoked.text);
    assert.deepEqual(await ws.next(), { close: 4401 });
  } finally {
    await second.stop();
  }
});

test('a socket beyond the per-account cap closes that account\'s oldest one', async () => {
  const account = await registerDriver(srv, world, uniqueEmail('callcap'));
  const stranger = await registerDriver(srv, world, uniqueEmail('callcap'));
  const theirs = await greeted(stranger.accessToken);
  const first = await greeted(account.accessToken);
  const second = await greeted(account.accessToken);
  await stillAnswers(first);
  const third = await greeted(account.accessToken);
  assert.deepEqual(await first.next(), { close: 4409 });
  await stillAnswers(second);
  await stillAnswers(third);
  await stillAnswers(theirs);
  for (const ws of [second, third, theirs]) ws.close();
});
