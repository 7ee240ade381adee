// The jobs tab in headless Chromium against the real zelvo-server with its sample listings: search in
// several UI languages, the salary chip, new jobs behind the pill, withdrawn jobs, the block list, and
// the cached list when the server is gone.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './lib/harness.mjs';
import { freePort, startDevPage } from './lib/devPage.mjs';
import { call, login, startBackend } from './lib/server.mjs';

let backend;
let app;
let browser;
let company;

before(async () => {
  const port = await freePort();
  process.env.ZELVO_SEED_LISTINGS = '1';
  backend = await startBackend({ allowedOrigins: [`http://127.0.0.1:${port}`] });
  delete process.env.ZELVO_SEED_LISTINGS;
  app = await startDevPage({ page: 'jobs-app', port, apiBase: backend.url });
  browser = await launchBrowser();
  backend.operator('create-account', ['--email', 'hr@aoba.example.com', '--password', 'aoba-pass-1', '--role', 'company']);
  const signedIn = await login(backend, 'hr@aoba.example.com', 'aoba-pass-1');
  company = { token: signedIn.token ?? signedIn.accessToken };
});

after(async () => {
  await browser?.close();
  await app?.stop();
  await backend?.stop();
});

async function openFeed(lang = 'ja') {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${app.url}/?lang=${lang}`);
  await page.waitForSelector('article[data-job-id]', { timeout: 30_000 });
  await settled(page);
  return { page, context };
}

/** Opens every page of the list, so what a filter or block removes is in view. */
async function showAll(page) {
  // Clicked in the page: the sentinel below the list may show the next cards (and remove the button)
  // between Playwright finding the button and clicking it.
  for (let i = 0; i < 20 && (await page.evaluate(() => { const more = document.querySelector('.feed-more'); more?.click(); return !!more; })); i += 1) {
    await settled(page);
  }
}

/** Waits until the feed has stopped loading and its cards stop changing (the first paint may be partial). */
async function settled(page) {
  await page.waitForFunction(() => window.__zelvo?.feed?.getState().status !== 'loading', undefined, { timeout: 30_000 });
  let last = -1;
  for (let i = 0; i < 50; i += 1) {
    const now = await page.$$eval('article[data-job-id]', (cards) => cards.length);
    if (now === last) return;
    last = now;
    await page.waitForTimeout(250);
  }
}

const shownIds = (page) => page.$$eval('article[data-job-id]', (cards) => cards.map((c) => c.getAttribute('data-job-id')));
const search = async (page, text) => {
  await page.fill('input[type="search"]', text);
  await page.waitForFunction((n) => document.querySelectorAll('article[data-job-id]').length <= n, 3);
};

describe('jobs tab against the real backend', () => {
  it('finds the Tokyo heavy-truck job by "tokyo 大型" in Japanese, Russian, Chinese and Nepali', async () => {
    for (const lang of ['ja', 'ru', 'zh', 'ne']) {
      const { page, context } = await openFeed(lang);
      assert.ok((await shownIds(page)).length >= 10, lang);
      await search(page, 'tokyo 大型');
      assert.deepEqual(await shownIds(page), ['sample-job-tokyo-oogata'], lang);
      await context.close();
    }
  });

  it('the ¥250,000+ chip keeps the monthly, daily and yearly jobs and drops the hourly ones', async () => {
    const { page, context } = await openFeed('ja');
    await page.click('button[aria-expanded]');
    await page.click('text=¥250,000+');
    await page.waitForFunction(() => !document.querySelector('[data-job-id="sample-job-tokyo-route"]'));
    const ids = await shownIds(page);
    for (const id of ['sample-job-tokyo-oogata', 'sample-job-osaka-oogata', 'sample-job-kanagawa-trailer']) assert.ok(ids.includes(id), id);
    for (const id of ['sample-job-tokyo-route', 'sample-job-saitama-forklift']) assert.ok(!ids.includes(id), id);
    await context.close();
  });

  it('new jobs wait behind the pill; a withdrawn job leaves the list and the published mirror', async () => {
    const { page, context } = await openFeed('ja');
    const job = {
      title: '新着 2tドライバー', company: '青葉運輸株式会社', salary: '月給27万円', licenses: ['lic_futsu'],
      location: { prefecture: '東京都', city: '品川区', lat: 35.609, lng: 139.73 },
    };
    const created = await call(backend.url, 'POST', '/api/jobs', job, { Authorization: `Bearer ${company.token}` });
    assert.equal(created.status, 201, created.text);
    const id = created.json.job.id;
    await page.evaluate(() => window.__zelvo.feed.checkNew());
    await page.click('text=1件の新着求人');
    await page.waitForSelector(`[data-job-id="${id}"]`);

    // This device published it too: its mirror copy must go with the server's withdrawal.
    await page.evaluate((record) => localStorage.setItem('zelvo_published_company_jobs_v1', JSON.stringify([record, { id: 'local_draft_1', title: '下書き' }])), created.json.job);
    const removed = await call(backend.url, 'DELETE', `/api/jobs/${id}`, undefined, { Authorization: `Bearer ${company.token}` });
    assert.equal(removed.status, 200);
    await page.evaluate(() => window.__zelvo.feed.checkNew());
    await page.waitForSelector(`[data-job-id="${id}"]`, { state: 'detached' });
    const mirror = await page.evaluate(() => JSON.parse(localStorage.getItem('zelvo_published_company_jobs_v1')).map((j) => j.id));
    assert.deepEqual(mirror, ['local_draft_1']);
    await context.close();
  });

  it('blocking a company hides all its jobs at once and unblocking brings them back', async () => {
    const { page, context } = await openFeed('ja');
    await showAll(page);
    const before = await shownIds(page);
    const sakura = before.filter((id) => id.startsWith('sample-job-tokyo'));
    assert.equal(sakura.length, 2);
    await page.evaluate(() => window.__zelvo.blockTarget('company', 'sample-co-sakura'));
    await page.waitForFunction(() => !document.querySelector('[data-job-id^="sample-job-tokyo"]'));
    assert.deepEqual(await shownIds(page), before.filter((id) => !sakura.includes(id)));
    await page.evaluate(() => window.__zelvo.unblockTarget('company', 'sample-co-sakura'));
    await page.waitForSelector('[data-job-id="sample-job-tokyo-route"]');
    await context.close();
  });

  it('the job map shows a pin per located job over failing tiles and opens the tapped job', async () => {
    const { page, context } = await openFeed('ja');
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    // Tiles never load here, whatever the network: the map must stay usable without them.
    await context.route(/\/\d+\/\d+\/\d+\.png$/, (route) => route.abort('internetdisconnected'));
    const located = await page.evaluate(() => window.__zelvo.feed.getState().jobs.filter((j) => Number.isFinite(j.lat) && Number.isFinite(j.lng)).length);
    assert.ok(located > 0);
    await page.click('button:has-text("地図で見る")');
    await page.waitForSelector('.leaflet-container .leaflet-marker-icon.job-pin');
    const shown = () => page.$$eval('.leaflet-marker-icon.job-pin', (pins) => pins.length);
    assert.equal(await shown(), located);
    assert.equal(await page.$$eval('.leaflet-marker-icon img, img.leaflet-marker-icon', (imgs) => imgs.length), 0);
    await page.click('.leaflet-marker-icon.job-pin >> nth=0');
    await page.waitForSelector('.job-map-preview >> text=求人を見る');
    assert.equal(await page.$$eval('.leaflet-marker-icon.job-pin.on', (pins) => pins.length), 1);
    await page.click('button[aria-label="地図を閉じる"]');
    await page.waitForSelector('.leaflet-container', { state: 'detached' });
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('with the server gone the feed keeps its cached jobs and says so', async () => {
    const { page, context } = await openFeed('ja');
    const feedSize = () => page.evaluate(() => window.__zelvo.feed.getState().jobs.length);
    const cached = await feedSize();
    await context.route('**/api/jobs**', (route) => route.abort('connectionrefused'));
    await page.reload();
    await page.waitForSelector('article[data-job-id]');
    await page.waitForSelector('text=オフライン — 保存済みの求人を表示中');
    assert.equal(await feedSize(), cached);
    assert.ok((await shownIds(page)).length > 0);
    await context.unroute('**/api/jobs**');
    await page.evaluate(() => window.__zelvo.feed.checkNew());
    await page.waitForSelector('text=オフライン — 保存済みの求人を表示中', { state: 'detached' });
    await context.close();
  });
});
