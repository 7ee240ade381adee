// Skilled-worker preparation in headless Chromium: the whole shell from source against the real
// zelvo-server. A driver abroad with nothing filled applies to a listing that takes only lane B: the
// server refuses with its missing items, the preparation notice lists exactly those, and so does the
// profile's Document Passport it leads to; once the passport shows Track B facts the same apply goes
// through. A shared passport keeps Japanese and Cyrillic names and loses every identity number.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { axeViolations, describeViolations } from './lib/axe.mjs';
import { launchBrowser } from './lib/harness.mjs';
import { freePort, startDevPage } from './lib/devPage.mjs';
import { birthDateYearsAgo, call, login, registerAccount } from './lib/server.mjs';
import { startBackend } from './lib/server.mjs';

let backend;
let app;
let browser;
let company;

const bearer = (account) => ({ Authorization: `Bearer ${account.token ?? account.accessToken}` });
const applicationsOf = async (account) => (await call(backend.url, 'GET', '/api/applications', undefined, bearer(account))).json.applications;
const profileOf = async (account) => {
  const me = await call(backend.url, 'GET', '/api/auth/me', undefined, bearer(account));
  return me.json.user?.profileData ?? me.json.profileData ?? {};
};

/** A driver whose profile holds what an application needs, living where `residenceCountry` says. */
function registerDriver(profile) {
  return registerAccount(backend, {
    fullName: 'Anvar Alimov',
    profile: {
      birthDate: birthDateYearsAgo(29), phone: '+998 90 123 45 67', address: 'Toshkent sh., Chilonzor', education: 'Tashkent Lyceum No. 2',
      licenseType: 'lic_oogata', driverLicenses: ['lic_oogata'], ...profile,
    },
  });
}

async function createJob(fields) {
  const created = await call(backend.url, 'POST', '/api/jobs', {
    title: '大型ドライバー（特定技能）', company: 'さくら運輸株式会社', salary: '月給30万円', licenses: ['lic_oogata'], phone: '03-1234-5678',
    location: { prefecture: '東京都', city: '江東区', lat: 35.6459, lng: 139.8268 }, ...fields,
  }, bearer(company));
  assert.equal(created.status, 201, JSON.stringify(created.json));
  return created.json.job.id;
}

/** A browser profile signed in as `account`, in English. */
async function openAs(account) {
  const user = JSON.stringify(account.user);
  const local = {
    zelvo_lang: 'en', zelvo_clean_slate_v1: '2026-10-24-clean-v1', zelvo_jwt_token: account.token ?? account.accessToken,
    zelvo_refresh_token: account.refreshToken, zelvo_session_id_v1: account.sessionId, zelvo_auth_user: user, zelvo_user_session: user,
  };
  const context = await browser.newContext({
    viewport: { width: 1280, height: 860 },
    reducedMotion: 'reduce',
    permissions: ['clipboard-read', 'clipboard-write'],
    storageState: { cookies: [], origins: [{ origin: app.url, localStorage: Object.entries(local).map(([name, value]) => ({ name, value })) }] },
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  return { context, page, errors };
}

async function openJob(page, id) {
  // The dev server serves the shell module by module: a busy machine needs more than the default to load it.
  await page.goto(`${app.url}/s/job/${id}`, { timeout: 90_000 });
  await page.waitForSelector(`.job-detail[data-job-id="${id}"] [data-action="apply"]`, { timeout: 60_000 });
}

/** Presses apply and resolves with the server's answer to the application. */
async function apply(page) {
  const answer = page.waitForResponse((r) => new URL(r.url()).pathname === '/api/applications' && r.request().method() === 'POST');
  await page.click('[data-action="apply"]');
  const response = await answer;
  return { status: response.status(), json: await response.json() };
}

async function assertAccessible(page, screen, include) {
  const violations = await axeViolations(page, { include });
  assert.deepEqual(violations, [], describeViolations(screen, violations));
}

const draftOf = (page, owner) => page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? 'null'), `zelvo_ssw_prep_draft_v1:${owner}`);

before(async () => {
  const port = await freePort();
  backend = await startBackend({ allowedOrigins: [`http://127.0.0.1:${port}`] });
  app = await startDevPage({ page: 'ssw-prep-app', port, apiBase: backend.url });
  browser = await launchBrowser();
  // Vite transforms the whole shell on its first request; doing that once here keeps the tests'
  // navigations within their bounds on a busy machine.
  const warm = await browser.newContext();
  await (await warm.newPage()).goto(`${app.url}/`, { timeout: 180_000 });
  await warm.close();
  backend.operator('create-account', ['--email', 'hr@sakura-ssw.example.com', '--password', 'sakura-pass-1', '--role', 'company']);
  company = await login(backend, 'hr@sakura-ssw.example.com', 'sakura-pass-1');
});

after(async () => {
  await browser?.close();
  await app?.stop();
  await backend?.stop();
});

describe('skilled-worker preparation', () => {
  it('a driver abroad is refused by a lane-B listing with the items the notice and the passport list, and taken once the passport shows Track B', async () => {
    const jobId = await createJob({ title: '大型ドライバー（在留資格変更・Lane B）', isInternational: true, acceptedSswLanes: ['B'] });
    const driver = await registerDriver({ residenceCountry: 'UZ' });
    const { page, context, errors } = await openAs(driver);
    await openJob(page, jobId);
    await assertAccessible(page, 'recruitment disclosures', '[data-testid="mhlw-public-disclosure-banner"]');

    const refused = await apply(page);
    assert.equal(refused.status, 422);
    assert.equal(refused.json.code, 'CANDIDATE_PREP_REQUIRED');
    assert.deepEqual(refused.json.missingItems, ['SSW_EXAM', 'JAPANESE_N4_OR_JFT', 'STAY_90_DAYS']);

    await page.waitForSelector('[data-sheet="ssw-prep-required"]');
    const listed = await page.$$eval('[data-sheet="ssw-prep-required"] [data-prep-item]', (items) => items.map((li) => li.getAttribute('data-prep-item')));
    assert.deepEqual(listed, refused.json.missingItems);
    assert.match(await page.textContent('[data-sheet="ssw-prep-required"]'), /Job: 大型ドライバー（在留資格変更・Lane B）/);
    assert.equal(await page.$('[data-action="record-tenko"]'), null, 'no roll-call recorder in this build');
    assert.deepEqual(await applicationsOf(driver), [], 'a refusal stores nothing');
    await assertAccessible(page, 'preparation notice', '.sheet');

    // The passport button leaves the job for the profile, where the passport section opens by itself.
    await page.click('[data-action="open-passport"]');
    await page.waitForSelector('#profile-ssw-passport-section [data-testid="candidate-document-passport"]');
    assert.equal(await page.$('[data-overlay="jobDetail"]'), null);
    assert.equal(await page.evaluate(() => sessionStorage.getItem('zelvo_open_ssw_passport')), null, 'the request is taken once');
    await page.waitForFunction(() => {
      const top = document.getElementById('profile-ssw-passport-section').getBoundingClientRect().top;
      return top >= 0 && top < innerHeight / 2;
    });
    const onPassport = await page.$$eval('[data-missing-item]', (items) => items.map((li) => li.getAttribute('data-missing-item')));
    assert.deepEqual(onPassport, refused.json.missingItems);
    assert.equal(await page.getAttribute('[data-testid="ssw-lane-badge"]', 'data-track'), 'TRACK_PREP');
    await assertAccessible(page, 'Document Passport', '#profile-ssw-passport-section');

    // Track B facts: living in Japan on a switchable status, a foreign licence and 120 days in its country.
    await page.selectOption('select[name="visaStatus"]', '特定活動');
    await page.fill('input[name="foreignLicenseIssueDate"]', '2020-01-01');
    await page.fill('input[name="stayDaysConfirmed"]', '120');
    await page.press('input[name="stayDaysConfirmed"]', 'Tab');
    await page.waitForSelector('[data-testid="ssw-lane-badge"][data-track="TRACK_B_IN_JP_CONVERT"]');
    assert.equal(await page.$('[data-missing-item]'), null);
    assert.equal(await page.getAttribute('[data-row="gaimen_3month_stay_and_validity"]', 'data-status'), 'READY');

    // Each change went to the account's profile, where the server reads the facts.
    let stored = {};
    for (let i = 0; i < 100; i += 1) {
      stored = await profileOf(driver);
      if (stored.stayDaysConfirmed === 120 && stored.foreignLicenseIssueDate === '2020-01-01' && stored.visaStatus === '特定活動') break;
      await page.waitForTimeout(100);
    }
    assert.deepEqual([stored.visaStatus, stored.residesInJapan, stored.foreignLicenseIssueDate, stored.stayDaysConfirmed], ['特定活動', true, '2020-01-01', 120]);

    await openJob(page, jobId);
    const taken = await apply(page);
    assert.equal(taken.status, 201, JSON.stringify(taken.json));
    await page.waitForSelector('[data-toast]:has-text("Application sent")');
    assert.deepEqual((await applicationsOf(driver)).map((a) => a.targetId), [jobId]);
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('a shared passport keeps Japanese and Cyrillic names and drops passport and residence-card numbers', async () => {
    const driver = await registerDriver({ residenceCountry: 'JP' });
    const owner = driver.user.id;
    const { page, context, errors } = await openAs(driver);
    await page.goto(`${app.url}/?tab=profile`, { timeout: 90_000 });
    await page.click('[data-action="toggle-passport"]', { timeout: 60_000 });
    await page.waitForSelector('[data-testid="candidate-document-passport"]');

    // A package as another device (or an older build) might send it, numbers included.
    const incoming = {
      format: 'zelvo-ssw-prep-v1', version: 1, exportedAt: '2026-11-30T00:00:00Z', senderName: 'Алимов Анвар', senderRole: 'driver',
      draft: {
        fullName: '山田 太郎', passportNumber: 'AB7654321', zairyuCardNumber: 'UH12345678CD',
        candidatePassport: { fullNameCyrillic: 'Алимов Анвар Рустамович', jlptLevel: 'N4', residenceCardNumber: 'UH12345678CD', passportNumber: 'AB7654321' },
      },
    };
    await page.click('.ssw-import summary');
    await page.fill('textarea[name="importText"]', `My passport: ZELVO-SSW:${Buffer.from(JSON.stringify(incoming)).toString('base64')}`);
    await page.click('[data-action="import-passport"]');
    await page.waitForSelector('.ssw-passport__message:has-text("Imported")');
    const imported = await draftOf(page, owner);
    assert.equal(imported.fullName, '山田 太郎');
    assert.equal(imported.candidatePassport.fullNameCyrillic, 'Алимов Анвар Рустамович');
    assert.doesNotMatch(JSON.stringify(imported), /AB7654321|UH12345678CD/);
    assert.equal(await page.inputValue('select[name="jlptLevel"]'), 'N4');

    // Our own share code (clipboard, or the downloaded file where the page has no share sheet) carries the same.
    const download = page.waitForEvent('download');
    await page.click('[data-action="share-passport"]');
    await page.waitForSelector('.ssw-passport__message:has-text("copied")');
    const code = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(code, /^ZELVO-SSW:/);
    const shared = JSON.parse(Buffer.from(code.slice('ZELVO-SSW:'.length), 'base64').toString('utf8'));
    assert.equal(shared.format, 'zelvo-ssw-prep-v1');
    assert.equal(shared.draft.fullName, '山田 太郎');
    assert.equal(shared.draft.candidatePassport.fullNameCyrillic, 'Алимов Анвар Рустамович');
    assert.doesNotMatch(code + JSON.stringify(shared), /AB7654321|UH12345678CD/);
    const file = await download;
    assert.match(file.suggestedFilename(), /^zelvo-ssw-prep-\d{4}-\d{2}-\d{2}\.json$/);

    // Bad input says what is wrong and keeps the draft.
    await page.fill('textarea[name="importText"]', 'ZELVO-SSW:%%%');
    await page.click('[data-action="import-passport"]');
    await page.waitForSelector('.ssw-passport__message--error:has-text("not a valid share code")');
    assert.equal((await draftOf(page, owner)).fullName, '山田 太郎');
    assert.deepEqual(errors, []);
    await context.close();
  });
});
