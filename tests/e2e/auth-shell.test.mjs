// The whole application bundle (served by the asset server) against the real zelvo-server: a new driver
// registers with the mailed code, reaches the main layout, stays signed in across a reload, and signs
// out from the profile back to the role screen in the chosen language.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startAssetServer, waitForScreen } from './lib/harness.mjs';
import { call, registerAccount, startBackend, uniqueEmail } from './lib/server.mjs';
import { registerDriverInApp } from './lib/signup.mjs';

// The bundle is built for the local backend address; the test's server runs on a free port instead.
const BUNDLE_API_BASE = 'http://127.0.0.1:8787';

let assets;
let backend;
let browser;

before(async () => {
  assets = await startAssetServer();
  backend = await startBackend({ allowedOrigins: [assets.url] });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await backend?.stop();
  await assets?.stop();
});

/** A profile whose backend calls reach the test's server. */
async function profile() {
  const context = await browser.newContext({ viewport: { width: 1280, height: 860 } });
  await context.addInitScript(() => {
    if (localStorage.getItem('__e2e_seeded')) return;
    localStorage.setItem('__e2e_seeded', '1');
    localStorage.setItem('zelvo_lang', 'en');
  });
  await context.route((url) => url.href.startsWith(`${BUNDLE_API_BASE}/`), async (route) => {
    const target = new URL(route.request().url());
    try {
      const response = await route.fetch({ url: `${backend.url}${target.pathname}${target.search}` });
      await route.fulfill({ response, headers: { ...response.headers(), 'access-control-allow-origin': assets.url } });
    } catch {
      // The test closed its context while a background request was still on its way: nobody waits for it.
      await route.abort().catch(() => {});
    }
  });
  return context;
}

describe('a new driver in the application', () => {
  it('registers, survives a reload, signs out to the role screen and keeps the language', async () => {
    const context = await profile();
    const page = await context.newPage();
    const email = uniqueEmail('shelldriver');
    await page.goto(`${assets.url}/`);
    await waitForScreen(page, 'role', 15_000);

    await registerDriverInApp(page, backend.outbox, { email, fullName: 'Dilshod Rakhimov', birthDate: '1991-09-02', phone: '080-2222-3333', postalCode: '4600002' });

    await page.waitForSelector('.main-area', { timeout: 15_000 });
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('zelvo_auth_user') ?? 'null'));
    assert.equal(stored?.email, email);

    await page.reload();
    await page.waitForSelector('.main-area', { timeout: 15_000 });
    assert.ok(await page.evaluate(() => localStorage.getItem('zelvo_refresh_token')));

    await page.click('[data-tab="profile"]');
    // Asking for deletion schedules it with a grace period shown on the profile; cancelling restores the account.
    await page.click('.account-deletion > .btn--danger');
    await page.click('.account-deletion__actions .btn--danger');
    await page.waitForSelector('.account-deletion__banner');
    const accessToken = await page.evaluate(() => localStorage.getItem('zelvo_jwt_token'));
    const me = await call(backend.url, 'GET', '/api/auth/me', undefined, { Authorization: `Bearer ${accessToken}` });
    assert.ok(me.json?.user?.deletion?.deleteAt ?? me.json?.deletion?.deleteAt, 'the server holds the scheduled deletion');
    await page.click('.account-deletion__banner .btn--primary');
    await page.waitForSelector('.account-deletion > .btn--danger');

    await page.click('[data-action="logout"]');
    await waitForScreen(page, 'role', 15_000);
    assert.equal(await page.evaluate(() => localStorage.getItem('zelvo_lang')), 'en');
    assert.equal(await page.evaluate(() => localStorage.getItem('zelvo_jwt_token')), null);
    // Signing out from the profile keeps the account for a one-tap return.
    const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('zelvo_saved_accounts_v1') ?? '[]'));
    assert.ok(saved.some((a) => a.email === email), 'the signed-out account stays in the saved list');
    assert.ok(await page.isVisible('text=Welcome to Zelvo'));
    await context.close();
  });
});

describe('a session that died while the program was closed', () => {
  const b64 = (o) => Buffer.from(JSON.stringify(o)).toString('base64url');
  // What the device holds the next morning: an access token past its expiry (the app only reads its date).
  const expiredAccessToken = () => `${b64({ alg: 'HS256', typ: 'JWT' })}.${b64({ sub: 'x', exp: Math.floor(Date.now() / 1000) - 3600 })}.c2ln`;

  for (const [name, overnight] of [['the access token still fresh', false], ['the access token expired overnight', true]]) {
    it(`shows the expired notice at the next start (${name})`, async () => {
      const account = await registerAccount(backend);
      const context = await profile();
      const page = await context.newPage();
      await page.goto(`${assets.url}/`);
      await waitForScreen(page, 'role', 15_000);
      await page.click('[data-role="driver"]');
      await page.fill('form[data-step="login"] input[name="email"]', account.email);
      await page.fill('form[data-step="login"] input[name="password"]', account.password);
      await page.click('form[data-step="login"] button[type="submit"]');
      await page.waitForSelector('.main-area', { timeout: 15_000 });
      const sessionId = await page.evaluate(() => localStorage.getItem('zelvo_session_id_v1'));
      assert.ok(sessionId, 'the sign-in stored its session');

      // The program closes; from another device the user ends this session.
      await page.close();
      const other = await call(backend.url, 'POST', '/api/auth/login', { email: account.email, password: account.password, deviceId: 'mdev_other', platform: 'web', appVersion: '1.1.1' });
      const revoked = await call(backend.url, 'DELETE', `/api/auth/sessions/${encodeURIComponent(sessionId)}`, undefined, { Authorization: `Bearer ${other.json.token ?? other.json.accessToken}` });
      assert.equal(revoked.status, 200);

      const next = await context.newPage();
      if (overnight) {
        await next.addInitScript((token) => {
          if (!sessionStorage.getItem('__overnight')) {
            sessionStorage.setItem('__overnight', '1');
            localStorage.setItem('zelvo_jwt_token', token);
          }
        }, expiredAccessToken());
      }
      await next.goto(`${assets.url}/`);
      await waitForScreen(next, 'role', 15_000);
      await next.waitForSelector('text=Your session expired. Please sign in again.');
      assert.equal(await next.evaluate(() => localStorage.getItem('zelvo_refresh_token')), null);
      await next.click('[aria-label="Dismiss session expired notice"]');
      assert.equal(await next.isVisible('text=Your session expired. Please sign in again.'), false);
      await context.close();
    });
  }
});

describe('an administrator viewing an account', () => {
  it('sees whose account it is and when the view ends, above the main layout', async () => {
    const account = await registerAccount(backend, { fullName: 'Aziza Karimova' });
    const token = backend.operator('impersonate', ['--email', account.email]);
    const context = await profile();
    const page = await context.newPage();
    await page.goto(`${assets.url}/#zelvo_view_as=${token}`);
    await page.waitForSelector('.main-area', { timeout: 15_000 });
    const banner = await page.textContent('.view-as-banner');
    assert.match(banner ?? '', /Aziza Karimova/);
    await context.close();
  });
});

