// Publishing and the hiring pipeline in headless Chromium: the whole shell from source against the real
// zelvo-server. A new company posts with the quick form, an operator approves, a driver applies, the company
// proposes two interview slots, the driver takes one, the company hires (and rejecting another hire removes
// exactly that record); listings trashed while the server is unreachable all come back; a draft survives
// closing the editor and stays with its kind; a rejected listing goes back to review when edited; a job is
// posted for two branches (one phone kept private) and a course ad with its price summary; notes come back
// from the server on a device that lost them; the interview calendar starts with Tokyo's today whatever the
// browser's time zone.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './lib/harness.mjs';
import { freePort, startDevPage } from './lib/devPage.mjs';
import { birthDateYearsAgo, call, login, startBackend, uniqueEmail, waitForCode } from './lib/server.mjs';

let backend;
let app;
let browser;

const consents = { terms: true, privacy: true, labor: true, visa: false, marketing: false, version: '2026.1' };
const bearer = (account) => ({ Authorization: `Bearer ${account.token}` });

/** A company account made by the operator and signed in; `profile` is stored on its account. */
async function newCompany({ companyType = 'logistics', name = '青葉運輸株式会社', profile = {} } = {}) {
  const email = uniqueEmail('company');
  backend.operator('create-account', ['--email', email, '--password', 'company-pass-1', '--role', 'company', '--company-type', companyType, '--name', name]);
  const signedIn = await login(backend, email, 'company-pass-1');
  const account = { ...signedIn, email, token: signedIn.token ?? signedIn.accessToken };
  const base = { companyName: name, companyType, phone: '03-1234-5678', email, companyPostalCode: '135-0061', companyPrefecture: '東京都', companyCity: '江東区', companyTown: '豊洲1-2-3' };
  const me = await call(backend.url, 'PATCH', '/api/auth/me', { profileData: { ...base, ...profile } }, bearer(account));
  if (me.status === 200 && me.json?.user) account.user = me.json.user;
  return account;
}

async function newDriver(fullName = 'Aziz Karimov') {
  const email = uniqueEmail('driver');
  const sent = await call(backend.url, 'POST', '/api/auth/send-otp', { email });
  const code = await waitForCode(backend.outbox, email);
  const verified = await call(backend.url, 'POST', '/api/auth/verify-otp', { email, code, session_id: sent.json.session_id });
  const profileData = {
    fullName, birthDate: birthDateYearsAgo(30), residenceCountry: 'JP', phone: '090-1234-5678', address: '東京都江東区豊洲1-2-3',
    prefecture: '東京都', education: 'Tashkent School No. 5', licenseType: 'lic_oogata', driverLicenses: ['lic_oogata'],
  };
  const res = await call(backend.url, 'POST', '/api/auth/register', {
    email, password: 'correct horse 42', role: 'driver', fullName, phone: profileData.phone, profileData, consents,
    verificationToken: verified.json.verificationToken, deviceId: 'mdev_e2e_pipeline', platform: 'linux', appVersion: '1.1.1', deviceName: 'node',
  });
  assert.equal(res.status, 200, JSON.stringify(res.json));
  return { email, ...res.json, token: res.json.token ?? res.json.accessToken };
}

const JOB = {
  title: '大型トラック ドライバー', company: '青葉運輸株式会社', salary: '月給28万〜35万円', employmentType: 'fulltime', bonusPrivilege: 'bonus_yes',
  subcategory: 'long_haul_truck', postalCode: '135-0061', prefecture: '東京都', city: '江東区', addressLine: '豊洲1-2-3', lat: 35.6549, lng: 139.7966, licenses: ['lic_oogata'],
  contact: { phone: '03-1234-5678', email: 'hr@aoba.example.com' }, phone: '03-1234-5678', email: 'hr@aoba.example.com', description: '幹線輸送のお仕事です。',
  hasShoukai: false, workplaceScopeOfChange: '変更なし', dutiesScopeOfChange: '変更なし', renewalLimitText: '期間の定めなし',
};

async function createJob(company, fields = {}) {
  const created = await call(backend.url, 'POST', '/api/jobs', { ...JOB, ...fields }, bearer(company));
  assert.equal(created.status, 201, JSON.stringify(created.json));
  return created.json.job;
}

/** A fresh browser profile signed in as `account` (nothing left from another test). */
async function openAs(account, { lang = 'ja', timezoneId } = {}) {
  const local = { zelvo_lang: lang, zelvo_clean_slate_v1: '2026-10-24-clean-v1' };
  const user = JSON.stringify(account.user);
  Object.assign(local, {
    zelvo_jwt_token: account.token, zelvo_refresh_token: account.refreshToken ?? '', zelvo_session_id_v1: account.sessionId ?? '',
    zelvo_auth_user: user, zelvo_user_session: user,
  });
  const context = await browser.newContext({
    viewport: { width: 1280, height: 900 },
    ...(timezoneId ? { timezoneId } : {}),
    storageState: { cookies: [], origins: [{ origin: app.url, localStorage: Object.entries(local).map(([name, value]) => ({ name, value })) }] },
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  if (process.env.E2E_DEBUG) page.on('response', async (r) => { if (r.request().method() !== 'GET') console.log('RESP', r.request().method(), r.url(), r.status(), await r.text().catch(() => '')); });
  return { context, page, errors };
}

async function openSubPage(page, subPage) {
  await page.goto(`${app.url}/?subPage=${subPage}`);
  await page.waitForSelector(subPage === 'my_ads' ? '[data-my-ads][data-loaded="true"]' : '[data-applications-page]', { timeout: 30_000 });
}

const tokyoToday = (now = new Date()) => {
  const parts = new Intl.DateTimeFormat('en-CA', { timeZone: 'Asia/Tokyo', year: 'numeric', month: '2-digit', day: '2-digit' }).format(now);
  return parts.replaceAll('-', '/');
};

before(async () => {
  const port = await freePort();
  backend = await startBackend({ allowedOrigins: [`http://127.0.0.1:${port}`] });
  app = await startDevPage({ page: 'job-apply-app', port, apiBase: backend.url });
  browser = await launchBrowser();
  // Vite transforms the whole shell on its first request; doing that once here keeps the first test's
  // navigation within its usual bounds on a busy machine.
  const warm = await browser.newContext();
  await (await warm.newPage()).goto(`${app.url}/`, { timeout: 180_000 });
  await warm.close();
});

after(async () => {
  await browser?.close();
  await app?.stop();
  await backend?.stop();
});

describe('a company runs its side from posting to hiring', () => {
  it('quick post, approval, application, two proposed slots, the driver confirms, hire; rejecting another hire removes only that record', async () => {
    const company = await newCompany();
    const co = await openAs(company);
    await openSubPage(co.page, 'my_ads');
    await co.page.click('[data-action="quick-post"]');
    await co.page.fill('[data-editor="quick"] input[name="salaryMin"]', '35');
    await co.page.fill('[data-editor="quick"] input[name="salaryMax"]', '45');
    await co.page.click('[data-action="quick-publish"]');
    const card = await co.page.waitForSelector('.ad-card[data-ad-kind="job"]');
    const jobId = await card.getAttribute('data-ad-id');
    const stored = (await call(backend.url, 'GET', `/api/jobs/${jobId}`)).json;
    const job = stored.job ?? stored;
    assert.deepEqual([job.minSalary, job.maxSalary], [350_000, 450_000]);
    assert.equal(job.salary, '月給 350,000円〜450,000円');

    backend.operator('moderate', ['approve', jobId]);

    // A new driver finds it and applies.
    const driver = await newDriver('Aziz Karimov');
    const dr = await openAs(driver);
    await dr.page.goto(`${app.url}/s/job/${jobId}`);
    await dr.page.click('[data-action="apply"]');
    await dr.page.waitForSelector('[data-action="apply"]:has-text("応募済み")');

    // The company sees it under "new" and proposes two slots.
    await openSubPage(co.page, 'applications');
    await co.page.waitForSelector('[data-count="submitted"]:text("1")');
    await co.page.click('[data-tab="submitted"]');
    const appCard = '.app-card[data-app-status="submitted"]';
    await co.page.click(`${appCard} [data-action="schedule"]`);
    const days = await co.page.$$eval('[data-schedule-editor] [data-date]', (els) => els.map((e) => e.getAttribute('data-date')));
    assert.equal(days.length, 31);
    await co.page.click(`[data-schedule-editor] [data-date="${days[2]}"]`);
    await co.page.click('[data-schedule-editor] [data-slot="10:00 ~ 10:30"]');
    await co.page.click('[data-action="add-slot"]');
    await co.page.click(`[data-schedule-editor] [data-date="${days[3]}"]`);
    await co.page.click('[data-schedule-editor] [data-slot="15:00 ~ 15:30"]');
    await co.page.click('[data-action="add-slot"]');
    await co.page.click('[data-action="confirm-schedule"]');
    // The application leaves "new" for "in progress".
    await co.page.waitForSelector('[data-count="processing"]:text("1")');
    await co.page.click('[data-tab="processing"]');
    await co.page.waitForSelector('.app-card[data-app-status="interview"] [data-schedule]');

    // The driver takes the second slot; the status stays "interview".
    await openSubPage(dr.page, 'applications');
    await dr.page.click(`[data-action="confirm-slot"][data-slot="${days[3]} 15:00 ~ 15:30"]`);
    const reply = `✅ 面接希望日時を確定しました: ${days[3]} 15:00 ~ 15:30 (JST)`;
    await dr.page.waitForSelector(`[data-slot-confirmed]:has-text("${reply}")`);

    await openSubPage(co.page, 'applications');
    await co.page.waitForSelector(`.app-card[data-app-status="interview"] [data-candidate-reply]:has-text("${reply}")`);
    await co.page.click('.app-card[data-app-status="interview"] [data-action="accept"]');
    await co.page.waitForSelector('[data-sheet="hire-notice"]:has-text("Aziz Karimov")');
    await co.page.keyboard.press('Escape');

    // A second applicant hired by mistake, then rejected: exactly that record goes.
    const other = await newDriver('Dilshod Rakhimov');
    const sent = await call(backend.url, 'POST', '/api/applications', {
      type: 'job', targetId: jobId, applicantData: { name: 'Dilshod Rakhimov', phone: '080-2222-3333', email: other.email, license: 'lic_oogata' }, referrerId: null,
    }, bearer(other));
    assert.equal(sent.status, 201, JSON.stringify(sent.json));
    await openSubPage(co.page, 'applications');
    const second = `.app-card[data-app-id="${sent.json.application.id}"]`;
    await co.page.click(`${second} [data-action="accept"]`);
    await co.page.waitForSelector('[data-sheet="hire-notice"]:has-text("Dilshod Rakhimov")');
    await co.page.keyboard.press('Escape');
    await co.page.click(`${second}[data-app-status="accepted"] [data-action="reject"]`);
    await co.page.waitForSelector(`${second}[data-app-status="rejected"]`);

    const employees = (await call(backend.url, 'GET', '/api/company/employees', undefined, bearer(company))).json.employees;
    assert.deepEqual(employees.map((e) => e.name), ['Aziz Karimov']);
    assert.deepEqual(co.errors, []);
    assert.deepEqual(dr.errors, []);
    await co.context.close();
    await dr.context.close();
  });
});

describe('private notes stay on their own side', () => {
  it('the company never holds the driver\'s memo and the driver never the rating, HR note or tags, on the device and on the server', async () => {
    const company = await newCompany();
    const job = await createJob(company, { title: 'メモ確認ドライバー' });
    const driver = await newDriver();
    const sent = await call(backend.url, 'POST', '/api/applications', {
      type: 'job', targetId: job.id, applicantData: { name: 'Aziz Karimov', phone: '090-1234-5678', email: driver.email, license: 'lic_oogata' }, referrerId: null,
    }, bearer(driver));
    assert.equal(sent.status, 201, JSON.stringify(sent.json));
    const appId = sent.json.application.id;

    const dr = await openAs(driver);
    await openSubPage(dr.page, 'applications');
    await dr.page.click(`.app-card[data-app-id="${appId}"] [data-action="open-memo"]`);
    const memo = dr.page.locator(`.app-card[data-app-id="${appId}"] textarea[name="driverPersonalMemo"]`);
    await memo.fill('給与の締め日を質問する');
    await memo.blur();
    await dr.page.waitForFunction(() => Object.keys(localStorage).some((k) => k.startsWith('zelvo_driver_app_memo_v1:') && (localStorage.getItem(k) || '').includes('締め日')));
    const co = await openAs(company);
    await openSubPage(co.page, 'applications');
    const card = `.app-card[data-app-id="${appId}"]`;
    await co.page.click(`${card} [data-action="expand"]`);
    await co.page.selectOption(`${card} select[name="rating"]`, '4');
    await co.page.fill(`${card} textarea[name="hrNote"]`, '大型経験5年');
    await co.page.locator(`${card} textarea[name="hrNote"]`).blur();
    await co.page.fill(`${card} input[name="tags"]`, '即戦力, 夜勤可');
    await co.page.locator(`${card} input[name="tags"]`).blur();

    const stored = (page) => page.evaluate(() => Object.fromEntries(Object.keys(localStorage)
      .filter((k) => k.startsWith('zelvo_company_hr_meta_v1:') || k.startsWith('zelvo_driver_app_memo_v1:')).map((k) => [k.split(':')[0], JSON.parse(localStorage.getItem(k))])));
    await co.page.waitForFunction((id) => Object.keys(localStorage).some((k) => k.startsWith('zelvo_company_hr_meta_v1:') && (localStorage.getItem(k) || '').includes('即戦力') && localStorage.getItem(k).includes(id)), appId);
    const companyCopy = (await stored(co.page)).zelvo_company_hr_meta_v1[appId];
    assert.deepEqual([companyCopy.rating, companyCopy.hrNote, companyCopy.tags], [4, '大型経験5年', ['即戦力', '夜勤可']]);
    assert.equal('driverPersonalMemo' in companyCopy, false);
    const driverCopy = (await stored(dr.page)).zelvo_driver_app_memo_v1[appId];
    assert.equal(driverCopy.driverPersonalMemo, '給与の締め日を質問する');
    for (const field of ['rating', 'hrNote', 'tags']) assert.equal(field in driverCopy, false);

    const notesOf = async (account) => {
      for (let i = 0; i < 50; i += 1) {
        const res = await call(backend.url, 'GET', `/api/applications/${appId}/notes`, undefined, bearer(account));
        if (res.status === 200 && Object.keys(res.json.notes ?? {}).length) return res.json.notes;
        await new Promise((r) => setTimeout(r, 100));
      }
      return {};
    };
    const serverCompany = await notesOf(company);
    const serverDriver = await notesOf(driver);
    assert.equal(serverCompany.hrNote, '大型経験5年');
    assert.equal('driverPersonalMemo' in serverCompany, false);
    assert.equal(serverDriver.driverPersonalMemo, '給与の締め日を質問する');
    for (const field of ['rating', 'hrNote', 'tags']) assert.equal(field in serverDriver, false);
    // The applicant's video and résumé are not offered yet, and the card says so plainly.
    await co.page.click(`${card} [data-action="tenko-video"]`);
    await co.page.waitForSelector(`${card} [data-unavailable="video"]`);

    // A device that lost its copy (a new page load with the notes gone) reads them back from the server.
    const forget = (page, prefix) => page.evaluate((p) => Object.keys(localStorage).filter((k) => k.startsWith(p)).forEach((k) => localStorage.removeItem(k)), prefix);
    await forget(co.page, 'zelvo_company_hr_meta_v1:');
    await openSubPage(co.page, 'applications');
    await co.page.click(`${card} [data-action="expand"]`);
    await co.page.waitForSelector(`${card} [data-notes-sync="synced"]`);
    assert.equal(await co.page.inputValue(`${card} textarea[name="hrNote"]`), '大型経験5年');
    assert.equal(await co.page.inputValue(`${card} input[name="tags"]`), '即戦力, 夜勤可');
    assert.equal(await co.page.inputValue(`${card} select[name="rating"]`), '4');
    await forget(dr.page, 'zelvo_driver_app_memo_v1:');
    await openSubPage(dr.page, 'applications');
    await dr.page.click(`.app-card[data-app-id="${appId}"] [data-action="open-memo"]`);
    await dr.page.waitForSelector(`.app-card[data-app-id="${appId}"] [data-notes-sync="synced"]`);
    assert.equal(await memo.inputValue(), '給与の締め日を質問する');
    await co.context.close();
    await dr.context.close();
  });
});

describe('own listings', () => {
  it('three listings trashed while the server is unreachable all come back; with the server up they stay in the trash, restore and delete work', async () => {
    const company = await newCompany();
    const ids = [];
    for (const title of ['大型A', '中型B', '小型C']) ids.push((await createJob(company, { title })).id);
    const { page, context } = await openAs(company);
    await openSubPage(page, 'my_ads');
    await context.route('**/api/jobs/*/trash', (route) => route.abort('connectionrefused'));
    for (const id of ids) await page.click(`.ad-card[data-ad-id="${id}"] [data-action="trash"]`);
    await page.waitForSelector('[data-my-ads-message]:has-text("サーバーへの移動に失敗したため、元の状態に戻しました。")');
    for (const id of ids) await page.waitForSelector(`.ad-card[data-ad-id="${id}"][data-ad-status="active"]`);

    await context.unroute('**/api/jobs/*/trash');
    for (const id of ids) {
      await page.click(`.ad-card[data-ad-id="${id}"] [data-action="trash"]`);
      await page.waitForSelector(`.my-ads > .ad-card[data-ad-id="${id}"]`, { state: 'detached' });
    }
    // A new page load, as after restarting the app.
    await openSubPage(page, 'my_ads');
    await page.click('[data-action="open-trash"]');
    await page.waitForFunction(() => document.querySelectorAll('[data-sheet="ads-trash"] [data-trashed-id]').length === 3);
    await page.click(`[data-trashed-id="${ids[0]}"] [data-action="restore"]`);
    await page.click(`[data-trashed-id="${ids[1]}"] [data-action="delete-forever"]`);
    await page.click('[data-action="confirm-delete"]');
    await page.waitForSelector(`[data-trashed-id="${ids[1]}"]`, { state: 'detached' });

    const mine = (await call(backend.url, 'GET', `/api/jobs?mine=1&limit=100`, undefined, bearer(company))).json.items;
    const status = Object.fromEntries(mine.map((j) => [j.id, j.status]));
    assert.equal(status[ids[0]], 'active');
    assert.ok([undefined, 'deleted'].includes(status[ids[1]]), status[ids[1]]);
    assert.equal(status[ids[2]], 'trashed');
    await openSubPage(page, 'my_ads');
    await page.waitForSelector(`.my-ads > .ad-card[data-ad-id="${ids[0]}"]`);
    assert.equal(await page.$(`[data-ad-id="${ids[1]}"], [data-trashed-id="${ids[1]}"]`), null);
    await context.close();
  });

  it('a draft survives closing the editor, stays out of a new course ad, and is gone after publishing; a referral of 999 yen is refused', async () => {
    const company = await newCompany({ companyType: 'driving_school', name: '豊洲自動車学校' });
    const { page, context } = await openAs(company);
    await openSubPage(page, 'my_ads');
    const openNew = async (kind) => {
      await page.click('[data-action="new-ad"]');
      await page.click(`[data-sheet="ad-kind"] [data-kind="${kind}"]`);
      await page.waitForSelector(`[data-editor="${kind}"]`);
    };
    await openNew('job');
    await page.fill('[data-editor="job"] input[name="title"]', '指導員募集（下書き）');
    await page.fill('[data-editor="job"] textarea[name="description"]', '教習指導員のお仕事です。');
    // The draft follows the form a moment after typing; closing at once must not lose it.
    await page.waitForFunction(() => Object.keys(localStorage).some((k) => k.startsWith('zelvo_company_ad_draft_v1:') && k.endsWith(':job') && localStorage.getItem(k).includes('指導員募集（下書き）')));
    await page.click('[data-action="close-editor"]');
    await openNew('school');
    assert.equal(await page.inputValue('[data-editor="school"] input[name="title"]'), '');
    await page.click('[data-action="close-editor"]');
    // A new page load, as after restarting the app.
    await openSubPage(page, 'my_ads');
    await openNew('job');
    assert.equal(await page.inputValue('[data-editor="job"] input[name="title"]'), '指導員募集（下書き）');

    const editor = '[data-editor="job"]';
    await page.fill(`${editor} input[name="salary"]`, '月給 280,000円〜');
    await page.selectOption(`${editor} select[name="bonus"]`, 'bonus_yes');
    await page.selectOption(`${editor} select[name="subcategory"]`, { index: 1 });
    await page.fill(`${editor} input[name="workplaceScopeOfChange"]`, '変更なし');
    await page.fill(`${editor} input[name="dutiesScopeOfChange"]`, '変更なし');
    await page.fill(`${editor} input[name="renewalLimitText"]`, '期間の定めなし');
    await page.selectOption(`${editor} select[name="hasShoukai"]`, 'yes');
    await page.fill(`${editor} input[name="shoukaiFee"]`, '999');
    await page.click('[data-action="save-ad"]');
    await page.waitForSelector('[data-error-for="shoukaiFee"]:has-text("紹介報酬は1,000円以上で入力してください")');
    await page.fill(`${editor} input[name="shoukaiFee"]`, '1000');
    await page.click('[data-action="save-ad"]');
    await page.waitForSelector('.ad-card[data-ad-kind="job"]');
    await openNew('job');
    assert.equal(await page.inputValue('[data-editor="job"] input[name="title"]'), '');
    assert.equal(await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('zelvo_company_ad_draft_v1:') && k.endsWith(':job')).length), 0);
    await context.close();
  });

  it('a job for two branches keeps one branch phone private: the owner\'s copy has it, the public one does not', async () => {
    const company = await newCompany();
    const { page, context, errors } = await openAs(company);
    await openSubPage(page, 'my_ads');
    await page.click('[data-action="new-ad"]');
    const editor = '[data-editor="job"]';
    await page.click(`${editor} [data-template="truck_4t"]`);
    await page.selectOption(`${editor} select[name="bonus"]`, 'bonus_yes');
    await page.selectOption(`${editor} select[name="hasShoukai"]`, 'no');
    await page.click(`${editor} [data-scope="branch"]`);
    const branches = [
      { name: '横浜営業所', postal: '2200012', prefecture: '神奈川県', city: '横浜市西区', town: 'みなとみらい2-2-1', phone: '045-123-4567' },
      { name: '大阪営業所', postal: '5300001', prefecture: '大阪府', city: '大阪市北区', town: '梅田1-1', phone: '06-1234-5678', private: true },
    ];
    for (const [i, b] of branches.entries()) {
      await page.click('[data-action="add-branch"]');
      const at = `[data-branch-index="${i}"]`;
      await page.fill(`${at} input[name="branchName"]`, b.name);
      await page.fill(`${at} input[name="branchPostalCode"]`, b.postal);
      await page.selectOption(`${at} select[name="branchPrefecture"]`, b.prefecture);
      await page.fill(`${at} input[name="branchCity"]`, b.city);
      await page.fill(`${at} input[name="branchTown"]`, i === 1 ? '' : b.town);
      await page.fill(`${at} input[name="branchPhone"]`, b.phone);
      if (b.private) await page.check(`${at} input[name="branchPhonePrivate"]`);
    }
    // An incomplete branch is named, and its missing field is marked.
    await page.click('[data-action="save-ad"]');
    await page.waitForSelector('[data-error-for="branches"]:has-text("大阪営業所")');
    await page.waitForSelector('[data-branch-index="1"] [data-branch-error="town"]');
    await page.fill('[data-branch-index="1"] input[name="branchTown"]', branches[1].town);
    await page.click('[data-action="save-ad"]');
    const card = await page.waitForSelector('.ad-card[data-ad-kind="job"]');
    const jobId = await card.getAttribute('data-ad-id');

    const own = (await call(backend.url, 'GET', '/api/jobs?mine=1', undefined, bearer(company))).json.items.find((j) => j.id === jobId);
    assert.equal(own.hiringScope, 'branch');
    assert.deepEqual(own.branches.map((b) => [b.name, b.postalCode, b.phone, b.phonePublic !== false]),
      [['横浜営業所', '220-0012', '045-123-4567', true], ['大阪営業所', '530-0001', '06-1234-5678', false]]);
    const shown = (await call(backend.url, 'GET', `/api/jobs/${jobId}`)).json;
    const publicBranches = (shown.job ?? shown).branches;
    assert.deepEqual(publicBranches.map((b) => b.phone ?? ''), ['045-123-4567', '']);
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('a school\'s course ad carries the price summary of its courses', async () => {
    const company = await newCompany({ companyType: 'driving_school', name: '豊洲自動車学校' });
    const { page, context, errors } = await openAs(company);
    await openSubPage(page, 'my_ads');
    await page.click('[data-action="new-ad"]');
    await page.click('[data-sheet="ad-kind"] [data-kind="school"]');
    const editor = '[data-editor="school"]';
    await page.fill(`${editor} input[name="title"]`, '普通・大型免許コース');
    for (const course of ['Futsu', 'Oogata']) await page.click(`${editor} [data-chips="courses"] [data-value="${course}"]`);
    await page.click(`${editor} [data-chips="langs"] [data-value="JP"]`);
    await page.fill(`${editor} input[name="coursePrice_Futsu"]`, '298000');
    await page.check(`${editor} input[name="courseSubsidy_Futsu"]`);
    await page.fill(`${editor} input[name="coursePrice_Oogata"]`, '42万円（税込）');
    const summary = '普通免許 ¥298,000〜（給付金対象） / 大型一種 42万円（税込）';
    await page.waitForSelector(`${editor} [data-price-summary]:has-text("${summary}")`);
    assert.equal(await page.inputValue(`${editor} input[name="salary"]`), summary);
    await page.selectOption(`${editor} select[name="bonus"]`, 'discount_none');
    await page.fill(`${editor} textarea[name="description"]`, '外国籍の方も安心して通える教習所です。');
    await page.selectOption(`${editor} select[name="hasShoukai"]`, 'no');
    await page.click('[data-action="save-ad"]');
    const card = await page.waitForSelector('.ad-card[data-ad-kind="school"]');
    const schoolId = await card.getAttribute('data-ad-id');
    const own = (await call(backend.url, 'GET', '/api/schools?mine=1', undefined, bearer(company))).json.items.find((x) => x.id === schoolId);
    assert.equal(own.price, summary);
    assert.deepEqual(own.coursePrices, { Futsu: '298000', Oogata: '42万円（税込）' });
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('a rejected listing edited and saved goes back to review; a new city moves it, an unchanged address keeps its point', async () => {
    const company = await newCompany();
    const job = await createJob(company, { title: '冷凍車ドライバー' });
    backend.operator('moderate', ['reject', job.id, '給与の記載が不明確です']);
    const before = (await call(backend.url, 'GET', `/api/jobs?mine=1`, undefined, bearer(company))).json.items.find((j) => j.id === job.id);
    const { page, context } = await openAs(company);
    await openSubPage(page, 'my_ads');
    const card = `.ad-card[data-ad-id="${job.id}"]`;
    await page.waitForSelector(`${card} [data-moderation="rejected"]:has-text("給与の記載が不明確です")`);
    await page.click(`${card} [data-action="edit"]`);
    await page.fill('[data-editor="job"] input[name="detailAddress"]', '八王子市');
    await page.fill('[data-editor="job"] input[name="townAddress"]', '旭町1-1');
    await page.click('[data-action="save-ad"]');
    await page.waitForSelector(`${card} [data-moderation="pending"]:has-text("再審査中")`);
    const moved = (await call(backend.url, 'GET', `/api/jobs?mine=1`, undefined, bearer(company))).json.items.find((j) => j.id === job.id);
    assert.equal(moved.status, 'pending');
    assert.equal(moved.resubmit, true);
    assert.notDeepEqual([moved.lat, moved.lng], [before.lat, before.lng]);

    await page.click(`${card} [data-action="edit"]`);
    await page.fill('[data-editor="job"] input[name="title"]', '冷凍車ドライバー（4t）');
    await page.click('[data-action="save-ad"]');
    await page.waitForSelector(`${card} .ad-card__title:has-text("冷凍車ドライバー（4t）")`);
    const kept = (await call(backend.url, 'GET', `/api/jobs?mine=1`, undefined, bearer(company))).json.items.find((j) => j.id === job.id);
    assert.deepEqual([kept.lat, kept.lng], [moved.lat, moved.lng]);
    await context.close();
  });
});

describe('the interview calendar is Tokyo\'s', () => {
  for (const timezoneId of ['Pacific/Kiritimati', 'America/Adak']) {
    it(`starts with Tokyo's today in a browser set to ${timezoneId}, and the server keeps that date`, async () => {
      const company = await newCompany();
      const job = await createJob(company, { title: `時差テスト ${timezoneId}` });
      const driver = await newDriver();
      const sent = await call(backend.url, 'POST', '/api/applications', {
        type: 'job', targetId: job.id, applicantData: { name: 'Aziz Karimov', phone: '090-1234-5678', email: driver.email, license: 'lic_oogata' }, referrerId: null,
      }, bearer(driver));
      assert.equal(sent.status, 201, JSON.stringify(sent.json));
      const { page, context } = await openAs(company, { timezoneId });
      await openSubPage(page, 'applications');
      const card = `.app-card[data-app-id="${sent.json.application.id}"]`;
      await page.click(`${card} [data-action="schedule"]`);
      const first = await page.getAttribute('[data-schedule-editor] [data-date]', 'data-date');
      const today = tokyoToday();
      assert.equal(first, today);
      await page.click('[data-action="confirm-schedule"]');
      await page.waitForSelector(`${card}[data-app-status="interview"]`);
      const stored = (await call(backend.url, 'GET', '/api/applications', undefined, bearer(company))).json.applications.find((a) => a.id === sent.json.application.id);
      assert.equal(stored.interviewSchedule.date, today);
      await context.close();
    });
  }
});
