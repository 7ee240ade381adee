// Publishing listings and running the hiring pipeline against the real server on SQLite and PostgreSQL:
// the server holds every stored listing to the editor's shared rules (same rule names), decides status,
// ownership, moderation and expiry itself, lets only the author move a listing, and keeps each side's
// private notes on an application apart down to the stored rows.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { bearer, call, createWorld, dbKind, device, operator, startServer, uniqueEmail } from './harness.mjs';

let world, srv, company, rival, driver, placement, rso;

async function signIn(role, { profileData, agencyProfile } = {}) {
  const email = uniqueEmail(role);
  operator(world, 'create-account', ['--email', email, '--password', 'publish-pass-1', '--role', role]);
  const res = await call(srv.url, 'POST', '/api/auth/login', { email, password: 'publish-pass-1', role, ...device() });
  assert.equal(res.status, 200, res.text);
  const who = { email, headers: bearer(res.json.token ?? res.json.accessToken), id: res.json.user.id };
  if (profileData || agencyProfile) {
    const saved = await call(srv.url, 'PATCH', '/api/auth/me', { profileData, agencyProfile }, who.headers);
    assert.equal(saved.status, 200, saved.text);
  }
  return who;
}

const api = (who, method, urlPath, body, base = srv.url) => call(base, method, urlPath, body, who?.headers ?? {});

const jobBody = (extra = {}) => ({
  title: '大型ドライバー', company: 'さくら運輸', salary: '月給30万円', licenses: ['lic_oogata'], phone: '03-1234-5678',
  location: { prefecture: '東京都', city: '江東区', lat: 35.6459, lng: 139.8268 }, ...extra,
});

async function publish(owner, extra = {}) {
  const res = await api(owner, 'POST', '/api/jobs', jobBody(extra));
  assert.equal(res.status, 201, res.text);
  return res.json.job;
}

const publicIds = async () => (await api(null, 'GET', '/api/jobs?limit=100')).json.items.map((j) => j.id);
const mine = async (who) => {
  const res = await api(who, 'GET', `/api/jobs?mine=1&authorId=${who.id}&limit=100`);
  assert.equal(res.status, 200, res.text);
  return res.json.items;
};

// The notes rows as the database holds them: side -> stored object.
function storedNotes(applicationId) {
  const sql = `SELECT side, notes FROM application_notes WHERE application_id = '${applicationId.replace(/[^a-z0-9_]/gi, '')}'`;
  const out = dbKind === 'postgres'
    ? execFileSync('psql', [world.databaseUrl, '-At', '-F', '\t', '-c', sql], { encoding: 'utf8' })
    : execFileSync('sqlite3', ['-separator', '\t', world.databaseUrl.replace(/^sqlite:/, ''), sql], { encoding: 'utf8' });
  return Object.fromEntries(out.trim().split('\n').filter(Boolean).map((line) => {
    const [side, notes] = line.split('\t');
    return [side, JSON.parse(notes)];
  }));
}

// The calendar date in Tokyo, `days` from now, as YYYY/MM/DD.
const tokyoDate = (days = 0) => new Date(Date.now() + 9 * 3600e3 + days * 86400e3).toISOString().slice(0, 10).replaceAll('-', '/');

before(async () => {
  world = createWorld();
  // The operator's moderation runs in another process: without the page cache the feed shows it at once.
  srv = await startServer(world, [], { env: { ZELVO_LISTING_CACHE_MS: '0' } });
  company = await signIn('company');
  rival = await signIn('company');
  driver = await signIn('driver', { profileData: { residenceCountry: 'JP' } });
  placement = await signIn('agency');
  rso = await signIn('agency', { agencyProfile: { agencySubTypes: ['rso'], isaRsoNumber: '19登-123456', supportedLanguages: ['vi'] } });
  operator(world, 'verify', ['--email', rso.email]);
});
after(async () => { await srv?.stop(); world?.dispose(); });

test('who may publish: companies, agencies once verified, never drivers', async () => {
  for (const [who, kind, status, code] of [
    [() => driver, 'jobs', 403, 'FORBIDDEN'],
    [() => driver, 'schools', 403, 'FORBIDDEN'],
    [() => placement, 'jobs', 403, 'AGENCY_NOT_VERIFIED'],
  ]) {
    const res = await api(who(), 'POST', `/api/${kind}`, jobBody({ name: 'School', courses: ['Futsu'] }));
    assert.equal(res.status, status, `${kind}: ${res.text}`);
    assert.equal(res.json.code, code);
  }
  operator(world, 'verify', ['--email', placement.email]);
  assert.equal((await api(placement, 'POST', '/api/jobs', jobBody())).status, 201, 'a verified agency publishes');
});

test('a payload cannot set owner, verification, moderation, publication or expiry', async () => {
  const res = await api(company, 'POST', '/api/jobs', jobBody({
    authorId: rival.id, ownerId: rival.id, companyId: rival.id, verified: true, isContractVerified: true,
    status: 'active', moderation: { hidden: false, status: 'approved' }, resubmit: false, publishedAt: '2000-01-01T00:00:00Z',
    expiresAt: '2099-01-01T00:00:00Z', isMine: true,
  }));
  assert.equal(res.status, 201, res.text);
  const job = res.json.job;
  assert.equal(job.authorId, company.id);
  assert.equal(job.ownerId, company.id);
  assert.notEqual(job.verified, true);
  assert.notEqual(job.isContractVerified, true);
  assert.equal(job.status, 'active');
  assert.equal(job.moderation, undefined);
  assert.notEqual(job.publishedAt, '2000-01-01T00:00:00Z');
  const lifetime = Date.parse(job.expiresAt) - Date.now();
  assert.ok(lifetime > 29 * 86400e3 && lifetime <= 30 * 86400e3, `expires in 30 days, not when the body says: ${job.expiresAt}`);
  assert.ok(!(await mine(rival)).some((j) => j.id === job.id), 'the listing is not the named account\'s');
});

test('the shared listing rules refuse a payload with the editor\'s rule names', async () => {
  const branch = { name: '本社', postalCode: '135-0061', prefecture: '東京都', city: '江東区', town: '豊洲3-2-20', phone: '03-1234-5678' };
  for (const [label, extra, rules] of [
    ['referral of 999 yen', { hasShoukai: 'yes', shoukaiAmount: 999 }, ['minShoukaiSum']],
    ['referral without an amount', { hasShoukai: 'yes', shoukaiAmount: 0 }, ['reqShoukaiSum']],
    ['malformed e-mail', { contact: { email: 'hr@example' } }, ['invalidEmail']],
    ['short phone', { phone: '03-12' }, ['invalidPhone']],
    ['postal code', { postalCode: '135-00' }, ['invalidPostalCode']],
    ['branch hiring without branches', { hiringScope: 'branch', branches: [] }, ['reqBranches']],
    ['referral of 1,000 yen', { hasShoukai: 'yes', shoukaiAmount: 1000 }, []],
    ['branch hiring with a good branch', { hiringScope: 'branch', branches: [branch] }, []],
  ]) {
    const res = await api(company, 'POST', '/api/jobs', jobBody(extra));
    if (!rules.length) {
      assert.equal(res.status, 201, `${label}: ${res.text}`);
      continue;
    }
    assert.equal(res.status, 400, `${label}: ${res.text}`);
    assert.equal(res.json.code, 'VALIDATION_ERROR');
    assert.deepEqual(res.json.errors.map((e) => e.rule), rules, label);
    assert.ok(res.json.message, label);
  }
  const job = await publish(company);
  const changed = await api(company, 'PUT', `/api/jobs/${job.id}`, { hasShoukai: 'yes', shoukaiAmount: 999 });
  assert.equal(changed.status, 400, 'an edit is held to the same rules');
  assert.equal(changed.json.errors[0].rule, 'minShoukaiSum');
  assert.equal(changed.json.errors[0].message, '紹介報酬は1,000円以上で入力してください');
});

test('oversized and malformed bodies: 413 and 400, never 500', async () => {
  const job = await publish(company);
  for (const [label, method, urlPath, body, status] of [
    ['oversized image', 'POST', '/api/jobs', JSON.stringify(jobBody({ image: `data:image/jpeg;base64,${'A'.repeat(600 * 1024)}` })), 413],
    ['oversized edit', 'PUT', `/api/jobs/${job.id}`, JSON.stringify({ image: 'A'.repeat(600 * 1024) }), 413],
    ['not JSON', 'POST', '/api/jobs', '{"title": ', 400],
    ['an array', 'POST', '/api/schools', '[1,2]', 400],
    ['deeply nested', 'POST', '/api/jobs', `${'['.repeat(500)}${']'.repeat(500)}`, 400],
    ['notes not JSON', 'PUT', '/api/applications/app_x/notes', '{', 400],
    ['schedule of the wrong type', 'PATCH', '/api/applications/app_x', '{"interviewSchedule": 5}', 400],
  ]) {
    const res = await api(company, method, urlPath, body);
    assert.equal(res.status, status, `${label}: ${res.text.slice(0, 200)}`);
  }
});

test('only the author edits, trashes, restores, renews or deletes a listing', async () => {
  const job = await publish(company);
  for (const [method, urlPath, body] of [
    ['PUT', `/api/jobs/${job.id}`, { title: 'taken over' }],
    ['POST', `/api/jobs/${job.id}/trash`],
    ['POST', `/api/jobs/${job.id}/restore`],
    ['POST', `/api/listings/${job.id}/renew`, {}],
    ['DELETE', `/api/jobs/${job.id}`],
  ]) {
    const res = await api(rival, method, urlPath, body);
    assert.equal(res.status, 403, `${method} ${urlPath}: ${res.text}`);
  }
  for (const urlPath of [`/api/jobs/job_missing/trash`, `/api/listings/job_missing/renew`]) {
    assert.equal((await api(company, 'POST', urlPath, {})).status, 404, urlPath);
  }
  assert.equal((await api(null, 'GET', `/api/jobs/${job.id}`)).json.job.title, '大型ドライバー');
});

test('trash and restore move a listing out of the feed and back; renew extends it', async () => {
  const job = await publish(company);
  const trashed = await api(company, 'POST', `/api/jobs/${job.id}/trash`);
  assert.equal(trashed.status, 200, trashed.text);
  assert.equal(trashed.json.job.status, 'trashed');
  assert.ok(!(await publicIds()).includes(job.id));
  assert.equal((await mine(company)).find((j) => j.id === job.id).status, 'trashed', 'the author still sees it');
  assert.equal((await api(driver, 'POST', '/api/applications', { type: 'job', targetId: job.id })).status, 404);

  const restored = await api(company, 'POST', `/api/jobs/${job.id}/restore`);
  assert.equal(restored.json.job.status, 'active');
  assert.ok((await publicIds()).includes(job.id));

  const renewed = await api(company, 'POST', `/api/listings/${job.id}/renew`, {});
  assert.equal(renewed.status, 200, renewed.text);
  assert.ok(Date.parse(renewed.json.expiresAt) >= Date.parse(job.expiresAt));
  assert.equal(renewed.json.listing.id, job.id);

  const school = await api(company, 'POST', '/api/schools', { name: '江東自動車学校', courses: ['Futsu'], prefecture: '東京都', lat: 35.6, lng: 139.8 });
  assert.equal(school.status, 201, school.text);
  assert.equal((await api(company, 'POST', `/api/schools/${school.json.school.id}/trash`)).json.school.status, 'trashed');
  assert.equal((await api(company, 'POST', `/api/listings/${school.json.school.id}/renew`, {})).status, 200, 'renew finds schools too');
});

test('moderation: a rejected listing leaves the feed, its edit goes back to review, approval brings it back', async () => {
  const job = await publish(company);
  assert.match(operator(world, 'moderate', ['reject', job.id, '連絡先が', '不正確です']), /rejected/);
  assert.ok(!(await publicIds()).includes(job.id));
  let own = (await mine(company)).find((j) => j.id === job.id);
  assert.equal(own.status, 'rejected');
  assert.equal(own.moderation.reason, '連絡先が 不正確です');

  const edited = await api(company, 'PUT', `/api/jobs/${job.id}`, { title: '大型ドライバー（修正済）', status: 'active', moderation: { hidden: false } });
  assert.equal(edited.status, 200, edited.text);
  assert.deepEqual(
    { status: edited.json.job.status, resubmit: edited.json.job.resubmit, previousStatus: edited.json.job.previousStatus, hidden: edited.json.job.moderation.hidden },
    { status: 'pending', resubmit: true, previousStatus: 'rejected', hidden: true }, 'the body cannot approve itself');
  assert.ok(!(await publicIds()).includes(job.id), 'pending review stays out of the feed');
  assert.equal((await api(null, 'GET', `/api/jobs/${job.id}`)).status, 404);

  assert.match(operator(world, 'moderate', ['approve', job.id]), /approved/);
  own = (await mine(company)).find((j) => j.id === job.id);
  assert.equal(own.status, 'active');
  assert.ok((await publicIds()).includes(job.id));
  assert.throws(() => operator(world, 'moderate', ['approve', 'job_missing']), /no listing/);
  assert.throws(() => operator(world, 'moderate', ['delete', job.id]), /usage/);
});

test('a job_published notice reaches only the caller', async () => {
  const outbox = () => { try { return readdirSync(world.outbox).map((f) => readFileSync(path.join(world.outbox, f), 'utf8')); } catch { return []; } };
  const before = outbox().length;
  const other = await api(company, 'POST', '/api/auth/notify-company', { type: 'job_published', companyEmail: rival.email, companyName: 'x', jobTitle: 'y' });
  assert.ok(other.status < 500, other.text);
  assert.ok(!outbox().slice(before).some((m) => m.includes(rival.email)), 'never to an address the caller names');
  const own = await api(company, 'POST', '/api/auth/notify-company', { type: 'job_published', companyEmail: company.email, companyName: 'x', jobTitle: 'y' });
  assert.equal(own.status, 200, own.text);
  assert.ok(outbox().slice(before).some((m) => m.includes(company.email)));
});

async function applicationTo(owner, who = driver) {
  const job = await publish(owner);
  const res = await api(who, 'POST', '/api/applications', { type: 'job', targetId: job.id, applicantData: { fullName: 'Aziz Karimov', motivation: '長距離が得意です' } });
  assert.equal(res.status, 201, res.text);
  return res.json.application;
}

const patch = (who, id, body, base) => api(who, 'PATCH', `/api/applications/${id}`, body, base);

test('the company\'s interview schedule: inside the 31-day Tokyo window, the seven slots, three modes', async () => {
  const app = await applicationTo(company);
  const slot = '14:00 ~ 14:30';
  for (const [label, schedule, status, code] of [
    ['yesterday in Tokyo', { date: tokyoDate(-1), time: slot, mode: 'video' }, 400, 'invalidInterviewDate'],
    ['the 32nd day', { date: tokyoDate(31), time: slot, mode: 'video' }, 400, 'invalidInterviewDate'],
    ['not a slot', { date: tokyoDate(1), time: '14:15 ~ 14:45', mode: 'video' }, 400, 'invalidInterviewSlot'],
    ['unknown mode', { date: tokyoDate(1), time: slot, mode: 'fax' }, 400, 'invalidInterviewMode'],
    ['eight proposed slots', { date: tokyoDate(1), time: slot, proposedSlots: Array(8).fill({ date: tokyoDate(1), time: slot }) }, 400, 'tooManyProposedSlots'],
    ['a proposed slot outside', { date: tokyoDate(1), time: slot, proposedSlots: [{ date: tokyoDate(40), time: slot }] }, 400, 'invalidProposedSlot'],
    ['the 31st day, dashes', { date: tokyoDate(30).replaceAll('/', '-'), time: slot, mode: 'phone' }, 200],
  ]) {
    const res = await patch(company, app.id, { status: 'interview', interviewSchedule: schedule });
    assert.equal(res.status, status, `${label}: ${res.text}`);
    if (code) assert.equal(res.json.code, code, label);
  }
  const stored = (await api(company, 'GET', '/api/applications')).json.applications.find((a) => a.id === app.id);
  assert.equal(stored.interviewSchedule.date, tokyoDate(30), 'stored with slashes');
  assert.equal(stored.interviewSchedule.mode, 'audio');
});

for (const zone of ['Pacific/Kiritimati', 'America/Adak']) {
  test(`today is Tokyo's today even when the server runs in ${zone}`, async () => {
    const far = await startServer(world, [], { env: { TZ: zone } });
    try {
      const app = await applicationTo(company);
      const slot = '10:00 ~ 10:30';
      assert.equal((await patch(company, app.id, { status: 'interview', interviewSchedule: { date: tokyoDate(0), time: slot } }, far.url)).status, 200);
      assert.equal((await patch(company, app.id, { status: 'interview', interviewSchedule: { date: tokyoDate(-1), time: slot } }, far.url)).status, 400);
      assert.equal((await patch(company, app.id, { status: 'interview', interviewSchedule: { date: tokyoDate(31), time: slot } }, far.url)).status, 400);
    } finally {
      await far.stop();
    }
  });
}

test('the driver confirms a proposed slot: the status stays, the company reads the reply', async () => {
  const app = await applicationTo(company);
  const slots = [{ date: tokyoDate(2), time: '10:00 ~ 10:30' }, { date: tokyoDate(3), time: '18:00 ~ 18:30' }];
  const schedule = { date: tokyoDate(2), time: '10:00 ~ 10:30', mode: 'video', proposedSlots: slots };
  assert.equal((await patch(company, app.id, { status: 'interview', interviewSchedule: schedule })).status, 200);

  const reply = `✅ 面接希望日時を確定しました: ${slots[1].date} ${slots[1].time} (JST)`;
  for (const [label, answer, status] of [
    ['a slot never proposed', { date: tokyoDate(4), time: '10:00 ~ 10:30', candidateConfirmed: true }, 400],
    ['moving the status', { ...slots[1], candidateConfirmed: true, status: 'accepted' }, 403],
    ['a proposed slot', { ...slots[1], candidateConfirmed: true, candidateQuickReply: reply, status: 'interview' }, 200],
  ]) {
    const { status: s, ...interviewSchedule } = answer;
    const res = await patch(driver, app.id, { ...(s ? { status: s } : {}), interviewSchedule });
    assert.equal(res.status, status, `${label}: ${res.text}`);
  }
  const seen = (await api(company, 'GET', '/api/applications')).json.applications.find((a) => a.id === app.id);
  assert.equal(seen.status, 'interview');
  assert.deepEqual(
    { date: seen.interviewSchedule.date, time: seen.interviewSchedule.time, confirmed: seen.interviewSchedule.candidateConfirmed, reply: seen.interviewSchedule.candidateQuickReply },
    { date: slots[1].date, time: slots[1].time, confirmed: true, reply });
});

test('acceptance registers exactly one employee per application; rejecting removes exactly that one', async () => {
  const first = await applicationTo(company);
  const other = await signIn('driver', { profileData: { residenceCountry: 'JP' } });
  const second = await applicationTo(company, other);
  for (const app of [first, second]) assert.equal((await patch(company, app.id, { status: 'accepted' })).status, 200);
  assert.equal((await patch(company, first.id, { status: 'accepted' })).status, 200, 'accepting again adds nobody');
  const employees = async () => (await api(company, 'GET', '/api/company/employees')).json.employees;
  let staff = await employees();
  assert.deepEqual(staff.map((e) => e.sourceApplicationId).sort(), [first.id, second.id].sort());
  const hire = staff.find((e) => e.sourceApplicationId === first.id);
  assert.deepEqual({ name: hire.name, role: hire.role, type: hire.employmentType, id: hire.id, notes: hire.hrNotes },
    { name: 'Aziz Karimov', role: '大型ドライバー', type: '正社員（新規採用）', id: driver.id, notes: '長距離が得意です' });
  assert.match(hire.zelvoId, /^#Zelvo-.{6}$/);

  assert.equal((await patch(company, second.id, { status: 'rejected' })).status, 200);
  staff = await employees();
  assert.deepEqual(staff.map((e) => e.sourceApplicationId), [first.id]);
  assert.equal((await api(rival, 'GET', '/api/company/employees')).json.employees.length, 0);
  assert.equal((await api(driver, 'GET', '/api/company/employees')).status, 403);
  assert.equal((await patch(driver, first.id, { status: 'withdrawn' })).status, 409, 'a decided application cannot be withdrawn');
});

test('private notes: each side keeps its own fields, in the answers and in the stored rows', async () => {
  const app = await applicationTo(company);
  const everything = { rating: 4, hrNote: '良い', tags: ['大型'], driverPersonalMemo: '給与を確認', callLogs: [{ note: '通話' }], schedule: { date: tokyoDate(1) } };
  const wrote = await api(company, 'PUT', `/api/applications/${app.id}/notes`, { notes: everything });
  assert.equal(wrote.status, 200, wrote.text);
  assert.equal(wrote.json.notes.driverPersonalMemo, undefined);
  assert.equal(wrote.json.notes.rating, 4);
  const driverWrote = await api(driver, 'PUT', `/api/applications/${app.id}/notes`, everything);
  assert.deepEqual(Object.keys(driverWrote.json.notes).sort(), ['callLogs', 'driverPersonalMemo', 'schedule']);

  const rows = storedNotes(app.id);
  assert.deepEqual(Object.keys(rows).sort(), ['company', 'driver']);
  assert.equal(rows.company.driverPersonalMemo, undefined, 'the company\'s row never holds the driver\'s memo');
  for (const key of ['rating', 'hrNote', 'tags']) assert.equal(rows.driver[key], undefined, `the driver's row never holds ${key}`);
  assert.equal((await api(company, 'GET', `/api/applications/${app.id}/notes`)).json.notes.hrNote, '良い');
  assert.equal((await api(rival, 'GET', `/api/applications/${app.id}/notes`)).status, 403);
});

test('support organisations: verified RSOs listed, assigned after an offer, the case steps by its parties', async () => {
  const listed = await api(company, 'GET', '/api/agencies/verified?subType=rso');
  assert.equal(listed.status, 200, listed.text);
  assert.deepEqual(listed.json.agencies.map((a) => a.id), [rso.id], 'only verified agencies registered as RSO');
  assert.equal(listed.json.agencies[0].isaRsoNumber, '19登-123456');
  assert.equal((await api(company, 'GET', '/api/agencies/verified?subType=x')).status, 400);

  const app = await applicationTo(company);
  const assign = (who, agencyId) => api(who, 'POST', `/api/applications/${app.id}/assign-rso`, { agencyId });
  assert.equal((await assign(company, rso.id)).status, 409, 'only after an offer');
  await patch(company, app.id, { status: 'accepted' });
  for (const [who, agencyId, status] of [[rival, rso.id, 403], [company, placement.id, 404], [company, undefined, 400]])
    assert.equal((await assign(who, agencyId)).status, status);
  const assigned = await assign(company, rso.id);
  assert.equal(assigned.status, 200, assigned.text);
  const caseId = assigned.json.rsoCase.caseId;
  assert.equal(assigned.json.application.rsoCaseId, caseId);
  assert.equal(assigned.json.rsoCase.isaRsoNumber, '19登-123456');

  const step = (who, body) => api(who, 'PATCH', `/api/agency/rso-cases/${caseId}`, body);
  for (const [who, body, status, expected] of [
    [company, { statusStep: 3, currentStep: 3, stepNumber: 3, stepKey: 'arrival', applicationId: app.id }, 200, 3],
    [rso, { stepKey: 'first_dispatch' }, 200, 5],
    [rival, { statusStep: 2 }, 403],
    [company, { statusStep: 9 }, 400],
    [company, { statusStep: 2, applicationId: 'app_other' }, 400],
  ]) {
    const res = await step(who, body);
    assert.equal(res.status, status, res.text);
    if (expected) assert.equal(res.json.rsoCase.statusStep, expected);
  }
  const seen = (await api(driver, 'GET', '/api/applications')).json.applications.find((a) => a.id === app.id);
  assert.equal(seen.rsoAssignment.stepKey, 'first_dispatch');
});

test('the company-pitches count is the company\'s own', async () => {
  const own = await api(company, 'GET', `/api/agency/company-pitches?companyId=${company.id}`);
  assert.equal(own.status, 200, own.text);
  assert.equal(own.json.count, 0);
  assert.equal((await api(company, 'GET', `/api/agency/company-pitches?companyId=${rival.id}`)).status, 403);
});
