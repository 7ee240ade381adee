// Job detail and applying in headless Chromium: the whole shell from source against the real zelvo-server.
// A double tap sends one application; a guest signs up and ends with exactly one application; a driver
// living abroad gets the residence sheet and sends nothing; translation falls back to the glossary when
// the server cannot translate; an interview-only phone unlocks once the company arranges the interview;
// an apply remembered across a restart resumes over Home with its sheet styled and naming the job.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './lib/harness.mjs';
import { freePort, startDevPage } from './lib/devPage.mjs';
import { birthDateYearsAgo, call, login, startBackend, uniqueEmail, waitForCode } from './lib/server.mjs';
import { registerDriverInApp } from './lib/signup.mjs';

let backend;
let app;
let browser;
let company;

const consents = { terms: true, privacy: true, labor: true, visa: false, marketing: false, version: '2026.1' };

/** A driver account whose profile already holds everything an application needs (no quick sheet). */
async function registerDriver(profile = {}) {
  const email = uniqueEmail('applicant');
  const sent = await call(backend.url, 'POST', '/api/auth/send-otp', { email });
  assert.equal(sent.status, 200, JSON.stringify(sent.json));
  const code = await waitForCode(backend.outbox, email);
  const verified = await call(backend.url, 'POST', '/api/auth/verify-otp', { email, code, session_id: sent.json.session_id });
  const profileData = {
    fullName: 'Aziz Karimov', birthDate: birthDateYearsAgo(30), residenceCountry: 'JP', phone: '090-1234-5678',
    address: '東京都江東区豊洲1-2-3', prefecture: '東京都', education: 'Tashkent School No. 5', licenseType: 'lic_oogata',
    driverLicenses: ['lic_oogata'], ...profile,
  };
  const res = await call(backend.url, 'POST', '/api/auth/register', {
    email, password: 'correct horse 42', role: 'driver', fullName: profileData.fullName, phone: profileData.phone, profileData, consents,
    verificationToken: verified.json.verificationToken, deviceId: 'mdev_e2e_apply', platform: 'linux', appVersion: '1.1.1', deviceName: 'node',
  });
  assert.equal(res.status, 200, JSON.stringify(res.json));
  return { email, ...res.json, token: res.json.token ?? res.json.accessToken };
}

async function createJob(fields = {}) {
  const job = {
    title: '大型トラック ドライバー', company: '青葉運輸株式会社', salary: '月給25〜30万円', licenses: ['lic_oogata'],
    location: { prefecture: '東京都', city: '江東区', lat: 35.65, lng: 139.8 }, phone: '03-1234-5678', ...fields,
  };
  const created = await call(backend.url, 'POST', '/api/jobs', job, { Authorization: `Bearer ${company.token}` });
  assert.equal(created.status, 201, JSON.stringify(created.json));
  return created.json.job.id;
}

const bearer = (account) => ({ Authorization: `Bearer ${account.token}` });
const applicationsOf = async (account) => (await call(backend.url, 'GET', '/api/applications', undefined, bearer(account))).json.applications;

/** A browser profile signed in as `account` (or a first-time visitor without one), counting API calls. */
async function openProfile({ account = null, lang = 'ja', session = {}, local: extraLocal = {} } = {}) {
  const local = { zelvo_lang: lang, zelvo_clean_slate_v1: '2026-10-24-clean-v1', ...extraLocal };
  if (account) {
    const user = JSON.stringify(account.user);
    Object.assign(local, {
      zelvo_jwt_token: account.token, zelvo_refresh_token: account.refreshToken, zelvo_session_id_v1: account.sessionId,
      zelvo_auth_user: user, zelvo_user_session: user,
    });
  }
  const context = await browser.newContext({
    viewport: { width: 1280, height: 860 },
    storageState: { cookies: [], origins: [{ origin: app.url, localStorage: Object.entries(local).map(([name, value]) => ({ name, value })) }] },
  });
  if (Object.keys(session).length) {
    await context.addInitScript((entries) => {
      if (sessionStorage.getItem('__seeded')) return;
      sessionStorage.setItem('__seeded', '1');
      for (const [k, v] of Object.entries(entries)) sessionStorage.setItem(k, v);
    }, session);
  }
  const requests = [];
  context.on('request', (r) => requests.push({ method: r.method(), path: new URL(r.url()).pathname }));
  const count = (method, path) => requests.filter((r) => r.method === method && r.path === path).length;
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  return { context, page, count, errors };
}

async function openJob(page, id) {
  await page.goto(`${app.url}/s/job/${id}`);
  await page.waitForSelector(`.job-detail[data-job-id="${id}"] [data-action="share"]`, { timeout: 30_000 });
}

before(async () => {
  const port = await freePort();
  backend = await startBackend({ allowedOrigins: [`http://127.0.0.1:${port}`] });
  app = await startDevPage({ page: 'job-apply-app', port, apiBase: backend.url });
  browser = await launchBrowser();
  backend.operator('create-account', ['--email', 'hr@aoba-apply.example.com', '--password', 'aoba-pass-1', '--role', 'company']);
  const signedIn = await login(backend, 'hr@aoba-apply.example.com', 'aoba-pass-1');
  company = { token: signedIn.token ?? signedIn.accessToken };
});

after(async () => {
  await browser?.close();
  await app?.stop();
  await backend?.stop();
});

describe('applying from the job detail', () => {
  it('two taps within 50 ms send one application and leave one record', async () => {
    const jobId = await createJob();
    const driver = await registerDriver();
    const { page, context, count, errors } = await openProfile({ account: driver });
    await openJob(page, jobId);
    await page.$eval('[data-action="apply"]', (button) => {
      button.click();
      setTimeout(() => button.click(), 20);
    });
    await page.waitForSelector('[data-action="apply"]:has-text("応募済み")');
    await page.waitForTimeout(500);
    assert.equal(count('POST', '/api/applications'), 1);
    const mine = await applicationsOf(driver);
    assert.deepEqual(mine.map((a) => [a.targetId, a.status]), [[jobId, 'submitted']]);
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('a guest who taps apply, registers and completes the quick sheet ends with one application the company sees', async () => {
    const jobId = await createJob({ title: '4tルート配送' });
    const { page, context } = await openProfile({ lang: 'en' });
    await openJob(page, jobId);
    await page.click('[data-action="apply"]');

    const email = uniqueEmail('guestapply');
    await registerDriverInApp(page, backend.outbox, { email, fullName: 'Dilshod Rakhimov', birthDate: '1991-09-02', phone: '080-2222-3333', postalCode: '1350061' });

    // Back in the app the remembered apply resumes: only what the profile lacks is asked for.
    await page.waitForSelector('[data-sheet="quick-apply"]', { timeout: 20_000 });
    assert.equal(await page.$('[data-sheet="quick-apply"] input[name="fullName"]'), null, 'the name is known from sign-up');
    const asked = await page.$$eval('[data-sheet="quick-apply"] input', (inputs) => inputs.map((i) => i.name));
    assert.ok(asked.length > 0, 'the sheet asks for what sign-up did not collect');
    await page.click('button:has-text("Save and apply now")');
    await page.waitForSelector('[data-sheet="quick-apply"] >> text=Please fill in all the required fields shown.');
    const answers = { birthDate: '1991-09-02', phone: '080-2222-3333', address: '1-2-3 Toyosu, Koto-ku, Tokyo', education: 'Tashkent School No. 5' };
    for (const name of asked) await page.fill(`[data-sheet="quick-apply"] input[name="${name}"]`, answers[name] ?? 'x');
    // Sign-up records no driving licence, and a job needs one: the licence chips are part of the sheet.
    await page.click('[data-license="oogata"]');
    await page.click('button:has-text("Save and apply now")');
    await page.waitForSelector('[data-sheet="quick-apply"]', { state: 'detached' });

    const signedIn = await login(backend, email, 'Correct horse 42');
    const account = { token: signedIn.token ?? signedIn.accessToken };
    for (let i = 0; i < 50 && (await applicationsOf(account)).length === 0; i += 1) await page.waitForTimeout(100);
    const mine = await applicationsOf(account);
    assert.deepEqual(mine.map((a) => [a.targetId, a.status]), [[jobId, 'submitted']]);
    const received = (await applicationsOf(company)).filter((a) => a.targetId === jobId);
    assert.equal(received.length, 1);
    assert.equal(received[0].applicantData.name, 'Dilshod Rakhimov');
    await context.close();
  });

  it('a driver living abroad gets the residence sheet for a job in Japan and sends nothing', async () => {
    const jobId = await createJob({ title: '国内限定 2tドライバー' });
    const driver = await registerDriver({ residenceCountry: 'UZ' });
    // The intent remembered before sign-in resumes here and meets the residence rule.
    const pending = { type: 'job', id: jobId, savedAt: Date.now() - 60_000, opts: {}, itemSnapshot: { id: jobId, title: '国内限定 2tドライバー', isInternational: false, _slimmed: true } };
    const { page, context, count } = await openProfile({ account: driver, session: { zelvo_pending_apply_v1: JSON.stringify(pending) } });
    await openJob(page, jobId);
    await page.waitForSelector('[data-sheet="residence-blocked"]');
    assert.equal(await page.textContent('[data-action="apply"]'), '日本在住者のみ');
    assert.equal(await page.isDisabled('[data-action="apply"]'), true);
    await page.click('[data-sheet="residence-blocked"] button');
    await page.waitForSelector('[data-screen="jobs"][data-segment="international"]');
    assert.equal(await page.$('[data-overlay="jobDetail"]'), null);
    assert.equal(count('POST', '/api/applications'), 0);
    assert.deepEqual(await applicationsOf(driver), []);
    await context.close();
  });

  it('after a restart the remembered apply opens its sheet over Home, styled and naming the job', async () => {
    const jobId = await createJob({ title: '冷凍車 中型ドライバー' });
    const driver = await registerDriver({ education: '', educationHistory: [] });
    // Only the local-storage copy survives a restart of the program.
    const pending = { type: 'job', id: jobId, savedAt: Date.now() - 5 * 60_000, opts: {}, itemSnapshot: { id: jobId, title: '冷凍車 中型ドライバー', company: '青葉運輸株式会社', _slimmed: true } };
    const { page, context, count } = await openProfile({ account: driver, lang: 'en', local: { zelvo_pending_apply_backup_v1: JSON.stringify(pending) } });
    await page.goto(`${app.url}/`);
    await page.waitForSelector('[data-sheet="quick-apply"]', { timeout: 30_000 });
    assert.equal(await page.getAttribute('.main-area', 'data-tab'), 'home');
    assert.match(await page.textContent('[data-sheet-listing]'), /冷凍車 中型ドライバー · 青葉運輸株式会社/);
    // The feed's stylesheet was never loaded on Home; the sheet's buttons must not depend on it.
    const submit = await page.$eval('button:has-text("Save and apply now")', (b) => getComputedStyle(b).backgroundColor);
    assert.equal(submit, 'rgb(29, 78, 216)');
    await page.fill('[data-sheet="quick-apply"] input[name="education"]', 'Tashkent School No. 5');
    await page.click('button:has-text("Save and apply now")');
    await page.waitForSelector('[data-toast]:has-text("Application sent: 冷凍車 中型ドライバー")');
    assert.equal(count('POST', '/api/applications'), 1);
    assert.deepEqual((await applicationsOf(driver)).map((a) => a.targetId), [jobId]);
    await context.close();
  });

  it('without the translation service the listing is translated from the glossary, once per session', async () => {
    const jobId = await createJob({ title: '大型トラック', salary: '月給25〜30万円 大型トラック' });
    const driver = await registerDriver();
    const { page, context, count } = await openProfile({ account: driver, lang: 'en' });
    await context.route('**/api/ai/translate-listing', (route) => route.abort('connectionrefused'));
    await openJob(page, jobId);
    await page.click('[data-action="translate"]');
    await page.waitForSelector('[data-translation="fallback"]');
    const facts = await page.textContent('.jd-facts');
    assert.match(facts, /¥250,000 – ¥300,000/);
    assert.doesNotMatch(await page.textContent('.jd-title'), /大型トラック/);
    assert.equal(count('POST', '/api/ai/translate-listing'), 1);

    await page.reload();
    await page.waitForSelector('[data-action="translate"]', { timeout: 30_000 });
    await page.click('[data-action="translate"]');
    await page.waitForSelector('[data-translation="fallback"]');
    assert.equal(count('POST', '/api/ai/translate-listing'), 1, 'the fallback is kept for the session');
    await page.click('[data-action="translate"]');
    assert.equal(await page.textContent('.jd-title'), '大型トラック');
    await context.close();
  });

  it('an interview-only phone stays locked until the company arranges the interview', async () => {
    const jobId = await createJob({ title: '夜間幹線 大型', phone: '03-9876-5432', phoneMode: 'interview_only' });
    const driver = await registerDriver();
    const { page, context } = await openProfile({ account: driver });
    await openJob(page, jobId);
    await page.click('[data-action="apply"]');
    await page.waitForSelector('[data-action="apply"]:has-text("応募済み")');
    assert.equal(await page.getAttribute('[data-action="call"]', 'data-locked'), 'true');
    await page.click('[data-action="call"]');
    await page.waitForSelector('text=電話番号は面接確定後に公開されます');

    const [received] = (await applicationsOf(company)).filter((a) => a.targetId === jobId);
    const reviewing = await call(backend.url, 'PATCH', `/api/applications/${received.id}`, { status: 'reviewing' }, bearer(company));
    assert.equal(reviewing.status, 200);
    await page.reload();
    await page.waitForSelector('[data-action="call"]', { timeout: 30_000 });
    await page.waitForTimeout(1000);
    assert.equal(await page.getAttribute('[data-action="call"]', 'data-locked'), 'true', 'reviewing is not an interview');

    const interview = await call(backend.url, 'PATCH', `/api/applications/${received.id}`, { status: 'interview' }, bearer(company));
    assert.equal(interview.status, 200);
    await page.reload();
    await page.waitForSelector('[data-action="call"]:not([data-locked])', { timeout: 30_000 });
    await context.close();
  });

  it('a link to a listing that no longer exists says so', async () => {
    const jobId = await createJob({ title: '募集終了の求人' });
    const removed = await call(backend.url, 'DELETE', `/api/jobs/${jobId}`, undefined, bearer(company));
    assert.equal(removed.status, 200);
    const { page, context } = await openProfile({ lang: 'ja' });
    await page.goto(`${app.url}/s/job/${jobId}`);
    await page.waitForSelector('[data-job-state="missing"] >> text=この求人は見つかりません', { timeout: 30_000 });
    await page.click('text=求人一覧に戻る');
    await page.waitForSelector('[data-overlay="jobDetail"]', { state: 'detached' });
    await context.close();
  });
});
