// Links into the application: listing shares, study links, search text, tab and sub-page requests,
// notification taps.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { currentScreen, launchBrowser, openPage, signedInStorage, startAssetServer, waitForScreen } from './lib/harness.mjs';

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

const users = {
  driver: { id: 'u-driver', email: 'driver@example.jp', fullName: 'Bekzod Tursunov', role: 'driver' },
  company: { id: 'u-company', email: 'hr@example.jp', fullName: '', companyName: '青葉運輸株式会社', role: 'company' },
};
const signedIn = (role) => signedInStorage(users[role]);

async function screensSeen(page) {
  await page.addInitScript(() => {
    window.__screens = [];
    new MutationObserver(() => {
      const main = document.querySelector('.main-area');
      const s = main ? `tab:${main.getAttribute('data-tab')}` : document.querySelector('[data-screen]')?.getAttribute('data-screen');
      if (s && window.__screens.at(-1) !== s) window.__screens.push(s);
    }).observe(document, { subtree: true, childList: true, attributes: true });
  });
}

const mainAttr = (page, name) => page.getAttribute('.main-area', name);
const search = (page) => page.evaluate(() => location.search);

describe('listing links', () => {
  it('/s/job/123 on a first start skips splash, language and role, becomes guest and asks for job 123', async () => {
    const { page, context } = await openPage(browser);
    await screensSeen(page);
    await page.goto(`${server.url}/s/job/123`);
    await page.waitForSelector('[data-overlay="jobDetail"][data-job-id="123"]');
    assert.deepEqual(await page.evaluate(() => window.__screens), ['tab:jobs']);
    await page.keyboard.press('Escape');
    await page.click('.tab-bar [data-tab="profile"]');
    await page.waitForSelector('[data-screen="profile"]');
    assert.equal(await page.isVisible('[data-action="logout"]'), false, 'a guest has nothing to log out of');
    await context.close();
  });

  it('the same link for a signed-in driver opens the job without changing the role', async () => {
    const { page, context } = await openPage(browser, { local: signedIn('driver') });
    await page.goto(`${server.url}/s/job/123`);
    await page.waitForSelector('[data-overlay="jobDetail"][data-job-id="123"]');
    await page.keyboard.press('Escape');
    await page.click('.tab-bar [data-tab="profile"]');
    assert.equal(await page.textContent('.profile__head .chip'), 'Driver');
    await context.close();
  });

  it('adId with adType=school opens the academy and drops the ad parameters', async () => {
    const { page, context } = await openPage(browser);
    await page.goto(`${server.url}/?adId=77&adType=school&ref=R1&companyId=5&lang=en`);
    // The server cannot be reached here: the academy opens on that school and says it is not listed.
    await page.waitForSelector('[data-screen="academy"] [data-school-detail="77"][data-state="missing"]');
    assert.equal(await search(page), '?lang=en');
    assert.equal(await page.evaluate(() => sessionStorage.getItem('zelvo_referrer_id')), 'R1');
    await context.close();
  });
});

describe('a school link', () => {
  const school = {
    id: 'sch_42', name: 'Ariake Driving School', price: '¥298,000', courses: ['Futsu', 'Oogata'], description: 'Evening lessons in English.',
    fullAddress: '3-1-1 Ariake, Koto-ku, Tokyo 135-0063', station: 'Kokusai-tenjijo', phone: '03-1234-5678', phoneMode: 'interview_only', email: 'info@ariake.example',
  };

  it('shows the school in the academy, with a rough address and no phone before an interview; Back leads to the academy', async () => {
    const { page, context } = await openPage(browser, { local: signedIn('driver') });
    await context.route('**/api/schools/sch_42', (route) => route.fulfill({
      status: 200, contentType: 'application/json', headers: { 'Access-Control-Allow-Origin': '*' }, body: JSON.stringify({ school }),
    }));
    await page.goto(`${server.url}/s/school/sch_42?lang=en`);
    await page.waitForSelector('[data-school-detail="sch_42"][data-state="ready"]');
    assert.equal(await mainAttr(page, 'data-tab'), 'academy');
    assert.equal(await page.textContent('.school-detail__name'), 'Ariake Driving School');
    const facts = await page.textContent('.school-detail__facts');
    assert.match(facts, /3-1-1 Ariake, Koto-ku \(Detailed address will be disclosed when interview is scheduled\)/);
    assert.doesNotMatch(facts, /Tokyo 135-0063|03-1234-5678/);
    assert.equal(await page.getAttribute('[data-phone]', 'data-phone'), 'hidden');
    assert.ok(await page.isVisible('[data-action="school-apply"]'));

    await page.goBack();
    await page.waitForSelector('[data-screen="academy"] [data-coming-soon="academy"]');
    assert.equal(await page.$('[data-school-detail]'), null);
    await context.close();
  });

  it('a company sees the school but no way to apply', async () => {
    const { page, context } = await openPage(browser, { local: signedIn('company') });
    await context.route('**/api/schools/sch_42', (route) => route.fulfill({
      status: 200, contentType: 'application/json', headers: { 'Access-Control-Allow-Origin': '*' }, body: JSON.stringify({ school }),
    }));
    await page.goto(`${server.url}/s/school/sch_42?lang=en`);
    await page.waitForSelector('[data-school-detail="sch_42"][data-state="ready"]');
    assert.equal(await page.$('[data-action="school-apply"]'), null);
    await context.close();
  });
});

describe('study links', () => {
  it('/kanji/%E8%BB%8A opens the studio on kanji with 車; closing it leaves "/"', async () => {
    const { page, context } = await openPage(browser);
    await screensSeen(page);
    await page.goto(`${server.url}/kanji/%E8%BB%8A?lang=ja#top`);
    const studio = await page.waitForSelector('[data-overlay="studio"]');
    assert.equal(await studio.getAttribute('data-study-tab'), 'kanji');
    assert.equal(await studio.getAttribute('data-study-char'), '車');
    assert.ok(!(await page.evaluate(() => window.__screens)).includes('splash'));
    await page.click('.sheet__close');
    await page.waitForSelector('[data-overlay="studio"]', { state: 'detached' });
    assert.deepEqual(await page.evaluate(() => [location.pathname, location.search, location.hash]), ['/', '?lang=ja', '#top']);
    await context.close();
  });

  it('/vocab opens the vocabulary tab', async () => {
    const { page, context } = await openPage(browser);
    await page.goto(`${server.url}/Vocab/`);
    const studio = await page.waitForSelector('[data-overlay="studio"]');
    assert.equal(await studio.getAttribute('data-study-tab'), 'vocab');
    await context.close();
  });
});

describe('search text', () => {
  for (const [q, tab] of [['合宿', 'academy'], ['車検', 'service'], ['driver', 'jobs']]) {
    it(`?q=${q} opens ${tab}`, async () => {
      const { page, context } = await openPage(browser);
      await page.goto(`${server.url}/?q=${encodeURIComponent(q)}`);
      await waitForScreen(page, `tab:${tab}`);
      if (tab !== 'service') assert.equal(await page.getAttribute(`[data-screen="${tab}"]`, 'data-search'), q);
      await context.close();
    });
  }
});

describe('tab and sub-page requests', () => {
  it('?tab=profile&subPage=my-ads: a company gets the listing manager and a clean address', async () => {
    const { page, context } = await openPage(browser, { local: signedIn('company') });
    await page.goto(`${server.url}/?tab=profile&subPage=my-ads`);
    await page.waitForSelector('[data-screen="profile"][data-subpage="my_ads"]');
    assert.equal(await search(page), '');
    await context.close();
  });

  it('a driver gets the profile main page', async () => {
    const { page, context } = await openPage(browser, { local: signedIn('driver') });
    await page.goto(`${server.url}/?tab=profile&subPage=my-ads`);
    await page.waitForSelector('[data-screen="profile"][data-subpage="main"]');
    assert.equal(await search(page), '');
    await context.close();
  });

  it('a guest gets the role screen and both parameters stay in the address', async () => {
    const { page, context } = await openPage(browser, { local: { zelvo_lang: 'en' } });
    await page.goto(`${server.url}/`);
    await endSplash(page);
    await page.click('.role-screen__guest');
    await waitForScreen(page, 'tab:jobs');
    await page.evaluate(() => {
      history.pushState(null, '', '/?tab=profile&subPage=my-ads');
      dispatchEvent(new PopStateEvent('popstate', { state: null }));
    });
    await waitForScreen(page, 'role');
    assert.equal(await search(page), '?tab=profile&subPage=my-ads');
    await context.close();
  });

  it('?subPage=company-ssw for a company shows the tips guide', async () => {
    const { page, context } = await openPage(browser, { local: signedIn('company') });
    await page.goto(`${server.url}/?subPage=company-ssw`);
    await page.waitForSelector('[data-screen="profile"][data-subpage="tips_guide"]');
    assert.equal(await mainAttr(page, 'data-tab'), 'profile');
    await context.close();
  });
});

describe('notification taps', () => {
  const tap = (page, url) => page.evaluate((u) => dispatchEvent(new CustomEvent('zelvo:push-action', { detail: { data: { url: u } } })), url);

  it('open the sub-page they point to', async () => {
    const { page, context } = await openPage(browser, { local: signedIn('driver') });
    await page.goto(`${server.url}/`);
    await endSplash(page);
    await waitForScreen(page, 'tab:home');
    await tap(page, 'https://zelvo.example/?tab=profile&subPage=applications');
    await page.waitForSelector('[data-screen="profile"][data-subpage="applications"]');
    await context.close();
  });

  it('a refused one keeps its target in the address and asks to sign in', async () => {
    const { page, context } = await openPage(browser, { local: { zelvo_lang: 'en' } });
    await page.goto(`${server.url}/`);
    await endSplash(page);
    await page.click('.role-screen__guest');
    await waitForScreen(page, 'tab:jobs');
    await tap(page, '/?subPage=my-ads');
    await waitForScreen(page, 'role');
    assert.equal(await search(page), '?tab=profile&subPage=my-ads');
    assert.equal(await currentScreen(page), 'role');
    await context.close();
  });
});
