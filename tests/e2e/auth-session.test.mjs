// Accounts and sessions in headless Chromium against the real zelvo-server: registration with the mailed
// code, staying signed in across reloads, renewal shared by two tabs and by ten failing requests, a dead
// session, view-as mode, saved accounts, the clean-slate migration and the role check at sign-in.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './lib/harness.mjs';
import { call, login, mailCount, registerAccount, startBackend, uniqueEmail, waitForCode } from './lib/server.mjs';
import { registerDriverInApp } from './lib/signup.mjs';
import { freePort, startAuthApp } from './lib/devPage.mjs';

let backend;
let app;
let browser;

before(async () => {
  const port = await freePort();
  backend = await startBackend({ allowedOrigins: [`http://127.0.0.1:${port}`] });
  app = await startAuthApp({ port, apiBase: backend.url });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await app?.stop();
  await backend?.stop();
});

const b64 = (o) => Buffer.from(JSON.stringify(o)).toString('base64url');
/** An access token the app reads as expired (or still valid) but the server never accepts. */
const fakeJwt = (secondsFromNow) => `${b64({ alg: 'HS256', typ: 'JWT' })}.${b64({ sub: 'x', exp: Math.floor(Date.now() / 1000) + secondsFromNow })}.c2ln`;

/** A browser profile whose local storage starts with `local` (shared by all its tabs). */
async function profile(local = {}) {
  // Seeded by the browser before any page exists: a seeding script in each tab would race the other tabs.
  const seed = { zelvo_lang: 'en', ...local };
  const context = await browser.newContext({
    storageState: { cookies: [], origins: [{ origin: app.url, localStorage: Object.entries(seed).map(([name, value]) => ({ name, value })) }] },
  });
  const requests = [];
  context.on('request', (r) => requests.push({ method: r.method(), path: new URL(r.url()).pathname, auth: r.headers().authorization }));
  const count = (method, path) => requests.filter((r) => r.method === method && r.path === path).length;
  return { context, requests, count };
}

function sessionStorageFor(answer) {
  const user = JSON.stringify(answer.user);
  return {
    zelvo_refresh_token: answer.refreshToken,
    zelvo_session_id_v1: answer.sessionId,
    zelvo_auth_user: user,
    zelvo_user_session: user,
    zelvo_clean_slate_v1: '2026-10-24-clean-v1',
  };
}

async function openApp(context) {
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.__expired = 0;
    window.addEventListener('zelvo:session-expired', () => (window.__expired += 1));
  });
  await page.goto(`${app.url}/`);
  await page.waitForSelector('[data-screen="main"], [data-screen="role"]', { timeout: 30_000 });
  return page;
}

describe('registration and staying signed in', () => {
  it('a new driver registers with the mailed code, survives a reload, signs out to the role screen', async () => {
    const { context } = await profile();
    const page = await openApp(context);
    const email = uniqueEmail('newdriver');

    await registerDriverInApp(page, backend.outbox, { email, fullName: 'Aziz Karimov', birthDate: '1994-05-17', phone: '090-1234-5678', postalCode: '1000001' });

    await page.waitForSelector('[data-screen="main"]');
    assert.equal(await page.textContent('[data-user-email]'), email);
    assert.equal(await page.evaluate(() => sessionStorage.getItem('zelvo_signup_draft_v1')), null);

    await page.reload();
    await page.waitForSelector('[data-screen="main"]');
    assert.equal(await page.textContent('[data-user-email]'), email);

    await page.click('text=Sign out');
    await page.waitForSelector('[data-screen="role"]');
    const left = await page.evaluate(() => ({
      lang: localStorage.getItem('zelvo_lang'),
      tokens: [localStorage.getItem('zelvo_jwt_token'), localStorage.getItem('zelvo_refresh_token')],
      saved: localStorage.getItem('zelvo_saved_accounts_v1'),
    }));
    assert.equal(left.lang, 'en');
    assert.deepEqual(left.tokens, [null, null]);
    assert.ok(!String(left.saved).includes(email));
    assert.ok(await page.isVisible('text=Welcome to Zelvo'));
    await context.close();
  });
});

describe('renewal', () => {
  it('two tabs with an expired access token send one refresh and both end with the rotated token', async () => {
    const account = await registerAccount(backend);
    const { context, count } = await profile({ ...sessionStorageFor(account), zelvo_jwt_token: fakeJwt(-3600) });
    // Hold the refresh answer back so both tabs are waiting at the same time.
    await context.route('**/api/auth/refresh', async (route) => {
      await new Promise((r) => setTimeout(r, 600));
      await route.continue();
    });
    const [a, b] = await Promise.all([context.newPage(), context.newPage()]);
    await Promise.all([a.goto(`${app.url}/`), b.goto(`${app.url}/`)]);
    await Promise.all([a.waitForSelector('[data-screen="main"]'), b.waitForSelector('[data-screen="main"]')]);

    assert.equal(count('POST', '/api/auth/refresh'), 1);
    const tokenIn = (p) => p.evaluate(() => [window.__zelvo.session.getStoredToken(), window.__zelvo.session.getStoredRefreshTokenValue()]);
    const [ta, tb] = [await tokenIn(a), await tokenIn(b)];
    assert.deepEqual(ta, tb);
    assert.notEqual(ta[1], account.refreshToken);
    const statuses = await Promise.all([a, b].map((p) => p.evaluate(async () => (await window.__zelvo.api.apiRequest(window.__zelvo.api.ENDPOINTS.ME)).status)));
    assert.deepEqual(statuses, [200, 200]);
    await context.close();
  });

  it('ten requests answered 401 share one refresh and are each replayed once', async () => {
    const account = await registerAccount(backend);
    const { context, requests, count } = await profile({ ...sessionStorageFor(account), zelvo_jwt_token: account.token });
    const page = await openApp(context);
    const before = requests.length;
    const refreshesBefore = count('POST', '/api/auth/refresh');

    // A token the app takes for valid and the server refuses: every request is answered 401 first.
    const burst = await page.evaluate(async (stale) => {
      localStorage.setItem('zelvo_jwt_token', stale);
      const { apiRequest, ENDPOINTS } = window.__zelvo.api;
      const answers = await Promise.all(Array.from({ length: 10 }, () => apiRequest(ENDPOINTS.ME)));
      return answers.map((r) => r.status);
    }, fakeJwt(3600));

    assert.deepEqual(burst, Array(10).fill(200));
    assert.equal(count('POST', '/api/auth/refresh') - refreshesBefore, 1);
    const meCalls = requests.slice(before).filter((r) => r.method === 'GET' && r.path === '/api/auth/me');
    assert.equal(meCalls.length, 20);
    await context.close();
  });

  it('a revoked session signs out once and shows the notice; a refresh answered 503 keeps the session', async () => {
    const account = await registerAccount(backend);
    const other = await login(backend, account.email);
    const { context } = await profile({ ...sessionStorageFor(account), zelvo_jwt_token: account.token });
    const page = await openApp(context);
    await page.waitForSelector('[data-screen="main"]');

    // 503 first: the user stays signed in.
    await context.route('**/api/auth/refresh', (route) => route.fulfill({ status: 503, headers: { 'Access-Control-Allow-Origin': '*' }, body: '{}' }));
    const during503 = await page.evaluate(async (expired) => {
      localStorage.setItem('zelvo_jwt_token', expired);
      return (await window.__zelvo.api.apiRequest(window.__zelvo.api.ENDPOINTS.ME)).status;
    }, fakeJwt(-60));
    assert.equal(during503, 401);
    assert.equal(await page.evaluate(() => window.__expired), 0);
    assert.ok(await page.isVisible('[data-screen="main"]'));
    await context.unroute('**/api/auth/refresh');

    // Then the session is revoked from another device.
    const revoked = await call(backend.url, 'DELETE', `/api/auth/sessions/${encodeURIComponent(account.sessionId)}`, undefined, { Authorization: `Bearer ${other.token}` });
    assert.equal(revoked.status, 200);
    const statuses = await page.evaluate(async () => {
      const { apiRequest, ENDPOINTS } = window.__zelvo.api;
      return (await Promise.all(Array.from({ length: 3 }, () => apiRequest(ENDPOINTS.ME)))).map((r) => r.status);
    });
    assert.deepEqual(statuses, [401, 401, 401]);
    await page.waitForSelector('[data-screen="role"]');
    assert.equal(await page.evaluate(() => window.__expired), 1);
    assert.ok(await page.isVisible('text=Your session expired. Please sign in again.'));
    assert.equal(await page.evaluate(() => localStorage.getItem('zelvo_refresh_token')), null);
    await page.click('[aria-label="Dismiss session expired notice"]');
    assert.equal(await page.isVisible('text=Your session expired. Please sign in again.'), false);
    await context.close();
  });
});

describe('view-as mode', () => {
  it('refuses writes on the device and reads with the view-as token', async () => {
    const account = await registerAccount(backend);
    const viewAs = backend.operator('impersonate', ['--email', account.email]);
    const { context, count } = await profile();
    const page = await context.newPage();
    await page.goto(`${app.url}/#zelvo_view_as=${viewAs}`);
    await page.waitForSelector('[data-screen="main"]');
    assert.equal(await page.evaluate(() => location.hash), '');
    const result = await page.evaluate(async () => {
      const { apiRequest, ENDPOINTS } = window.__zelvo.api;
      const patch = await apiRequest(ENDPOINTS.ME, { method: 'PATCH', body: JSON.stringify({ fullName: 'Changed' }) });
      const get = await apiRequest(ENDPOINTS.ME);
      return { patch: patch.status, code: (await patch.json()).code, get: get.status, draft: window.__zelvo.session.writeUserDraft('profile', { a: 1 }) };
    });
    assert.deepEqual(result, { patch: 403, code: 'IMPERSONATION_READ_ONLY', get: 200, draft: false });
    assert.equal(count('PATCH', '/api/auth/me'), 0);
    assert.equal(await page.evaluate(() => localStorage.getItem('zelvo_jwt_token')), null);
    await context.close();
  });
});

describe('saved accounts', () => {
  it('keeps five of six accounts; a revoked one opens the login step with its e-mail', async () => {
    const accounts = [];
    for (let i = 0; i < 6; i += 1) accounts.push(await registerAccount(backend, { fullName: `Driver ${i}` }));
    const { context } = await profile({ zelvo_clean_slate_v1: '2026-10-24-clean-v1' });
    const page = await openApp(context);
    for (const a of accounts) {
      await page.evaluate(async ({ email, password }) => {
        await window.__zelvo.session.loginUser(email, password, 'driver');
      }, a);
    }
    const saved = await page.evaluate(() => window.__zelvo.session.getSavedAccounts().map((s) => s.email));
    assert.equal(saved.length, 5);
    assert.ok(!saved.includes(accounts[0].email));
    assert.equal(saved[0], accounts[5].email);

    // Sign out keeping the account, then end its session on the server from elsewhere.
    await page.evaluate(() => window.__zelvo.session.signOutKeepSaved());
    const kept = await page.evaluate((email) => window.__zelvo.session.getSavedAccounts().find((s) => s.email === email), accounts[3].email);
    const other = await login(backend, accounts[3].email);
    const revoked = await call(backend.url, 'DELETE', `/api/auth/sessions/${encodeURIComponent(kept.sessionId)}`, undefined, { Authorization: `Bearer ${other.token}` });
    assert.equal(revoked.status, 200);

    await page.reload();
    await page.waitForSelector('[data-screen="role"]');
    await page.click(`text=${accounts[3].email}`);
    await page.waitForSelector('[data-step="login"]');
    assert.equal(await page.inputValue('input[name="email"]'), accounts[3].email);
    const entry = await page.evaluate((email) => window.__zelvo.session.getSavedAccounts().find((s) => s.email === email), accounts[3].email);
    assert.equal(entry.refreshToken, undefined);
    await context.close();
  });
});

describe('start-up clean-up and the role check', () => {
  it('removes a development session left by an older build', async () => {
    const devUser = JSON.stringify({ id: 'dev-42', email: 'dev@example.com', role: 'driver' });
    const { context } = await profile({ zelvo_jwt_token: 'local-token-1', zelvo_refresh_token: 'r', zelvo_auth_user: devUser, zelvo_user_session: devUser, zelvo_user_role: 'driver' });
    const page = await openApp(context);
    await page.waitForSelector('[data-screen="role"]');
    const state = await page.evaluate(() => ['zelvo_jwt_token', 'zelvo_refresh_token', 'zelvo_auth_user', 'zelvo_user_session', 'zelvo_user_role', 'zelvo_clean_slate_v1'].map((k) => localStorage.getItem(k)));
    assert.deepEqual(state, [null, null, null, null, null, '2026-10-24-clean-v1']);
    await context.close();
  });

  it('a driving school signing in on a logistics account is told the account kind', async () => {
    const company = await registerAccount(backend, { role: 'company', companyType: 'logistics', fullName: 'Sakura Logistics' });
    const { context } = await profile();
    const page = await openApp(context);
    await page.click('[data-role="company"]');
    await page.click('[data-company-type="driving_school"]');
    await page.fill('input[name="email"]', company.email);
    await page.fill('input[name="password"]', company.password);
    await page.click('button[type="submit"]:has-text("Sign in")');
    await page.waitForSelector('text=This account is registered as a “Company”. Please go back and select “Company” to log in.');
    assert.equal(await page.evaluate(() => localStorage.getItem('zelvo_jwt_token')), null);
    await context.close();
  });
});

describe('request wrapper in the browser', () => {
  const cors = { 'Access-Control-Allow-Origin': '*', 'Content-Type': 'application/json' };

  it('retries a GET once after 503, returns a POST 503 at once and keeps a caller Authorization', async () => {
    const { context, requests } = await profile();
    let gets = 0;
    await context.route('**/api/probe', (route) => {
      if (route.request().method() === 'GET') gets += 1;
      const status = route.request().method() === 'GET' && gets === 1 ? 503 : route.request().method() === 'POST' ? 503 : 200;
      return route.fulfill({ status, headers: cors, body: '{}' });
    });
    const page = await openApp(context);
    const result = await page.evaluate(async (base) => {
      const { api } = window.__zelvo;
      const get = await api.apiRequest(`${base}/api/probe`);
      const post = await api.apiRequest(`${base}/api/probe`, { method: 'POST', body: '{}' });
      const own = await api.apiRequest(`${base}/api/probe`, { headers: { Authorization: 'Bearer caller-own' } });
      return [get.status, post.status, own.status];
    }, backend.url);
    assert.deepEqual(result, [200, 503, 200]);
    const probes = requests.filter((r) => r.path === '/api/probe');
    assert.deepEqual(probes.map((r) => r.method), ['GET', 'GET', 'POST', 'GET']);
    assert.equal(probes[3].auth, 'Bearer caller-own');
    await context.close();
  });

  it('sends the device id "mdev_ephemeral" when storage is unavailable', async () => {
    const context = await browser.newContext();
    await context.addInitScript(() => {
      Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('blocked', 'SecurityError'); } });
    });
    const ids = [];
    context.on('request', (r) => { if (new URL(r.url()).pathname === '/api/probe') ids.push(r.headers()['x-zelvo-device-id']); });
    await context.route('**/api/probe', (route) => route.fulfill({ status: 200, headers: cors, body: '{}' }));
    const page = await context.newPage();
    await page.goto(`${app.url}/`);
    await page.waitForSelector('[data-screen="role"]', { timeout: 30_000 });
    await page.evaluate(async (base) => window.__zelvo.api.apiRequest(`${base}/api/probe`), backend.url);
    assert.deepEqual(ids, ['mdev_ephemeral']);
    await context.close();
  });
});

describe('password recovery', () => {
  it('resets the password with the mailed code and signs in with the new one', async () => {
    // Created by the operator, so no registration code is still cooling down for this address.
    const account = { email: uniqueEmail('recover') };
    backend.operator('create-account', ['--email', account.email, '--password', 'old password 123', '--name', 'Recovering Driver']);
    const { context } = await profile();
    const page = await openApp(context);
    await page.click('[data-role="driver"]');
    await page.click('text=Forgot your password?');
    await page.fill('input[name="email"]', account.email);
    const mailsBefore = mailCount(backend.outbox, account.email);
    await page.click('button[type="submit"]:has-text("Send code")');
    await page.waitForSelector('[data-substep="code"]');
    await page.fill('input[name="otp"]', await waitForCode(backend.outbox, account.email, { after: mailsBefore }));
    await page.click('button[type="submit"]:has-text("Verify")');
    await page.waitForSelector('[data-substep="new_password"]');
    await page.fill('input[name="new-password"]', 'short');
    await page.click('button[type="submit"]:has-text("Save new password")');
    await page.waitForSelector('text=New password must be at least 8 characters long.');
    await page.fill('input[name="new-password"]', 'A brand new password 7');
    await page.click('button[type="submit"]:has-text("Save new password")');

    await page.waitForSelector('text=Your password has been changed. Please sign in.');
    assert.equal(await page.inputValue('input[name="email"]'), account.email);
    await page.fill('input[name="password"]', 'A brand new password 7');
    await page.click('button[type="submit"]:has-text("Sign in")');
    await page.waitForSelector('[data-screen="main"]');
    assert.equal(await page.textContent('[data-user-email]'), account.email);
    await context.close();
  });
});
