// The main layout: remote flags, maintenance and announcements, tab presses, Back and overlays,
// and recovery when a screen's script cannot be loaded.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openPage, signedInStorage, startAssetServer, waitForScreen } from './lib/harness.mjs';

let server;
let browser;
before(async () => {
  server = await startAssetServer();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

/** Taps the splash if it is still up. It also ends by itself, so the tap must not wait for an element that may be gone. */
const endSplash = (page) => page.evaluate(() => document.querySelector('[data-screen="splash"]')?.click());

const DRIVER = signedInStorage({ id: 'u-d1', email: 'd1@example.jp', fullName: 'Rustam Aliyev', role: 'driver' });

/** Opens the app as a signed-in driver on the home tab. */
async function openHome(options = {}) {
  const opened = await openPage(browser, { local: DRIVER, ...options });
  await opened.page.goto(`${server.url}/${options.path ?? ''}`);
  await endSplash(opened.page);
  return opened;
}

describe('remote flags', () => {
  it('"jobs" off hides the tab, moves a user off it, and leaves two hero slides', async () => {
    const { page, context } = await openHome({ path: '?q=driver', content: { flags: { jobs: false } } });
    await waitForScreen(page, 'tab:home');
    assert.equal(await page.$('.tab-bar [data-tab="jobs"]'), null);
    assert.equal(await page.getAttribute('.hero', 'data-slide-count'), '2');
    assert.equal(await page.$('[data-card="jobs"]'), null);
    await context.close();
  });

  it('a later refresh that turns "jobs" off removes the tab at once', async () => {
    const { page, context } = await openHome({ content: (n) => ({ flags: { jobs: n === 1 } }) });
    await page.click('.tab-bar [data-tab="jobs"]');
    await waitForScreen(page, 'tab:jobs');
    // A language change forces a refresh; the second answer switches jobs off.
    await page.click('.tab-bar [data-tab="profile"]');
    await page.click('[data-action="language"]');
    await page.click('[data-lang="ja"]');
    await page.waitForSelector('.tab-bar');
    await page.waitForFunction(() => !document.querySelector('.tab-bar [data-tab="jobs"]'));
    await context.close();
  });

  it('"maintenance" on shows the maintenance dialog over everything', async () => {
    const { page, context } = await openHome({ content: { flags: { maintenance: true } } });
    const dialog = await page.waitForSelector('[role="alertdialog"]');
    assert.match(await dialog.textContent(), /maintenance/i);
    assert.equal(await page.evaluate(() => document.activeElement?.closest('[role="alertdialog"]') !== null), true);
    await context.close();
  });

  it('an announcement with an https link opens in a new window', async () => {
    const content = { flags: {}, content: { announcement: { enabled: true, text: { en: 'New expressway tolls from April', ja: '4月から高速料金が変わります' }, link: 'https://example.org/news' } } };
    const { page, context } = await openHome({ content });
    const banner = await page.waitForSelector('a[data-announcement="link"]');
    assert.match(await banner.textContent(), /New expressway tolls from April/);
    assert.equal(await banner.getAttribute('target'), '_blank');
    const [popup] = await Promise.all([context.waitForEvent('page'), banner.click()]);
    assert.ok(popup);
    assert.equal(new URL(page.url()).pathname, '/');
    await context.close();
  });

  it('an announcement link that is not https is shown as plain text', async () => {
    const content = { flags: {}, content: { announcement: { enabled: true, text: { en: 'Hello' }, link: 'javascript:alert(1)' } } };
    const { page, context } = await openHome({ content });
    await page.waitForSelector('[data-announcement="text"]');
    assert.equal(await page.$('a[data-announcement]'), null);
    await context.close();
  });
});

describe('cards that need an account', () => {
  for (const card of ['resume_builder', 'applications']) {
    it(`a guest pressing "${card}" gets the role screen`, async () => {
      const { page, context } = await openPage(browser, { local: { zelvo_lang: 'en' } });
      await page.goto(`${server.url}/`);
      await endSplash(page);
      await page.click('.role-screen__guest');
      await page.click('.tab-bar [data-tab="home"]');
      await page.click(`[data-card="${card}"]`);
      await waitForScreen(page, 'role');
      await context.close();
    });
  }

  it('a driver pressing the résumé card opens it, and Back returns home', async () => {
    const { page, context } = await openHome();
    await page.click('[data-card="resume_builder"]');
    await page.waitForSelector('[data-screen="profile"][data-subpage="resume_builder"]');
    await page.goBack();
    await waitForScreen(page, 'tab:home');
    await context.close();
  });
});

describe('tab presses', () => {
  it('pressing the active tab again scrolls home and services to the top', async () => {
    const { page, context } = await openHome();
    for (const tab of ['home', 'service']) {
      await page.click(`.tab-bar [data-tab="${tab}"]`);
      await page.waitForSelector(`[data-screen="${tab}"]`);
      await page.evaluate((t) => {
        document.querySelector(`[data-screen="${t}"]`).style.minHeight = '4000px';
        document.querySelector('.main-area').scrollTop = 1500;
      }, tab);
      assert.ok((await page.evaluate(() => document.querySelector('.main-area').scrollTop)) > 1000);
      await page.click(`.tab-bar [data-tab="${tab}"]`);
      await page.waitForFunction(() => document.querySelector('.main-area').scrollTop === 0, null, { timeout: 3000 });
    }
    await context.close();
  });
});

describe('Back and overlays', () => {
  const domClick = (page, selector) => page.evaluate((s) => document.querySelector(s).click(), selector);

  async function openTwoOverlays(page) {
    await page.click('[data-card="map"]');
    await page.waitForSelector('[data-overlay="map"]');
    // The second card lies under the first sheet; a script click reaches it as a second tap would.
    await domClick(page, '[data-card="music"]');
    await page.waitForSelector('[data-coming-soon="music"]');
  }

  it('two overlays close in reverse order on Back', async () => {
    const { page, context } = await openHome();
    await openTwoOverlays(page);
    await page.goBack();
    await page.waitForSelector('[data-coming-soon="music"]', { state: 'detached' });
    assert.ok(await page.$('[data-overlay="map"]'));
    await page.goBack();
    await page.waitForSelector('[data-overlay="map"]', { state: 'detached' });
    assert.equal(new URL(page.url()).pathname, '/');
    await context.close();
  });

  it('both closed by code cost one history step', async () => {
    const { page, context } = await openHome();
    await page.evaluate(() => {
      history.replaceState({ marker: 'base' }, '');
      window.__pops = 0;
      addEventListener('popstate', () => { window.__pops += 1; });
    });
    const before = await page.evaluate(() => history.length);
    await openTwoOverlays(page);
    assert.equal(await page.evaluate(() => history.length), before + 2);
    await domClick(page, '.app-header__brand');
    await page.waitForSelector('.sheet', { state: 'detached' });
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => window.__pops), 1);
    // One more Back leaves nothing open and lands on the page's own entry.
    await page.goBack();
    await page.waitForFunction(() => history.state?.marker === 'base');
    await context.close();
  });

  it('Escape closes a sheet, and its history entry goes with it', async () => {
    const { page, context } = await openHome();
    const before = await page.evaluate(() => history.state);
    await page.click('[data-card="map"]');
    await page.waitForSelector('[data-overlay="map"]');
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-overlay="map"]', { state: 'detached' });
    await page.waitForFunction((s) => JSON.stringify(history.state) === JSON.stringify(s), before);
    await context.close();
  });

  it('a study link closed with Back also leaves "/"', async () => {
    const { page, context } = await openPage(browser);
    await page.goto(`${server.url}/`);
    await page.goto(`${server.url}/kanji/%E8%BB%8A`);
    await page.waitForSelector('[data-overlay="studio"]');
    await page.goBack();
    await page.waitForSelector('[data-overlay="studio"]', { state: 'detached' });
    await page.waitForFunction(() => location.pathname === '/');
    await context.close();
  });
});

describe('layers', () => {
  /** Whether a press on the middle of the tab bar reaches the tab bar. */
  const tabBarOnTop = (page) => page.evaluate(() => {
    const r = document.querySelector('.tab-bar').getBoundingClientRect();
    return Boolean(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)?.closest('.tab-bar'));
  });
  /** How far above the tab bar an element ends (negative: it runs under the bar). */
  // Sheets slide in: the measure is taken once the element's animations have finished.
  const clearance = async (page, selector) => {
    await page.waitForFunction((s) => document.querySelector(s)?.getAnimations().every((a) => a.playState === 'finished'), selector);
    return page.evaluate((s) => document.querySelector('.tab-bar').getBoundingClientRect().top - document.querySelector(s).getBoundingClientRect().bottom, selector);
  };

  it('the map and the job detail lie under the tab bar and end above it; a sheet lies over it', async () => {
    const { page, context } = await openHome();
    await page.click('[data-card="map"]');
    await page.waitForSelector('[data-overlay="map"]');
    assert.equal(await tabBarOnTop(page), true);
    assert.ok((await clearance(page, '.sheet-root--under-tabbar .sheet')) >= 0);
    await page.click('.tab-bar [data-tab="jobs"]');
    await page.waitForSelector('[data-overlay="map"]', { state: 'detached' });

    await page.goto(`${server.url}/s/job/123`);
    await page.waitForSelector('[data-overlay="jobDetail"][data-job-id="123"]');
    assert.equal(await tabBarOnTop(page), true);
    assert.ok((await clearance(page, '.job-detail')) >= 0);
    await page.click('.tab-bar [data-tab="home"]');
    await page.waitForSelector('[data-overlay="jobDetail"]', { state: 'detached' });

    await page.click('[data-card="music"]');
    await page.waitForSelector('[data-coming-soon="music"]');
    assert.equal(await tabBarOnTop(page), false);
    await context.close();
  });
});

describe('home by role', () => {
  const company = (verification) => signedInStorage({ id: 'u-c1', email: 'hr@aoba.example', companyName: '青葉運輸株式会社', role: 'company', verification });

  for (const status of ['pending', 'verified', 'rejected', 'none']) {
    it(`a company sees its verification state (${status}) and its own cards, none of a driver's`, async () => {
      const { page, context } = await openHome({ local: company(status === 'none' ? undefined : { status }) });
      await page.waitForSelector(`[data-card="verification"][data-verification="${status}"]`);
      for (const card of ['my_ads', 'applications', 'employees', 'hiring_guide']) assert.ok(await page.$(`[data-card="${card}"]`), card);
      for (const card of ['jobs', 'international', 'resume_builder', 'rollcall', 'study']) assert.equal(await page.$(`[data-card="${card}"]`), null, card);
      await context.close();
    });
  }

  it('every coming-soon page says what it will hold, not one sentence for all; listings and applications are real pages', async () => {
    const { page, context } = await openHome({ local: company({ status: 'verified' }) });
    const sentences = new Set();
    for (const card of ['employees', 'hiring_guide']) {
      await page.click('.tab-bar [data-tab="home"]');
      await page.click(`[data-card="${card}"]`);
      await page.waitForSelector('[data-screen="profile"] [data-coming-soon] p');
      sentences.add(await page.textContent('[data-screen="profile"] [data-coming-soon] p'));
    }
    assert.equal(sentences.size, 2, [...sentences].join(' | '));
    for (const [card, page_] of [['my_ads', '[data-my-ads]'], ['applications', '[data-applications-page]']]) {
      await page.click('.tab-bar [data-tab="home"]');
      await page.click(`[data-card="${card}"]`);
      await page.waitForSelector(`[data-screen="profile"] ${page_}`);
    }
    await context.close();
  });

  it('a driver\'s home shows the real number of applications and no study count it has no data for', async () => {
    const { page, context } = await openHome();
    await page.waitForSelector('[data-card="study"]');
    assert.equal(await page.$('[data-card="study"] .pill'), null);
    // The applications count is real: this driver has none yet.
    assert.equal(await page.textContent('[data-card="applications"] [data-count="applications"]'), '0 total');
    await context.close();
  });
});

describe('screens whose script fails to load', () => {
  it('reload the page at most once per 15 s, then show the retry button', async () => {
    const opened = await openPage(browser, { local: DRIVER });
    const { page, context } = opened;
    await context.route(/\/assets\/Profile-[^/]+\.js$/, (route) => route.abort());
    let loads = 0;
    page.on('load', () => { loads += 1; });
    await page.goto(`${server.url}/`);
    await endSplash(page);

    await Promise.all([page.waitForEvent('load'), page.click('.tab-bar [data-tab="profile"]')]);
    assert.equal(loads, 2, 'the first failure reloads the page');

    await endSplash(page);
    await page.click('.tab-bar [data-tab="profile"]');
    const retry = await page.waitForSelector('[data-screen-error="Profile"] button');
    assert.equal((await retry.textContent()).trim(), '再試行 / Qayta yuklash');
    await page.waitForTimeout(500);
    assert.equal(loads, 2, 'no second reload within 15 s');

    // The retry button reloads on request, whatever the guard says.
    await Promise.all([page.waitForEvent('load'), retry.click()]);
    assert.equal(loads, 3);
    await context.close();
  });
});
