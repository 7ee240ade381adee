// Accessibility of the built bundle, screen by screen, in headless Chromium: axe-core finds no serious or
// critical violation on the language, role, sign-in, feed, filter, detail and apply screens, and a
// driver finds and opens a job, opens and leaves the job map, and signs in with the keyboard alone.
// The bundle is served by the asset server; its backend calls go to a real zelvo-server with the sample
// listings; nothing leaves the loopback interface.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startAssetServer, waitForScreen } from './lib/harness.mjs';
import { axeViolations, describeViolations } from './lib/axe.mjs';
import { birthDateYearsAgo, call, registerAccount, startBackend, uniqueEmail } from './lib/server.mjs';

// The origin the bundle was built to call (the development default).
const BUNDLE_BACKEND = 'http://127.0.0.1:8787';
const TOKYO_HEAVY = 'sample-job-tokyo-oogata';
const MAP_BUTTON = 'Show on map';

let assets;
let backend;
let browser;
/** A driver with everything an application needs; the tests that only look and move use it. */
let reader;

before(async () => {
  assets = await startAssetServer();
  process.env.ZELVO_SEED_LISTINGS = '1';
  backend = await startBackend({ allowedOrigins: [assets.url] });
  delete process.env.ZELVO_SEED_LISTINGS;
  browser = await launchBrowser();
  reader = await driverAccount({ complete: true });
});

after(async () => {
  await browser?.close();
  await backend?.stop();
  await assets?.stop();
});

/** A driver registered on the server; `complete` adds everything an application needs. */
async function driverAccount({ complete }) {
  const profile = complete
    ? { phone: '090-1234-5678', address: '東京都江東区豊洲1-2-3', education: 'Tashkent School No. 5', driverLicenses: ['lic_oogata'], licenseType: 'lic_oogata' }
    : {};
  return registerAccount(backend, { email: uniqueEmail('a11y'), fullName: 'Aziz Karimov', profile });
}

/** A fresh browser profile on the bundle, optionally signed in; backend calls reach the test server. */
async function openBundle({ account = null, lang = 'en', path = '/' } = {}) {
  const local = { zelvo_clean_slate_v1: '2026-10-24-clean-v1' };
  if (lang) local.zelvo_lang = lang;
  if (account) {
    const user = JSON.stringify(account.user);
    Object.assign(local, {
      zelvo_jwt_token: account.token ?? account.accessToken, zelvo_refresh_token: account.refreshToken, zelvo_session_id_v1: account.sessionId,
      zelvo_auth_user: user, zelvo_user_session: user,
    });
  }
  const context = await browser.newContext({
    viewport: { width: 1280, height: 860 },
    reducedMotion: 'reduce',
    storageState: { cookies: [], origins: [{ origin: assets.url, localStorage: Object.entries(local).map(([name, value]) => ({ name, value })) }] },
  });
  // Loopback only: map tiles and any other outside host are refused, the bundle's backend is the test server.
  await context.route((url) => url.hostname !== '127.0.0.1', (route) => route.abort('blockedbyclient'));
  await context.route((url) => url.origin === BUNDLE_BACKEND, async (route) => {
    const url = new URL(route.request().url());
    try {
      const response = await route.fetch({ url: backend.url + url.pathname + url.search });
      await route.fulfill({ response });
    } catch {
      // The test closed its context while a background request was still on its way: nobody waits for it.
      await route.abort().catch(() => {});
    }
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(assets.url + path);
  return { context, page, errors };
}

const bearer = (account) => ({ Authorization: `Bearer ${account.token ?? account.accessToken}` });

async function assertAccessible(page, screen, include) {
  const violations = await axeViolations(page, { include });
  assert.ok(violations.length === 0, describeViolations(screen, violations));
}

/** Presses Tab until the focused element matches `selector` (and shows `text`, when given); at most `limit` presses. */
async function tabTo(page, selector, { text = '', limit = 80 } = {}) {
  for (let i = 0; i < limit; i += 1) {
    const reached = await page.evaluate(([s, t]) => {
      const el = document.activeElement;
      return !!el && el.matches(s) && (el.textContent ?? '').includes(t);
    }, [selector, text]);
    if (reached) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached ${selector} ${text}`);
}

const focusedMatches = (page, selector) => page.evaluate((s) => !!document.activeElement?.closest(s), selector);

async function openJobsTab(page) {
  await page.click('.tab-bar [data-tab="jobs"]');
  await page.waitForSelector('article[data-job-id]', { timeout: 30_000 });
}

/** Searches the feed for the Tokyo heavy-truck job and opens it from its card. */
async function openTokyoHeavy(page) {
  await page.fill('input[type="search"]', 'tokyo 大型');
  await page.click(`article[data-job-id="${TOKYO_HEAVY}"] [data-action="open-job"]`);
  await page.waitForSelector(`.job-detail[data-job-id="${TOKYO_HEAVY}"] [data-action="apply"]`);
}

describe('axe-core finds no serious or critical violation', () => {
  it('on the language, role and sign-in screens', async () => {
    const { page, context, errors } = await openBundle({ lang: null });
    await waitForScreen(page, 'language');
    await assertAccessible(page, 'language screen');
    await page.click('[data-lang="en"]');
    await waitForScreen(page, 'role');
    await assertAccessible(page, 'role screen');
    await page.click('[data-role="driver"]');
    await page.waitForSelector('form[data-step="login"]');
    await assertAccessible(page, 'sign-in screen');
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('on the feed, the filter panel and the job detail', async () => {
    const { page, context } = await openBundle({ account: reader });
    await openJobsTab(page);
    await assertAccessible(page, 'feed');
    await page.click('button[aria-expanded]:has-text("Filter")');
    await page.waitForSelector('[data-panel="filters"]');
    await assertAccessible(page, 'filter panel');
    await openTokyoHeavy(page);
    await assertAccessible(page, 'job detail');
    await context.close();
  });

  it('on the apply sheets, and the driver is told the application was sent', async () => {
    const driver = await driverAccount({ complete: false });
    const { page, context } = await openBundle({ account: driver });
    await openJobsTab(page);
    await openTokyoHeavy(page);
    await page.click('[data-action="apply"]');
    await page.waitForSelector('[data-sheet="quick-apply"]');
    await assertAccessible(page, 'quick-apply sheet');

    const answers = { birthDate: birthDateYearsAgo(31), phone: '080-2222-3333', address: '1-2-3 Toyosu, Koto-ku, Tokyo', education: 'Tashkent School No. 5', fullName: 'Aziz Karimov' };
    for (const name of await page.$$eval('[data-sheet="quick-apply"] input', (inputs) => inputs.map((i) => i.name))) {
      await page.fill(`[data-sheet="quick-apply"] input[name="${name}"]`, answers[name]);
    }
    // A standard licence does not cover this heavy-truck job: the driver is asked before anything is sent.
    await page.click('[data-license="futsu"]');
    await page.click('button:has-text("Save and apply now")');
    await page.waitForSelector('[data-sheet="licence-confirm"]');
    assert.match(await page.textContent('[data-sheet="licence-confirm"]'), /Heavy license/);
    assert.deepEqual((await call(backend.url, 'GET', '/api/applications', undefined, bearer(driver))).json.applications, []);
    await assertAccessible(page, 'licence question');
    await page.click('button:has-text("Apply anyway")');

    await page.waitForSelector('[data-toast]:has-text("Application sent")');
    const mine = (await call(backend.url, 'GET', '/api/applications', undefined, bearer(driver))).json.applications;
    assert.deepEqual(mine.map((a) => a.targetId), [TOKYO_HEAVY]);
    await context.close();
  });
});

describe('keyboard alone', () => {
  it('finds a job by search, opens it, closes it and lands back on the card', async () => {
    const { page, context } = await openBundle({ account: reader });
    await openJobsTab(page);
    await tabTo(page, 'input[type="search"]');
    await page.keyboard.type('tokyo 大型');
    await page.waitForFunction((id) => {
      const cards = [...document.querySelectorAll('article[data-job-id]')];
      return cards.length <= 3 && cards.some((c) => c.getAttribute('data-job-id') === id);
    }, TOKYO_HEAVY);
    await tabTo(page, `article[data-job-id="${TOKYO_HEAVY}"] [data-action="open-job"]`);
    await page.keyboard.press('Enter');
    await page.waitForSelector(`.job-detail[data-job-id="${TOKYO_HEAVY}"] [data-action="apply"]`);
    assert.ok(await focusedMatches(page, '[data-overlay="jobDetail"]'), 'focus moves into the detail');

    // Tab stays inside the open detail, however far it goes.
    for (let i = 0; i < 30; i += 1) {
      await page.keyboard.press('Tab');
      assert.ok(await focusedMatches(page, '[data-overlay="jobDetail"]'), `Tab ${i + 1} left the detail`);
    }
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-overlay="jobDetail"]', { state: 'detached' });
    assert.ok(await focusedMatches(page, `article[data-job-id="${TOKYO_HEAVY}"] [data-action="open-job"]`), 'focus returns to the card');

    // Space opens it as well.
    await page.keyboard.press('Space');
    await page.waitForSelector('[data-overlay="jobDetail"]');
    await context.close();
  });

  it('opens the job map with focus on its close button and returns to the map button on Escape', async () => {
    const { page, context } = await openBundle({ account: reader });
    await openJobsTab(page);
    await tabTo(page, '.feed-button', { text: MAP_BUTTON });
    await page.keyboard.press('Enter');
    await page.waitForSelector('.job-map-backdrop[role="dialog"]');
    await page.waitForFunction(() => document.activeElement?.classList.contains('job-map-close'));
    await page.keyboard.press('Escape');
    await page.waitForSelector('.job-map-backdrop', { state: 'detached' });
    assert.ok(await page.evaluate((t) => document.activeElement?.textContent?.includes(t), MAP_BUTTON), 'focus returns to the map button');
    await context.close();
  });

  it('signs in from the role screen and starts at the content', async () => {
    const driver = reader;
    const { page, context } = await openBundle();
    await waitForScreen(page, 'role');
    await tabTo(page, '[data-role="driver"]');
    await page.keyboard.press('Enter');
    await page.waitForSelector('form[data-step="login"]');
    await tabTo(page, 'input[name="email"]');
    await page.keyboard.type(driver.email);
    await tabTo(page, 'input[name="password"]');
    await page.keyboard.type(driver.password);
    await page.keyboard.press('Enter');
    await page.waitForSelector('.main-area');
    await page.waitForFunction(() => document.activeElement && document.activeElement !== document.body);
    assert.ok(await focusedMatches(page, '.main-area'), 'focus is in the main content after sign-in');
    await context.close();
  });
});
