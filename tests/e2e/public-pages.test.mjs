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

// The pages a user reaches from the app in their own language, with their heading in each.
const TRANSLATED = {
  '/guide.html': { ja: '使い方ガイド', uz: "Qo'llanma", en: 'Guide', ru: 'Руководство', zh: '使用指南', vi: 'Hướng dẫn', ne: 'प्रयोग निर्देशिका' },
  '/privacy.html': { ja: 'プライバシーポリシー', uz: 'Maxfiylik siyosati', en: 'Privacy policy', ru: 'Политика конфиденциальности', zh: '隐私政策', vi: 'Chính sách quyền riêng tư', ne: 'गोपनीयता नीति' },
  '/terms.html': { ja: '利用規約', uz: 'Foydalanish shartlari', en: 'Terms of use', ru: 'Условия использования', zh: '使用条款', vi: 'Điều khoản sử dụng', ne: 'प्रयोगका सर्तहरू' },
  '/support.html': { ja: 'サポート', uz: 'Yordam', en: 'Support', ru: 'Поддержка', zh: '客服支持', vi: 'Hỗ trợ', ne: 'सहायता' },
};

/** The heading the reader sees: the only h1 that is rendered. */
const visibleHeading = (page) => page.evaluate(() => [...document.querySelectorAll('h1')].filter((h) => h.offsetParent !== null).map((h) => h.textContent.trim()));

describe('public pages', () => {
  for (const [path, heading] of Object.entries(PAGES)) {
    it(`${path} is a styled page with its heading and no policy violations`, async () => {
      const { page, context, errors } = await openPage(browser);
      const violations = [];
      page.on('console', (m) => /Content Security Policy/i.test(m.text()) && violations.push(m.text()));
      const res = await page.goto(`${server.url}${path}?from=app&lang=ja`);
      assert.equal(res.status(), 200);
      assert.match(res.headers()['content-type'], /text\/html/);
      assert.deepEqual(await visibleHeading(page), [heading]);
      // The shared style sheet applied: articles are cards.
      assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('article')).borderTopLeftRadius), '20px');
      assert.deepEqual([violations, errors], [[], []]);
      await context.close();
    });
  }

  for (const [path, headings] of Object.entries(TRANSLATED)) {
    it(`${path} shows only the language the app asked for, in all seven`, async () => {
      const { page, context, errors } = await openPage(browser);
      for (const [lang, heading] of Object.entries(headings)) {
        await page.goto(`${server.url}${path}?from=app&lang=${lang}`);
        assert.deepEqual(await visibleHeading(page), [heading], `${path} in ${lang}`);
        assert.equal(await page.evaluate(() => document.documentElement.lang), lang);
        assert.equal(await page.title(), `${heading} — Zelvo`);
        // The way on to the other pages stays in the reader's language.
        const privacyLink = await page.getAttribute('footer a[data-page="privacy"]', 'href');
        assert.equal(privacyLink, `/privacy.html?lang=${lang}`);
        assert.equal(await page.textContent('footer a[data-page="privacy"]'), TRANSLATED['/privacy.html'][lang]);
      }
      // Without a language in the address, the one chosen in the app on this device.
      await page.evaluate(() => localStorage.setItem('zelvo_lang', 'ru'));
      await page.goto(`${server.url}${path}`);
      assert.deepEqual(await visibleHeading(page), [headings.ru]);
      // The switcher offers every language and marks the current one.
      assert.deepEqual(await page.$$eval('nav.langs a', (as) => as.map((a) => a.lang)), ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne']);
      assert.equal(await page.getAttribute('nav.langs a[aria-current]', 'lang'), 'ru');
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  it('the role screen links to them in the current language', async () => {
    const { page, context } = await openPage(browser, { local: { zelvo_lang: 'vi' } });
    await page.goto(`${server.url}/`);
    // The splash ends by itself; pressing it races its own end.
    await page.waitForSelector('.role-screen__links a');
    const hrefs = await page.$$eval('.role-screen__links a', (as) => as.map((a) => a.getAttribute('href')));
    assert.ok(hrefs.includes('/privacy.html?from=app&lang=vi'), hrefs.join());
    assert.ok(hrefs.every((h) => h.includes('lang=vi')));
    await context.close();
  });
});
