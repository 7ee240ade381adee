// The jobs tab inside the whole shell, against the real zelvo-server with its sample listings: a driver
// narrows the feed down to a ward, a line and a station, leaves for the map and comes back to the same
// list; the filter panel and the list keep their place and width in every language; the new-jobs pill
// brings the list back to its top. Screenshots land in <build>/test-artifacts/jobs-filters/.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { buildDir, launchBrowser } from './lib/harness.mjs';
import { freePort, startDevPage } from './lib/devPage.mjs';
import { call, login, registerAccount, startBackend } from './lib/server.mjs';

const shotsDir = join(buildDir, 'test-artifacts', 'jobs-filters');
const LANGS = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];

let backend;
let app;
let browser;
let company;
let driver;
const posted = {};

async function postJob(fields) {
  const job = { company: '港北ロジスティクス', salary: '月給28万円', licenses: ['lic_chugata'], ...fields };
  const res = await call(backend.url, 'POST', '/api/jobs', job, { Authorization: `Bearer ${company.token}` });
  assert.equal(res.status, 201, JSON.stringify(res.json));
  return res.json.job.id;
}

before(async () => {
  mkdirSync(shotsDir, { recursive: true });
  const port = await freePort();
  process.env.ZELVO_SEED_LISTINGS = '1';
  backend = await startBackend({ allowedOrigins: [`http://127.0.0.1:${port}`] });
  delete process.env.ZELVO_SEED_LISTINGS;
  app = await startDevPage({ page: 'jobs-shell-app', port, apiBase: backend.url });
  browser = await launchBrowser();
  backend.operator('create-account', ['--email', 'hr@kohoku.example.com', '--password', 'kohoku-pass-1', '--role', 'company']);
  const signedIn = await login(backend, 'hr@kohoku.example.com', 'kohoku-pass-1');
  company = { token: signedIn.token ?? signedIn.accessToken };
  // Two jobs in the same ward on different lines, and the sample trailer job elsewhere in Yokohama.
  posted.shinYokohama = await postJob({
    title: '新横浜 4t配送ドライバー', trainLine: '横浜市営地下鉄ブルーライン',
    location: { prefecture: '神奈川県', city: '横浜市港北区', addressLine: '新横浜2-1', lat: 35.5075, lng: 139.6176, nearestStation: '新横浜駅' },
  });
  posted.hiyoshi = await postJob({
    title: '日吉 2tルート配送', trainLine: '東急東横線',
    location: { prefecture: '神奈川県', city: '横浜市港北区', addressLine: '日吉本町1-1', lat: 35.5535, lng: 139.6466, nearestStation: '日吉駅' },
  });
  driver = await registerAccount(backend, { fullName: 'Aziz Karimov' });
});

after(async () => {
  await browser?.close();
  await app?.stop();
  await backend?.stop();
});

/** A signed-in driver's browser on the jobs tab, in `lang`, with a window of `width` × `height`. */
async function openJobsTab({ lang = 'ja', width = 1280, height = 860 } = {}) {
  const user = JSON.stringify(driver.user);
  const local = {
    zelvo_lang: lang, zelvo_jwt_token: driver.token ?? driver.accessToken, zelvo_refresh_token: driver.refreshToken,
    zelvo_session_id_v1: driver.sessionId, zelvo_auth_user: user, zelvo_user_session: user,
  };
  const context = await browser.newContext({
    viewport: { width, height }, reducedMotion: 'reduce',
    storageState: { cookies: [], origins: [{ origin: app.url, localStorage: Object.entries(local).map(([name, value]) => ({ name, value })) }] },
  });
  await context.addInitScript(() => sessionStorage.setItem('zelvo_dev_skip_splash', '1'));
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(app.url);
  // The first visit compiles the whole shell from source: allow for that.
  await page.waitForSelector('.tab-bar [data-tab="jobs"]', { timeout: 180_000 });
  await page.click('.tab-bar [data-tab="jobs"]');
  await page.waitForSelector('article[data-job-id]', { timeout: 30_000 });
  await page.waitForFunction(() => window.__zelvo.feed.getState().status !== 'loading');
  return { page, context, errors };
}

const shownIds = (page) => page.$$eval('article[data-job-id]', (cards) => cards.map((c) => c.getAttribute('data-job-id')));
const activeChips = (page) => page.$$eval('.feed-status [data-filter]', (items) => items.map((i) => i.getAttribute('data-filter')));

describe('filters across tabs', () => {
  it('神奈川県 -> 横浜市 -> 港北区, a line and a station survive a trip to the map and back', async () => {
    const { page, context, errors } = await openJobsTab();
    await page.click('button[aria-expanded]:has-text("絞り込み")');
    await page.selectOption('select[aria-label="勤務地"]', 'kanagawa');

    await page.click('[data-picker="cities"]');
    const tree = page.locator('[role="dialog"]');
    await tree.locator('button[aria-label="横浜市の区を表示"]').click();
    await tree.locator('label:has-text("港北区") input[type="checkbox"]').check();
    await tree.locator('button:has-text("決定")').click();

    await page.click('[data-picker="lines"]');
    await page.locator('[role="dialog"] button:has-text("ブルーライン")').click();
    await page.click('[data-picker="stations"]');
    await page.locator('[role="dialog"] input[type="search"]').fill('新横浜');
    await page.locator('[role="dialog"] button:has-text("新横浜駅")').click();

    await page.waitForFunction((id) => {
      const ids = [...document.querySelectorAll('article[data-job-id]')].map((c) => c.getAttribute('data-job-id'));
      return ids.length === 1 && ids[0] === id;
    }, posted.shinYokohama);
    const chipsBefore = await activeChips(page);
    assert.deepEqual(chipsBefore, ['prefecture', 'city:横浜市港北区', 'line:横浜市営地下鉄ブルーライン', 'station:新横浜駅']);
    await page.screenshot({ path: join(shotsDir, 'kohoku-filtered-ja.png') });

    // To the map (from the home tab's card) and back to the jobs tab.
    await page.click('.tab-bar [data-tab="home"]');
    await page.click('[data-card="map"]');
    await page.waitForFunction(() => document.body.classList.contains('scroll-locked'));
    await page.goBack();
    await page.waitForFunction(() => !document.body.classList.contains('scroll-locked'));
    await page.click('.tab-bar [data-tab="jobs"]');
    await page.waitForSelector('article[data-job-id]');

    assert.deepEqual(await shownIds(page), [posted.shinYokohama]);
    assert.deepEqual(await activeChips(page), chipsBefore);
    await page.click('button[aria-expanded]:has-text("絞り込み")');
    assert.equal(await page.inputValue('select[aria-label="勤務地"]'), 'kanagawa');
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('the home card for overseas applicants leaves a chip, and the chip takes the filter off', async () => {
    const { page, context } = await openJobsTab({ lang: 'en' });
    const all = (await page.evaluate(() => window.__zelvo.feed.getState().jobs.length));
    await page.click('.tab-bar [data-tab="home"]');
    await page.click('[data-card="international"]');
    await page.waitForSelector('.feed-status [data-filter="segment"]');
    assert.match(await page.textContent('.feed-status [data-filter="segment"]'), /Open to applicants abroad/);
    await page.click('.feed-status [data-filter="segment"] button');
    await page.waitForFunction((n) => document.querySelector('.feed-count')?.getAttribute('data-count') === String(n), all);
    await context.close();
  });
});

describe('layout of the jobs tab', () => {
  it('keeps the list column in place in every language and when the filters open; the count stays in view', async () => {
    const geometry = [];
    for (const lang of LANGS) {
      const { page, context } = await openJobsTab({ lang });
      const column = () => page.$eval('.feed-main', (el) => { const r = el.getBoundingClientRect(); return [Math.round(r.left), Math.round(r.width)]; });
      const closed = await column();
      // The search field shows its whole placeholder.
      const cut = await page.$eval('.feed-search input', (input) => {
        const style = getComputedStyle(input);
        const ctx = document.createElement('canvas').getContext('2d');
        ctx.font = style.font;
        const room = input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        return ctx.measureText(input.placeholder).width > room;
      });
      assert.equal(cut, false, `${lang}: search placeholder cut`);
      // The employment badge sits in the tag row, clear of the picture.
      const overlaps = await page.$$eval('article[data-job-id]', (cards) => cards.filter((card) => {
        const photo = card.querySelector('.job-card-photo')?.getBoundingClientRect();
        const badge = card.querySelector('.job-type')?.getBoundingClientRect();
        return photo && badge && badge.left < photo.right && badge.right > photo.left && badge.top < photo.bottom && badge.bottom > photo.top;
      }).length);
      assert.equal(overlaps, 0, `${lang}: badge over the picture`);
      await page.screenshot({ path: join(shotsDir, `feed-${lang}.png`) });

      await page.click('button[aria-expanded].feed-button');
      await page.waitForSelector('[data-panel="filters"]');
      assert.deepEqual(await column(), closed, `${lang}: the list moved when the filters opened`);
      // A chip far down the panel: the count of what matches is still on screen.
      await page.click('[data-panel="filters"] .feed-chip >> text=/Track C/');
      const countInView = await page.$eval('.feed-count', (el) => {
        const r = el.getBoundingClientRect();
        return r.top >= 0 && r.bottom <= window.innerHeight;
      });
      assert.equal(countInView, true, `${lang}: count out of view with the filters open`);
      await page.screenshot({ path: join(shotsDir, `filters-${lang}.png`) });
      geometry.push(closed);
      await context.close();
    }
    assert.equal(new Set(geometry.map((g) => g.join())).size, 1, `column differs by language: ${JSON.stringify(geometry)}`);
  });

  it('on a narrow window the panel sits above the list and the count sticks at the top while choosing', async () => {
    const { page, context } = await openJobsTab({ lang: 'ru', width: 980, height: 720 });
    await page.click('button[aria-expanded].feed-button');
    await page.click('[data-panel="filters"] .feed-chip >> text=/Track B/');
    const bar = await page.$eval('.feed-status', (el) => { const r = el.getBoundingClientRect(); return [r.top, r.bottom]; });
    assert.ok(bar[0] >= 0 && bar[1] <= 720, `status bar at ${bar}`);
    await page.screenshot({ path: join(shotsDir, 'filters-narrow-ru.png') });
    await context.close();
  });
});

describe('new jobs pill', () => {
  it('counts only new jobs that pass the filters and brings the list back to its top', async () => {
    const { page, context } = await openJobsTab();
    await page.click('.tab-bar [data-tab="home"]');
    await page.click('.tab-bar [data-tab="jobs"]');
    await page.click('button[aria-expanded]:has-text("絞り込み")');
    await page.click('[data-panel="filters"] .feed-chip >> text=正社員');
    await page.click('button:has-text("結果を見る")');
    await page.evaluate(() => document.querySelector('.main-area').scrollTo(0, 10_000));
    await postJob({ title: '新着 正社員ドライバー', type: '正社員', location: { prefecture: '東京都', city: '品川区', lat: 35.609, lng: 139.73 } });
    await postJob({ title: '新着 アルバイト', type: 'アルバイト', location: { prefecture: '東京都', city: '品川区', lat: 35.609, lng: 139.73 } });
    await page.evaluate(() => window.__zelvo.feed.checkNew());
    await page.click('text=1件の新着求人');
    await page.waitForFunction(() => document.querySelector('.main-area').scrollTop === 0);
    await page.waitForSelector('article:has-text("新着 正社員ドライバー")');
    assert.equal(await page.$('article:has-text("新着 アルバイト")'), null);
    await context.close();
  });
});
