// The public pages the bundle carries: each is a real page that loads under the host's policy.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openPage, startAssetServer } from './lib/harness.mjs';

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

const PAGES = {
  '/guide.html': '使い方ガイド',
  '/privacy.html': 'プライバシーポリシー',
  '/terms.html': '利用規約',
  '/tokushoho.html': '特定商取引法に基づく表記',
  '/support.html': 'サポート',
  '/delete-account.html': 'アカウントの削除',
};

describe('public pages', () => {
  for (const [path, heading] of Object.entries(PAGES)) {
    it(`${path} is a styled page with its heading and no policy violations`, async () => {
      const { page, context, errors } = await openPage(browser);
      const violations = [];
      page.on('console', (m) => /Content Security Policy/i.test(m.text()) && violations.push(m.text()));
      const res = await page.goto(`${server.url}${path}?from=app&lang=en`);
      assert.equal(res.status(), 200);
      assert.match(res.headers()['content-type'], /text\/html/);
      assert.equal((await page.textContent('h1')).trim(), heading);
      // The shared style sheet applied: articles are cards.
      assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('article')).borderTopLeftRadius), '20px');
      assert.deepEqual([violations, errors], [[], []]);
      await context.close();
    });
  }

  it('the role screen links to them in the current language', async () => {
    const { page, context } = await openPage(browser, { local: { zelvo_lang: 'vi' } });
    await page.goto(`${server.url}/`);
    await page.click('[data-screen="splash"]');
    await page.waitForSelector('.role-screen__links a');
    const hrefs = await page.$$eval('.role-screen__links a', (as) => as.map((a) => a.getAttribute('href')));
    assert.ok(hrefs.includes('/privacy.html?from=app&lang=vi'), hrefs.join());
    assert.ok(hrefs.every((h) => h.includes('lang=vi')));
    await context.close();
  });
});
