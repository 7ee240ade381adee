// Applications, reports, blocks and application mail against the real server on
// SQLite and PostgreSQL: who may apply and to what, who may change an application and how, and that
// mail about an application only ever reaches the parties of that application.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { bearer, call, createWorld, device, operator, startServer, uniqueEmail } from './harness.mjs';

let world, srv, company, rival, agency, driver, abroad;

async function signIn(role, profileData) {
  const email = uniqueEmail(role);
  operator(world, 'create-account', ['--email', email, '--password', 'apply-pass-1', '--role', role]);
  const res = await call(srv.url, 'POST', '/api/auth/login', { email, password: 'apply-pass-1', role, ...device() });
  assert.equal(res.status, 200, res.text);
  const who = { email, headers: bearer(res.json.token ?? res.json.accessToken), id: res.json.user.id };
  if (profileData) {
    const saved = await call(srv.url, 'PATCH', '/api/auth/me', { profileData }, who.headers);
    assert.equal(saved.status, 200, saved.text);
  }
  return who;
}

const api = (who, method, urlPath, body) => call(srv.url, method, urlPath, body, who?.headers ?? {});

async function publishJob(owner, extra = {}) {
  const res = await api(owner, 'POST', '/api/jobs', {
    title: '大型ドライバー', company: 'さくら運輸', salary: '月給30万円', licenses: ['lic_oogata'], phone: '0312345678',
    location: { prefecture: '東京都', city: '江東区', lat: 35.6459, lng: 139.8268 }, ...extra,
  });
  assert.equal(res.status, 201, res.text);
  return res.json.job;
}

const applicantData = { name: 'Aziz Karimov', phone: '09012345678', email: 'aziz@example.com', license: 'oogata' };
const apply = (who, targetId, extra = {}) => api(who, 'POST', '/api/applications', { type: 'job', targetId, applicantData, ...extra });
const listOf = async (who, query = '') => {
  const res = await api(who, 'GET', `/api/applications${query}`);
  assert.equal(res.status, 200, res.text);
  return res.json.applications;
};

// Mail in the outbox: recipient and body text.
function mails() {
  let files = [];
  try { files = readdirSync(world.outbox).filter((f) => f.endsWith('.eml')); } catch { return []; }
  return files.map((f) => {
    const text = readFileSync(path.join(world.outbox, f), 'utf8');
    return { to: text.match(/\r\nTo: ([^\r]+)\r\n/)?.[1], body: text.slice(text.indexOf('\r\n\r\n') + 4) };
  });
}

before(async () => {
  world = createWorld();
  srv = await startServer(world);
  company = await signIn('company');
  rival = await signIn('company');
  agency = await signIn('agency');
  driver = await signIn('driver', { residenceCountry: 'JP' });
  abroad = await signIn('driver', { residenceCountry: 'UZ' });
});
after(async () => { await srv?.stop(); world?.dispose(); });

test('a driver applies, the company receives it, a second apply is refused, and both survive a restart', async () => {
  const job = await publishJob(company);
  const made = await apply(driver, job.id, { referrerId: driver.id, branchId: 'b1', branchName: '江東営業所' });
  assert.equal(made.status, 201, made.text);
  const app = made.json.application;
  assert.match(app.id, /^app_[0-9a-f]{24}$/);
  assert.deepEqual(
    { type: app.type, targetType: app.targetType, targetId: app.targetId, applicantId: app.applicantId, ownerId: app.ownerId,
      status: app.status, referrerId: app.referrerId, shoukaiPaid: app.shoukaiPaid, branchId: app.branchId,
      branchName: app.branchName, interviewSchedule: app.interviewSchedule, applicantData: app.applicantData },
    { type: 'job', targetType: 'job', targetId: job.id, applicantId: driver.id, ownerId: company.id, status: 'submitted',
      referrerId: null, shoukaiPaid: false, branchId: 'b1', branchName: '江東営業所', interviewSchedule: null, applicantData },
    'one cannot refer oneself');
  assert.equal(app.target.id, job.id);
  assert.equal(app.targetPhone, undefined, 'the phone stays hidden until an interview is arranged');

  const again = await apply(driver, job.id);
  assert.equal(again.status, 409);
  assert.equal(again.json.code, 'ALREADY_APPLIED');
  // Two taps at once still make one application.
  const other = await publishJob(company);
  const racing = await Promise.all([apply(driver, other.id), apply(driver, other.id)]);
  assert.deepEqual(racing.map((r) => r.status).sort(), [201, 409]);

  await srv.stop();
  srv = await startServer(world);
  const received = await listOf(company);
  assert.deepEqual(received.map((a) => a.targetId).sort(), [job.id, other.id].sort());
  assert.deepEqual(received.find((a) => a.id === app.id).applicantData, applicantData);
  assert.deepEqual((await listOf(driver)).map((a) => a.id).sort(), received.map((a) => a.id).sort());
  assert.deepEqual(await listOf(rival), []);
});

test('who may apply to what', async () => {
  const local = await publishJob(company);
  const international = await publishJob(company, { isInternational: true });
  const gone = await publishJob(company);
  assert.equal((await api(company, 'DELETE', `/api/jobs/${gone.id}`)).status, 200);
  const school = await api(company, 'POST', '/api/schools', {
    name: 'みどり自動車学校', location: { prefecture: '千葉県', lat: 35.78, lng: 139.9 }, courses: [{ name: '大型二種', price: '¥380,000' }] });
  assert.equal(school.status, 201, school.text);

  const cases = [
    ['company', company, { type: 'job', targetId: local.id }, 403, 'FORBIDDEN'],
    ['agency', agency, { type: 'job', targetId: local.id }, 403, 'FORBIDDEN'],
    ['guest', null, { type: 'job', targetId: local.id }, 401, null],
    ['unknown listing', driver, { type: 'job', targetId: 'job_0_nope' }, 404, 'NOT_FOUND'],
    ['withdrawn listing', driver, { type: 'job', targetId: gone.id }, 404, 'NOT_FOUND'],
    ['a school id as a job', driver, { type: 'job', targetId: school.json.school.id }, 404, 'NOT_FOUND'],
    ['bad type', driver, { type: 'car', targetId: local.id }, 400, 'VALIDATION_ERROR'],
    ['no target', driver, { type: 'job' }, 400, 'VALIDATION_ERROR'],
    ['applicant data not an object', driver, { type: 'job', targetId: local.id, applicantData: 'x' }, 400, 'VALIDATION_ERROR'],
    ['living abroad, local job', abroad, { type: 'job', targetId: local.id }, 403, 'JAPAN_RESIDENTS_ONLY'],
    ['living abroad, international job', abroad, { type: 'job', targetId: international.id }, 201, null],
    ['living abroad, driving school', abroad, { type: 'school', targetId: school.json.school.id, applicantData: { name: 'A', enrollmentMeta: { targetCourse: '大型二種' } } }, 201, null],
  ];
  for (const [name, who, body, status, code] of cases) {
    const res = await api(who, 'POST', '/api/applications', body);
    assert.equal(res.status, status, `${name}: ${res.text}`);
    if (code) assert.equal(res.json.code, code, name);
  }
  assert.equal((await api(driver, 'POST', '/api/applications', '[1]')).status, 400);
  const own = await listOf(abroad);
  assert.deepEqual(own.map((a) => a.type).sort(), ['job', 'school']);
  assert.equal(own.find((a) => a.type === 'school').target.name, 'みどり自動車学校');
});

test('the owner moves an application along; the applicant can only withdraw; nobody else touches it', async () => {
  const job = await publishJob(company);
  const app = (await apply(driver, job.id)).json.application;
  const patch = (who, body, id = app.id) => api(who, 'PATCH', `/api/applications/${id}`, body);

  const refusals = [
    ['another company', rival, { status: 'rejected' }, 403],
    ['another driver', abroad, { status: 'withdrawn' }, 403],
    ['applicant accepts', driver, { status: 'accepted' }, 403],
    ['applicant marks the reward paid', driver, { shoukaiPaid: true }, 403],
    ['applicant sets a schedule', driver, { interviewSchedule: { date: '2026-12-24' } }, 403],
    ['owner withdraws', company, { status: 'withdrawn' }, 403],
    ['unknown status', company, { status: 'promoted' }, 400],
    ['schedule not an object', company, { interviewSchedule: 'tomorrow' }, 400],
    ['paid not a flag', company, { shoukaiPaid: 'yes' }, 400],
    ['no such application', company, { status: 'reviewed' }, 404, 'app_missing'],
  ];
  for (const [name, who, body, status, id] of refusals) assert.equal((await patch(who, body, id)).status, status, name);
  assert.equal((await listOf(driver)).find((a) => a.id === app.id).status, 'submitted', 'refusals change nothing');

  // A slot within the 31 days from today in Tokyo (the server refuses others).
  const inTokyo = new Date(Date.now() + 9 * 3600e3 + 10 * 86400e3).toISOString().slice(0, 10).replaceAll('-', '/');
  const schedule = { date: inTokyo, time: '10:00 ~ 10:30', proposedSlots: [{ date: inTokyo, time: '10:00 ~ 10:30' }] };
  const moved = await patch(company, { status: 'interview', interviewSchedule: schedule, shoukaiPaid: true });
  assert.equal(moved.status, 200, moved.text);
  assert.equal(moved.json.success, true);
  assert.deepEqual(
    { status: moved.json.application.status, schedule: moved.json.application.interviewSchedule, paid: moved.json.application.shoukaiPaid },
    { status: 'interview', schedule: { ...schedule, candidateConfirmed: false }, paid: true });
  const seen = (await listOf(driver)).find((a) => a.id === app.id);
  assert.equal(seen.targetPhone, '0312345678', 'the phone is shared from the interview on');
  assert.ok(seen.updatedAt > app.updatedAt);

  const withdrawn = await patch(driver, { status: 'withdrawn' });
  assert.equal(withdrawn.status, 200, withdrawn.text);
  assert.equal(withdrawn.json.application.targetPhone, undefined);
  assert.equal((await patch(company, { status: 'accepted' })).status, 409, 'a withdrawn application stays closed');
  assert.equal((await apply(driver, job.id)).status, 201, 'applying again after withdrawing');
});

test('referred=1 lists the applications naming the referrer, without the applicant\'s contact details', async () => {
  const referrer = await signIn('driver');
  const job = await publishJob(company);
  const made = await apply(driver, job.id, { referrerId: referrer.id });
  assert.equal(made.status, 201, made.text);
  await api(company, 'PATCH', `/api/applications/${made.json.application.id}`, { status: 'hired' });

  const referred = await listOf(referrer, '?referred=1');
  assert.equal(referred.length, 1);
  assert.deepEqual(
    { id: referred[0].id, status: referred[0].status, referrerId: referred[0].referrerId, applicantData: referred[0].applicantData,
      targetPhone: referred[0].targetPhone },
    { id: made.json.application.id, status: 'hired', referrerId: referrer.id, applicantData: { name: 'Aziz Karimov' }, targetPhone: undefined });
  assert.deepEqual(await listOf(referrer), [], 'not the referrer\'s own application');
  assert.deepEqual(await listOf(driver, '?referred=1'), []);
});

test('notify-company mails the listing owner, never an address from the body', async () => {
  const job = await publishJob(company, { title: '通知テスト求人' });
  const unapplied = await publishJob(rival);
  const app = (await apply(driver, job.id)).json.application;
  const intruder = uniqueEmail('intruder');
  const notify = (who, body) => api(who, 'POST', '/api/auth/notify-company', body);

  const sent = await notify(driver, { type: 'new_application', jobId: job.id, applicantName: 'Aziz', jobTitle: '通知テスト求人', companyEmail: intruder });
  assert.deepEqual(sent.json, { success: true, sent: true });
  const toCompany = mails().filter((m) => m.to === company.email);
  assert.equal(toCompany.length, 1);
  assert.match(toCompany[0].body, /Aziz applied for "通知テスト求人"/);

  // No application on the listing: nothing is sent, to anyone.
  const refused = await notify(driver, { type: 'new_application', targetId: unapplied.id, applicantName: 'Aziz', jobTitle: 'x', companyEmail: rival.email });
  assert.deepEqual(refused.json, { success: true, sent: false });

  // Status mail: only the listing owner can send it, and it goes to the applicant.
  assert.equal((await notify(rival, { type: 'application_status_update', applicationId: app.id, applicantEmail: intruder, status: 'accepted' })).json.sent, false);
  await api(company, 'PATCH', `/api/applications/${app.id}`, { status: 'accepted' });
  assert.equal((await notify(company, { type: 'application_status_update', applicationId: app.id, applicantEmail: intruder, status: 'hired' })).json.sent, true);
  const toDriver = mails().filter((m) => m.to === driver.email);
  assert.equal(toDriver.length, 1);
  assert.match(toDriver[0].body, /: accepted/, 'the stored status, not the one in the body');

  assert.equal(mails().filter((m) => m.to === intruder || m.to === rival.email).length, 0);
  assert.equal((await notify(driver, { type: 'spam' })).status, 400);
});

test('reports and the block list', async () => {
  const job = await publishJob(company);
  const reports = [
    [{ targetType: 'job', targetId: job.id, reason: 'fraud', note: '連絡先が偽物です' }, 201],
    [{ targetType: 'job', targetId: job.id, reason: 'other', note: 'あ'.repeat(1000) }, 201],
    [{ targetType: 'job', targetId: job.id, reason: 'other', note: 'あ'.repeat(1001) }, 400],
    [{ targetType: 'job', targetId: job.id, reason: 'boring' }, 400],
    [{ targetType: 'job', targetId: job.id, reason: 'spam', note: 5 }, 400],
    [{ targetType: 'Job;DROP', targetId: job.id, reason: 'spam' }, 400],
    [{ targetType: 'job', reason: 'spam' }, 400],
  ];
  for (const [body, status] of reports) {
    const res = await api(driver, 'POST', '/api/reports', body);
    assert.equal(res.status, status, `${JSON.stringify(body).slice(0, 80)}: ${res.text}`);
    if (status === 201) assert.deepEqual(res.json, { success: true });
  }
  assert.equal((await api(null, 'POST', '/api/reports', reports[0][0])).status, 401);

  const blocked = await api(driver, 'POST', '/api/blocks', { targetType: 'job', targetId: job.id, reason: 'spam' });
  assert.equal(blocked.status, 201, blocked.text);
  assert.equal(blocked.json.success, true);
  const twice = await api(driver, 'POST', '/api/blocks', { targetType: 'job', targetId: job.id, reason: 'user_block' });
  assert.equal(twice.json.id, blocked.json.id, 'blocking again keeps one entry');
  assert.equal((await api(driver, 'POST', '/api/blocks', { targetType: 'job', targetId: job.id, reason: 'hate' })).status, 400);
  await api(driver, 'POST', '/api/blocks', { targetType: 'user', targetId: company.id });

  const list = (await api(driver, 'GET', '/api/blocks')).json.blocks;
  assert.deepEqual(list.map((b) => [b.targetType, b.targetId, b.reason]).sort(),
    [['job', job.id, 'user_block'], ['user', company.id, 'user_block']].sort());
  assert.deepEqual((await api(abroad, 'GET', '/api/blocks')).json.blocks, [], 'each user sees only their own');

  assert.deepEqual((await api(abroad, 'DELETE', `/api/blocks/${job.id}?targetType=job`)).json, { success: true });
  assert.equal((await api(driver, 'GET', '/api/blocks')).json.blocks.length, 2, 'someone else cannot unblock for me');
  assert.deepEqual((await api(driver, 'DELETE', `/api/blocks/${job.id}?targetType=job`)).json, { success: true });
  assert.deepEqual((await api(driver, 'GET', '/api/blocks')).json.blocks.map((b) => b.targetType), ['user']);
});
