// Study progress of one learner on two devices (two browser profiles) against the real zelvo-server:
// each studies different cards (and one the same card) while offline, nothing reaches the server, and
// once both are online and have synced, both hold every review of both, whichever push arrived first.
import { after, before, it } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './lib/harness.mjs';
import { freePort, startDevPage } from './lib/devPage.mjs';
import { registerAccount, startBackend } from './lib/server.mjs';

let backend;
let app;
let browser;

before(async () => {
  const port = await freePort();
  backend = await startBackend({ allowedOrigins: [`http://127.0.0.1:${port}`] });
  app = await startDevPage({ page: 'study-sync-app', port, apiBase: backend.url });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await app?.stop();
  await backend?.stop();
});

/** A device: its own browser profile signed in as the account, with the progress page open. */
async function openDevice(account) {
  const user = JSON.stringify(account.user);
  const seed = {
    zelvo_lang: 'en', zelvo_jwt_token: account.token ?? account.accessToken, zelvo_refresh_token: account.refreshToken,
    zelvo_session_id_v1: account.sessionId, zelvo_auth_user: user, zelvo_user_session: user, zelvo_clean_slate_v1: '2026-10-24-clean-v1',
  };
  const context = await browser.newContext({
    storageState: { cookies: [], origins: [{ origin: app.url, localStorage: Object.entries(seed).map(([name, value]) => ({ name, value })) }] },
  });
  const page = await context.newPage();
  await page.goto(`${app.url}/`);
  await page.waitForFunction(() => document.getElementById('status')?.textContent === 'ready', null, { timeout: 60_000 });
  await page.evaluate((id) => window.__study.selectProgressUser(id), account.user.id);
  return { context, page };
}

const study = (device, reviews) =>
  device.page.evaluate((list) => { for (const [type, id, rating] of list) window.__study.recordReview(type, id, rating); }, reviews);
const pushNow = (device) => device.page.evaluate(() => window.__study.schedulePush(window.__study.getProgressState(), { immediate: true }));
const cardsOf = (device) => device.page.evaluate(() => window.__study.getProgressState().cards);

for (const order of [['a', 'b'], ['b', 'a']]) {
  it(`two devices keep every review of both after syncing (${order.join(' then ')} reaches the server first)`, async () => {
    const account = await registerAccount(backend);
    const devices = { a: await openDevice(account), b: await openDevice(account) };
    try {
      for (const d of Object.values(devices)) await d.context.setOffline(true);
      await study(devices.a, [['kanji', '日', 'again'], ['kanji', '月', 'good']]);
      await study(devices.b, [['vocab', 'v_n5_009', 'hard'], ['kanji', '火', 'easy']]);
      // b also reviews 日, in a later second than a did (the wire form keeps whole seconds): b's review
      // is the one both must keep.
      const aReviewedAt = (await cardsOf(devices.a))['kanji:日'].lastReviewAt;
      await devices.b.page.waitForFunction((t) => Date.now() >= t, Math.floor(aReviewedAt / 1000) * 1000 + 1000);
      await study(devices.b, [['kanji', '日', 'easy']]);
      for (const d of Object.values(devices)) assert.equal(await pushNow(d), false, 'offline: nothing is sent');

      for (const d of Object.values(devices)) await d.context.setOffline(false);
      for (const name of order) assert.equal(await pushNow(devices[name]), true, `${name} pushes`);
      for (const d of Object.values(devices)) await d.page.evaluate(() => window.__study.pullProgressFromCloud());

      for (const [name, d] of Object.entries(devices)) {
        const cards = await cardsOf(d);
        assert.deepEqual(Object.keys(cards).sort(), ['kanji:日', 'kanji:月', 'kanji:火', 'vocab:v_n5_009'], name);
        assert.equal(cards['kanji:日'].lapses, 0, `${name}: b's later review of 日 wins`);
        assert.equal(cards['kanji:月'].reps, 1, name);
        assert.equal(cards['vocab:v_n5_009'].state, 'learning', name);
        assert.equal(await d.page.evaluate(() => window.__study.getProgressState().stats.totalReviews), 3, `${name}: the larger count`);
      }
    } finally {
      for (const d of Object.values(devices)) await d.context.close();
    }
  });
}
