// What each reader receives of a listing, read as raw JSON from the real server on SQLite and PostgreSQL:
// phone numbers only for those allowed to call them, change feeds that hand out no withdrawn or hidden
// listing, the verified badge as the company's account stands now, referrers the referral rules allow,
// and listings past their end date.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { bearer, call, createWorld, device, operator, startServer, uniqueEmail } from './harness.mjs';

let world, srv, company, driver, other, referrer, agency;

async function signIn(role) {
  const email = uniqueEmail(role);
  operator(world, 'create-account', ['--email', email, '--password', 'privacy-pass-1', '--role', role]);
  const res = await call(srv.url, 'POST', '/api/auth/login', { email, password: 'privacy-pass-1', role, ...device() });
  assert.equal(res.status, 200, res.text);
  return { email, headers: bearer(res.json.token ?? res.json.accessToken), id: res.json.user.id };
}

const api = (who, method, urlPath, body) => call(srv.url, method, urlPath, body, who?.headers ?? {});

// Every number is distinct, so finding one in an answer says exactly which field leaked.
const PHONES = { listing: '03-1000-0001', contact: '03-1000-0002', openBranch: '011-200-0003', privateBranch: '022-300-0004' };

const jobBody = (extra = {}) => ({
  title: '大型ドライバー', company: 'さくら運輸', salary: '月給30万円', licenses: ['lic_oogata'],
  location: { prefecture: '東京都', city: '江東区', lat: 35.6459, lng: 139.8268 }, ...extra,
});

async function publish(owner, extra) {
  const res = await api(owner, 'POST', '/api/jobs', jobBody(extra));
  assert.equal(res.status, 201, res.text);
  return res.json.job;
}

const withPhones = (phoneMode) => ({
  phone: PHONES.listing, phoneMode, contact: { phone: PHONES.contact, email: 'hr@sakura.example', callReceptionStyle: phoneMode },
  hiringScope: 'branch',
  branches: [
    { id: 'b1', name: '札幌営業所', prefecture: '北海道', city: '札幌市', phone: PHONES.openBranch },
    { id: 'b2', name: '仙台営業所', prefecture: '宮城県', city: '仙台市', phone: PHONES.privateBranch, phonePublic: false },
  ],
});

const leaked = (text) => Object.entries(PHONES).filter(([, phone]) => text.includes(phone)).map(([name]) => name).sort();

before(async () => {
  world = createWorld();
  // Without the public page cache, so a list read right after a verification change shows it; share
  // pages send visitors to this web origin.
  srv = await startServer(world, ['--public-web-origin', 'http://web.example:8080/'], { env: { ZELVO_LISTING_CACHE_MS: '0' } });
  company = await signIn('company');
  driver = await signIn('driver');
  other = await signIn('driver');
  referrer = await signIn('driver');
  agency = await signIn('agency');
});
after(async () => { await srv?.stop(); world?.dispose(); });

test('every phone field reaches only the readers allowed to call it, in every answer', async () => {
  const interviewOnly = await publish(company, withPhones('interview_only'));
  const open = await publish(company, withPhones('public'));
  const since = new Date(Date.now() - 60_000).toISOString();
  const applied = await api(driver, 'POST', '/api/applications', { type: 'job', targetId: interviewOnly.id, applicantData: { name: 'A' }, referrerId: referrer.id });
  assert.equal(applied.status, 201, applied.text);
  const appId = applied.json.application.id;

  // The reads a device makes of a listing, as raw text.
  const reads = async (who, job) => {
    const list = await api(who, 'GET', `/api/jobs?authorId=${company.id}&limit=50`);
    const changes = await api(who, 'GET', `/api/jobs?since=${encodeURIComponent(since)}&authorId=${company.id}&limit=50`);
    const single = await api(who, 'GET', `/api/jobs/${job.id}`);
    for (const r of [list, changes, single]) assert.equal(r.status, 200, r.text);
    const pick = (res) => JSON.stringify(res.json.items.find((j) => j.id === job.id));
    return { list: pick(list), changes: pick(changes), single: single.text };
  };
  const everything = ['contact', 'listing', 'openBranch', 'privateBranch'];
  const published = ['contact', 'listing', 'openBranch'];
  // Public lists are one answer for everyone (they are cached); change feeds open up for the owner and
  // single reads also for the applicant once the interview is arranged. Finished views are kept per
  // reader class, so the readers also come in the other order: a view kept for the owner or the
  // applicant must never be what the next reader gets.
  const check = async (stage, { reversed = false } = {}) => {
    const cases = [
      // reader, listing, phones in the single read
      ['guest', null, interviewOnly, []],
      ['other driver', other, interviewOnly, []],
      [`applicant, ${stage}`, driver, interviewOnly, stage === 'interview' ? published : []],
      ['owner', company, interviewOnly, everything],
      ['guest, public listing', null, open, published],
      ['owner, public listing', company, open, everything],
    ];
    for (const [name, who, job, single] of reversed ? cases.toReversed() : cases) {
      const got = await reads(who, job);
      const forEveryone = job === open ? published : [];
      assert.deepEqual(leaked(got.single), single, `${name}: GET /api/jobs/:id`);
      assert.deepEqual(leaked(got.list), forEveryone, `${name}: GET /api/jobs`);
      assert.deepEqual(leaked(got.changes), who === company ? everything : forEveryone, `${name}: GET /api/jobs?since=`);
    }
  };
  await check('before the interview');
  assert.deepEqual(leaked(applied.text), [], 'the apply answer');
  const appOf = async (who, query = '') => JSON.stringify((await api(who, 'GET', `/api/applications${query}`)).json.applications.find((a) => a.id === appId));
  assert.deepEqual(leaked(await appOf(driver)), [], 'application target before the interview');
  assert.deepEqual(leaked(await appOf(company)), everything, 'the owner sees its own listing whole');

  const moved = await api(company, 'PATCH', `/api/applications/${appId}`, { status: 'interview' });
  assert.equal(moved.status, 200, moved.text);
  await check('interview');
  await check('interview', { reversed: true });
  const mine = JSON.parse(await appOf(driver));
  assert.equal(mine.targetPhone, PHONES.listing);
  assert.deepEqual(leaked(JSON.stringify(mine)), ['contact', 'listing', 'openBranch'], 'a private branch number stays the company\'s');
  assert.deepEqual(leaked(await appOf(referrer, '?referred=1')), [], 'the referrer is no party to the call');

  assert.equal((await api(driver, 'PATCH', `/api/applications/${appId}`, { status: 'withdrawn' })).status, 200);
  assert.deepEqual(leaked(await appOf(driver)), [], 'withdrawn: back to what everyone sees');
  const single = await api(driver, 'GET', `/api/jobs/${interviewOnly.id}`);
  assert.deepEqual(leaked(single.text), [], 'withdrawn: the single read too');
});

test('change feeds hand out withdrawn and hidden listings of others as bare tombstones', async () => {
  const owner = await signIn('company');
  const since = new Date(Date.now() - 1000).toISOString();
  const secret = '社外秘の説明文';
  const deleted = await publish(owner, { description: secret, phone: PHONES.listing });
  const hidden = await publish(owner, { description: secret, phone: PHONES.listing });
  const kept = await publish(owner, { title: '残る求人' });
  assert.equal((await api(owner, 'DELETE', `/api/jobs/${deleted.id}`)).status, 200);
  assert.equal((await api(owner, 'PUT', `/api/jobs/${hidden.id}`, { status: 'hidden' })).status, 200);

  for (const [name, who] of [['guest', null], ['another driver', other], ['another company', agency]]) {
    const res = await api(who, 'GET', `/api/jobs?since=${encodeURIComponent(since)}&authorId=${owner.id}&limit=50`);
    assert.equal(res.status, 200, res.text);
    assert.ok(!res.text.includes(secret) && !res.text.includes(PHONES.listing), `${name}: ${res.text.slice(0, 300)}`);
    const byId = Object.fromEntries(res.json.items.map((j) => [j.id, j]));
    for (const gone of [deleted, hidden]) {
      assert.deepEqual(Object.keys(byId[gone.id]).sort(), ['id', 'isActive', 'updatedAt'], name);
      assert.equal(byId[gone.id].isActive, false, name);
    }
    assert.equal(byId[kept.id].title, '残る求人', name);
  }
  const own = await api(owner, 'GET', `/api/jobs?since=${encodeURIComponent(since)}&authorId=${owner.id}&limit=50`);
  const ownById = Object.fromEntries(own.json.items.map((j) => [j.id, j]));
  assert.equal(ownById[hidden.id].description, secret, 'the owner still gets its own hidden listing');
  assert.equal(ownById[hidden.id].status, 'hidden');
  assert.equal((await api(other, 'GET', `/api/jobs/${hidden.id}`)).status, 404);
});

test('the verified badge follows the company\'s verification at the time of reading', async () => {
  const verified = await signIn('company');
  const verify = (...flags) => operator(world, 'verify', ['--email', verified.email, ...flags]);
  verify();
  const job = await publish(verified);
  assert.equal(job.authorVerified, true);
  const applied = await api(driver, 'POST', '/api/applications', { type: 'job', targetId: job.id, applicantData: { name: 'A' } });
  assert.equal(applied.status, 201, applied.text);

  const badges = async () => {
    const list = (await api(null, 'GET', `/api/jobs?authorId=${verified.id}`)).json.items[0];
    const changes = (await api(null, 'GET', `/api/jobs?since=${encodeURIComponent(job.publishedAt)}&authorId=${verified.id}`)).json.items[0];
    const single = (await api(null, 'GET', `/api/jobs/${job.id}`)).json.job;
    const target = (await api(driver, 'GET', '/api/applications')).json.applications.find((a) => a.targetId === job.id).target;
    return [list, changes, single, target].map((r) => [r.authorVerified, r.isContractVerified, Boolean(r.authorVerifiedAt), r.verified]);
  };
  assert.deepEqual(await badges(), Array(4).fill([true, true, true, undefined]));
  verify('--reject');
  assert.deepEqual(await badges(), Array(4).fill([false, false, false, undefined]));
});

test('a referrer is stored only when the referral rules allow one', async () => {
  const cases = [
    ['another driver', referrer.id, referrer.id],
    ['a member number written with # and zelvo-', `#zelvo-${referrer.id}`, referrer.id],
    ['the applicant', driver.id, null],
    ['the company paying the reward', company.id, null],
    ['an agency', agency.id, null],
    ['nobody', 'usr_000000000000000000000000', null],
    ['empty', '', null],
  ];
  for (const [name, given, stored] of cases) {
    const job = await publish(company);
    const res = await api(driver, 'POST', '/api/applications', { type: 'job', targetId: job.id, applicantData: { name: 'A' }, referrerId: given });
    assert.equal(res.status, 201, `${name}: ${res.text}`);
    assert.equal(res.json.application.referrerId, stored, name);
  }
  const referred = (await api(agency, 'GET', '/api/applications?referred=1')).json.applications;
  assert.deepEqual(referred, [], 'an agency named as referrer is not recorded as one');
});

test('a listing past its end date can be read as ended but takes no applications', async () => {
  const ended = await publish(company, { expiresAt: '2020-04-01T00:00:00Z' });
  const running = await publish(company, { expiresAt: new Date(Date.now() + 86_400_000).toISOString() });

  const read = await api(other, 'GET', `/api/jobs/${ended.id}`);
  assert.equal(read.status, 200, read.text);
  assert.equal(read.json.job.status, 'expired');
  assert.equal((await api(null, 'GET', `/api/jobs/${running.id}`)).json.job.status, 'active');

  const refused = await api(other, 'POST', '/api/applications', { type: 'job', targetId: ended.id, applicantData: { name: 'A' } });
  assert.equal(refused.status, 410, refused.text);
  assert.equal(refused.json.code, 'LISTING_EXPIRED');
  assert.deepEqual((await api(other, 'GET', '/api/applications')).json.applications.filter((a) => a.targetId === ended.id), []);
  assert.equal((await api(other, 'POST', '/api/applications', { type: 'job', targetId: running.id, applicantData: { name: 'A' } })).status, 201);
});

test('a shared link opens a page in the reader\'s language that leads into the application', async () => {
  const title = '大型<script>alert(1)</script> "急募" & \'高給\'';
  const job = await publish(company, {
    ...withPhones('interview_only'), title, company: 'さくら&運輸', salary: '月給30万円〜35万円', image: 'https://img.example/a.jpg?x=1&y="2"',
  });
  // The link as the application's share button builds it: the backend's page with the referral query.
  const query = `ref=${referrer.id}&adType=job&adId=${job.id}&companyId=${company.id}`;
  const page = async (urlPath, headers = {}) => {
    const res = await fetch(srv.url + urlPath, { headers });
    return { status: res.status, type: res.headers.get('content-type'), csp: res.headers.get('content-security-policy'), html: await res.text() };
  };

  const ru = await page(`/s/job/${job.id}?${query}&x="><b>`, { 'Accept-Language': 'fr-FR,ru;q=0.9,en;q=0.8' });
  assert.equal(ru.status, 200, ru.html);
  assert.match(ru.type, /^text\/html; charset=utf-8/);
  assert.match(ru.csp, /default-src 'none'/);
  assert.match(ru.html, /<html lang="ru">/);
  const escapedTitle = '大型&lt;script&gt;alert(1)&lt;/script&gt; &quot;急募&quot; &amp; &#39;高給&#39;';
  assert.ok(ru.html.includes(`<h1>${escapedTitle}</h1>`), ru.html);
  assert.ok(ru.html.includes(`<meta property="og:title" content="${escapedTitle}">`));
  assert.ok(ru.html.includes(`<meta name="twitter:title" content="${escapedTitle}">`));
  assert.ok(ru.html.includes('さくら&amp;運輸') && ru.html.includes('月給30万円〜35万円'));
  assert.ok(ru.html.includes('content="https://img.example/a.jpg?x=1&amp;y=&quot;2&quot;"'));
  assert.ok(!ru.html.includes('<script') && !ru.html.includes('<b>'), 'nothing from the listing or the link is markup');
  const appLink = `http://web.example:8080/s/job/${job.id}?${query}`.replaceAll('&', '&amp;');
  assert.ok(ru.html.includes(`<a class="open" href="${appLink}">Открыть в Zelvo</a>`), ru.html);
  assert.ok(ru.html.includes('Зарплата') && ru.html.includes('Токио'), 'labels and place names in Russian');
  assert.deepEqual(leaked(ru.html), [], 'no phone of any kind');

  const languages = [
    [`?lang=vi`, { 'Accept-Language': 'ru' }, 'vi', 'Mở trong Zelvo'],
    ['', { 'Accept-Language': 'ne-NP' }, 'ne', 'Zelvo मा खोल्नुहोस्'],
    ['', { 'Accept-Language': 'fr, de;q=0.5' }, 'ja', 'Zelvoで開く'],
    ['?lang=xx', {}, 'ja', 'Zelvoで開く'],
  ];
  for (const [search, headers, lang, button] of languages) {
    const res = await page(`/s/job/${job.id}${search}`, headers);
    assert.match(res.html, new RegExp(`<html lang="${lang}">`), `${search} ${JSON.stringify(headers)}`);
    assert.ok(res.html.includes(`>${button}</a>`), lang);
  }

  const ended = await publish(company, { title: '終了した求人', expiresAt: '2020-04-01T00:00:00Z' });
  assert.ok((await page(`/s/job/${ended.id}?lang=en`)).html.includes('This listing has ended.'));

  const withdrawn = await publish(company);
  await api(company, 'DELETE', `/api/jobs/${withdrawn.id}`);
  for (const [urlPath, text] of [[`/s/job/${withdrawn.id}`, 'この求人は見つかりません'], ['/s/job/job_0_missing?lang=uz', 'Bu ish o\'rni topilmadi'],
    ['/s/school/school_0_missing?lang=en', 'This driving school could not be found']]) {
    const res = await page(urlPath);
    assert.equal(res.status, 404, urlPath);
    assert.match(res.type, /^text\/html/);
    assert.ok(res.html.includes(text.replaceAll('\'', '&#39;')), res.html);
    assert.ok(res.html.includes('href="http://web.example:8080/"'));
  }

  const school = await api(company, 'POST', '/api/schools', {
    name: 'みどり自動車学校', price: 380000, phone: PHONES.listing, phoneMode: 'interview_only',
    location: { prefecture: '千葉県', city: '松戸市', lat: 35.78, lng: 139.9 }, courses: [{ name: '大型二種' }],
  });
  assert.equal(school.status, 201, school.text);
  const schoolPage = await page(`/s/school/${school.json.school.id}?lang=en`);
  assert.equal(schoolPage.status, 200);
  assert.ok(schoolPage.html.includes('<h1>みどり自動車学校</h1>') && schoolPage.html.includes('¥380,000'), schoolPage.html);
  assert.ok(schoolPage.html.includes(`href="http://web.example:8080/s/school/${school.json.school.id}"`));
  assert.deepEqual(leaked(schoolPage.html), []);
});
