// First-run flow and languages, tried as a new user would in headless Chromium against the asset server.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { buildDir, currentScreen, launchBrowser, openPage, signedInStorage, startAssetServer, waitForScreen } from './lib/harness.mjs';

let server;
let browser;
const shotsDir = join(buildDir, 'test-artifacts', 'shell-screens');

before(async () => {
  server = await startAssetServer();
  browser = await launchBrowser();
  mkdirSync(shotsDir, { recursive: true });
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

/** Taps the splash if it is still up. It also ends by itself, so the tap must not wait for an element that may be gone. */
const endSplash = (page) => page.evaluate(() => document.querySelector('[data-screen="splash"]')?.click());

/** Records the order of shell screens as they appear. */
async function recordScreens(page) {
  await page.addInitScript(() => {
    window.__screens = [];
    const note = () => {
      const main = document.querySelector('.main-area');
      const s = main ? `tab:${main.getAttribute('data-tab')}` : document.querySelector('[data-screen]')?.getAttribute('data-screen');
      if (s && window.__screens[window.__screens.length - 1] !== s) window.__screens.push(s);
    };
    new MutationObserver(note).observe(document, { subtree: true, childList: true, attributes: true });
  });
}

describe('first start', () => {
  it('empty storage: splash, then the language choice, then the role screen', async () => {
    const { page, context, errors } = await openPage(browser);
    await recordScreens(page);
    await page.goto(`${server.url}/`);
    await waitForScreen(page, 'language');
    assert.equal(await page.getAttribute('[aria-checked="true"]', 'data-lang'), 'ja');
    await page.click('[data-lang="en"]');
    await waitForScreen(page, 'role');
    assert.deepEqual(await page.evaluate(() => window.__screens), ['splash', 'language', 'role']);
    assert.equal(await page.evaluate(() => localStorage.getItem('zelvo_lang')), 'en');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('offline: the language screen comes without asking any outside host, and the handwriting font is the bundle\'s own', async () => {
    const { page, context, errors } = await openPage(browser);
    const outside = [];
    await context.route((url) => !['127.0.0.1', 'localhost'].includes(url.hostname), (route) => {
      outside.push(route.request().url());
      return route.abort('internetdisconnected');
    });
    const fontErrors = [];
    page.on('console', (m) => m.type() === 'error' && /font|klee|woff/i.test(m.text()) && fontErrors.push(m.text()));
    await page.goto(`${server.url}/`);
    await waitForScreen(page, 'language');
    assert.deepEqual(outside, []);
    assert.deepEqual(fontErrors, []);

    // Both weights are declared from the bundle, never holding text back, and load from the asset store.
    const faces = await page.evaluate(() => [...document.fonts].filter((f) => f.family.replace(/["']/g, '') === 'Klee One').map((f) => `${f.weight}:${f.display}`).sort());
    assert.deepEqual(faces, ['400:swap', '600:swap']);
    const loaded = await page.evaluate(async () => (await document.fonts.load('600 96px "Klee One"', '車')).map((f) => f.status));
    assert.deepEqual(loaded, ['loaded']);
    const served = await page.evaluate(async () => {
      const r = await fetch('/fonts/KleeOne-Regular.woff2');
      const bytes = new Uint8Array(await r.arrayBuffer());
      return [r.status, String.fromCharCode(...bytes.slice(0, 4))];
    });
    assert.deepEqual(served, [200, 'wOF2']);
    assert.equal((await page.evaluate(async () => (await fetch('/fonts/KleeOne-LICENSE.txt')).text())).includes('OFL'), true);
    assert.deepEqual(outside, []);
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('stored language and no session: splash, then straight to the role screen', async () => {
    const { page, context } = await openPage(browser, { local: { zelvo_lang: 'vi' } });
    await recordScreens(page);
    await page.goto(`${server.url}/`);
    await waitForScreen(page, 'role');
    assert.deepEqual(await page.evaluate(() => window.__screens), ['splash', 'role']);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'vi');
    await context.close();
  });

  it('?lang=ru shows Russian but still asks for the language, and is not stored', async () => {
    const { page, context } = await openPage(browser);
    await page.goto(`${server.url}/?lang=ru`);
    await waitForScreen(page, 'language');
    assert.equal(await page.getAttribute('[aria-checked="true"]', 'data-lang'), 'ru');
    assert.match(await page.textContent('.lang-screen__title'), /Выберите язык/);
    assert.equal(await page.evaluate(() => localStorage.getItem('zelvo_lang')), null);
    await context.close();
  });

  it('a second language press within 350 ms wins', async () => {
    const { page, context } = await openPage(browser);
    await page.goto(`${server.url}/`);
    await waitForScreen(page, 'language');
    await page.click('[data-lang="ru"]');
    await page.click('[data-lang="ne"]');
    await waitForScreen(page, 'role');
    assert.equal(await page.evaluate(() => localStorage.getItem('zelvo_lang')), 'ne');
    await context.close();
  });

  it('the splash ends on a tap (with the page clock stopped, no timer can end it)', async () => {
    const { page, context } = await openPage(browser, { local: { zelvo_lang: 'ja' } });
    await page.clock.install();
    await page.clock.pauseAt(Date.now() + 60_000);
    await page.goto(`${server.url}/`);
    await page.waitForSelector('[data-screen="splash"]');
    await page.click('[data-screen="splash"]');
    assert.equal(await page.$('[data-screen="splash"]'), null, 'the tap ended it while no time passed');
    await page.clock.resume();
    await page.waitForSelector('[data-screen="role"]', { timeout: 15_000 });
    await context.close();
  });
});

// Latin words that may stand in any language: the product name and a few fixed abbreviations.
const ALLOWED_LATIN = new Set(['Zelvo', 'AI', 'RSO', 'JIS']);
const NON_LATIN = new Set(['ja', 'ru', 'zh', 'ne']);

/** Screenshots wait for the frame after the last change, so they show what the DOM holds. */
async function shot(page, path) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await page.screenshot({ path });
}

async function visibleText(page) {
  return page.evaluate(() => document.body.innerText);
}

function assertLooksTranslated(lang, screen, text) {
  const keyLike = text.match(/\b[a-z]+[A-Z][A-Za-z]*\b/g) ?? [];
  assert.deepEqual(keyLike, [], `${lang}/${screen}: raw keys on screen`);
  if (NON_LATIN.has(lang)) {
    const latin = (text.match(/[A-Za-z]{3,}/g) ?? []).filter((w) => !ALLOWED_LATIN.has(w));
    // The language screen lists every language by its own name; nothing else may be in Latin letters.
    const allowedHere = screen === 'language' ? ['English', 'Tiếng', 'Việt', 'Nam', 'zbekcha', 'zbek', 'tili'] : [];
    assert.deepEqual(latin.filter((w) => !allowedHere.some((a) => w.startsWith(a) || a.startsWith(w))), [], `${lang}/${screen}: Latin text leaks`);
  }
}

describe('every shell screen in each of the seven languages', () => {
  for (const lang of ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne']) {
    it(lang, async () => {
      const { page, context, errors } = await openPage(browser, { local: { zelvo_lang: lang } });
      await page.goto(`${server.url}/?lang=${lang}`);
      await endSplash(page);
      await waitForScreen(page, 'role');
      assertLooksTranslated(lang, 'role', await visibleText(page));
      await shot(page, join(shotsDir, `${lang}-role.png`));

      await page.click('.role-screen__guest');
      await waitForScreen(page, 'tab:jobs');
      await page.waitForSelector('[data-screen="jobs"]');

      await page.click('.tab-bar [data-tab="home"]');
      await page.waitForSelector('[data-screen="home"]');
      assertLooksTranslated(lang, 'home', await visibleText(page));
      await shot(page, join(shotsDir, `${lang}-home.png`));

      await page.click('.tab-bar [data-tab="profile"]');
      await page.waitForSelector('[data-screen="profile"]');
      assertLooksTranslated(lang, 'profile', await visibleText(page));
      await shot(page, join(shotsDir, `${lang}-profile.png`));

      await page.click('[data-action="language"]');
      await waitForScreen(page, 'language');
      assertLooksTranslated(lang, 'language', await visibleText(page));
      await shot(page, join(shotsDir, `${lang}-language.png`));
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  it('Japanese screens show no English text of the tables', async () => {
    const { page, context } = await openPage(browser, { local: { zelvo_lang: 'ja' } });
    await page.goto(`${server.url}/`);
    await endSplash(page);
    await page.click('.role-screen__guest');
    await page.click('.tab-bar [data-tab="home"]');
    await page.waitForSelector('[data-screen="home"]');
    const text = await visibleText(page);
    for (const english of ['Jobs', 'Home', 'Profile', 'Driving schools', 'Coming soon', 'Services']) {
      assert.ok(!text.includes(english), `English "${english}" on the Japanese home screen`);
    }
    assert.ok(text.includes('ホーム') && text.includes('マイページ'));
    await context.close();
  });
});

describe('call companion', () => {
  it('a meeting joined in this tab within six hours replaces the role screen; guest mode leaves it', async () => {
    const meeting = JSON.stringify({ roomId: 'meet-interview-42', peerName: '', jobTitle: '大型ドライバー（東京）', savedAt: Date.now() - 5 * 60_000 });
    const { page, context } = await openPage(browser, { local: { zelvo_lang: 'en' }, session: { zelvo_active_meet_session_v1: meeting } });
    await page.goto(`${server.url}/`);
    await waitForScreen(page, 'call-companion');
    assert.match(await page.textContent('.call-companion__card h1'), /大型ドライバー/);
    await page.click('text=Browse Jobs & Driving Schools (Guest Mode)');
    await waitForScreen(page, 'tab:jobs');
    await context.close();
  });
});

describe('settings', () => {
  it('dark mode is stored and tags the document', async () => {
    const { page, context } = await openPage(browser, { local: { zelvo_lang: 'en' } });
    await page.goto(`${server.url}/`);
    await endSplash(page);
    await page.click('.role-screen__guest');
    await page.click('.theme-switch');
    assert.equal(await page.evaluate(() => localStorage.getItem('zelvo_darkmode')), 'true');
    assert.equal(await page.evaluate(() => document.documentElement.className), 'dark-mode');
    await page.reload();
    assert.equal(await page.evaluate(() => document.documentElement.classList.contains('dark-mode')), true);
    await context.close();
  });
});

describe('logout', () => {
  it('returns to the role screen, keeps the language and clears the voice-standby keys', async () => {
    const user = { id: 'u-7', email: 'd@example.jp', fullName: 'Aziz Karimov', role: 'driver' };
    const { page, context } = await openPage(browser, {
      local: { ...signedInStorage(user, 'uz'), zelvo_voice_standby_v2: 'true', zelvo_voice_standby: 'true' },
    });
    await page.goto(`${server.url}/?tab=profile`);
    await endSplash(page);
    await page.waitForSelector('[data-screen="profile"]');
    assert.match(await page.textContent('.profile__head h1'), /Aziz Karimov/);
    await page.click('[data-action="logout"]');
    await waitForScreen(page, 'role');
    const left = await page.evaluate(() => ['zelvo_lang', 'zelvo_voice_standby_v2', 'zelvo_voice_standby'].map((k) => localStorage.getItem(k)));
    assert.deepEqual(left, ['uz', null, null]);
    assert.equal(await currentScreen(page), 'role');
    await context.close();
  });
});
