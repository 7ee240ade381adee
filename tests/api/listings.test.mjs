// Listing endpoints against the real server on SQLite and PostgreSQL: publishing with the validators'
// messages, cursor paging, searches that agree with the app's filters, change feeds with tombstones,
// own lists, single reads, and the sample listings of a local run.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { bearer, call, createWorld, device, operator, startServer, uniqueEmail } from './harness.mjs';

let world, srv, company, other, driver;

async function signIn(role) {
  const email = uniqueEmail(role);
  operator(world, 'create-account', ['--email', email, '--password', 'listing-pass-1', '--role', role]);
  const res = await call(srv.url, 'POST', '/api/auth/login', { email, password: 'listing-pass-1', role, ...device() });
  assert.equal(res.status, 200, res.text);
  return { headers: bearer(res.json.token ?? res.json.accessToken), id: res.json.user.id };
}

const job = (extra = {}) => ({
  title: '大型ドライバー', company: 'さくら運輸', salary: '月給30万円', licenses: ['lic_oogata'],
  location: { prefecture: '東京都', city: '江東区', lat: 35.6459, lng: 139.8268 }, ...extra,
});

const publish = async (who, body, path = '/api/jobs') => call(srv.url, 'POST', path, body, who.headers);
const ids = (res) => res.json.items.map((j) => j.id);

before(async () => {
  world = createWorld();
  srv = await startServer(world);
  company = await signIn('company');
  other = await signIn('company');
  driver = await signIn('driver');
});
after(async () => { await srv?.stop(); world?.dispose(); });

test('bad payloads get the validators\' messages and 400/413, and nothing is stored', async () => {
  const cases = [
    [{ ...job(), title: undefined }, 400, 'Job title is required and must be a string.'],
    [{ ...job(), salary: undefined }, 400, 'Salary object with min value is required.'],
    [job({ location: { prefecture: '東京都', lat: 10, lng: 139.8 } }), 400, 'Latitude (lat) must be a valid float within Japan bounds (20.0 to 46.0).'],
    [job({ licenses: [] }), 400, 'Licenses array is required and must contain at least one valid license category.'],
    ['[1,2]', 400, 'Payload must be a valid JSON object.'],
    ['{"title": ', 400, 'Payload must be a valid JSON object.'],
    [job({ description: 'あ'.repeat(400_000) }), 413, null],
  ];
  for (const [body, status, message] of cases) {
    const res = await publish(company, body);
    assert.equal(res.status, status, res.text.slice(0, 200));
    if (message) {
      assert.equal(res.json.message, message);
      assert.equal(res.json.isValid, false);
      assert.ok(res.json.errors.some((e) => e.message === message));
    }
  }
  const mine = await call(srv.url, 'GET', '/api/jobs?mine=1', undefined, company.headers);
  assert.deepEqual(mine.json.items, []);
  assert.equal((await publish(driver, job())).status, 403);
  assert.equal((await call(srv.url, 'POST', '/api/jobs', job())).status, 401);
});

test('publishing sets ownership and verification on the server, and lists with cursor paging', async () => {
  const created = await publish(company, job({ authorId: 'someone-else', verified: true, isContractVerified: true }));
  assert.equal(created.status, 201, created.text);
  const record = created.json.job;
  assert.match(record.id, /^job_\d+_[0-9a-z]{6}$/);
  assert.equal(record.authorId, company.id);
  assert.equal(record.verified, undefined);
  assert.equal(record.isContractVerified, false);
  assert.equal(record.salary, '月給30万円');
  assert.equal(record.minSalary, undefined); // the text's first number (30) is no salary bound

  for (let i = 0; i < 24; i++) assert.equal((await publish(other, job({ title: `配送 ${i}` }))).status, 201);
  const seen = [];
  let cursor = null;
  let pages = 0;
  do {
    const res = await call(srv.url, 'GET', `/api/jobs?limit=10${cursor ? `&cursor=${encodeURIComponent(cursor)}` : ''}`);
    assert.equal(res.status, 200);
    assert.ok(res.json.serverTime);
    seen.push(...ids(res));
    cursor = res.json.nextCursor;
    pages++;
  } while (cursor && pages < 10);
  assert.equal(seen.length, 25);
  assert.equal(new Set(seen).size, 25);
  assert.equal((await call(srv.url, 'GET', '/api/jobs?cursor=garbage')).status, 400);

  const single = await call(srv.url, 'GET', `/api/jobs/${record.id}`);
  assert.equal(single.json.job.id, record.id);
  const missing = await call(srv.url, 'GET', '/api/jobs/nope');
  assert.equal(missing.status, 404);
  assert.equal(missing.json.error, 'Job post not found (ID: nope).');
});

test('searches agree with the app: salary chip, "tokyo 大型", branch-only jobs, licences', async () => {
  const w = await signIn('company');
  const made = {};
  for (const [key, body] of Object.entries({
    monthly: job({ title: '大型 月給', salary: '月給25万円〜30万円' }),
    hourly: job({ title: 'ルート 時給', salary: '時給1,200円', licenses: ['lic_futsu'] }),
    daily: job({ title: '大型 日給', salary: '日給12000円', location: { prefecture: '大阪府', lat: 34.69, lng: 135.5 }, licenses: ['lic_ogata'] }),
    yearly: job({ title: '幹線 年収', salary: '年収360万円', location: { prefecture: '愛知県', lat: 35.1, lng: 136.9 } }),
    year: job({ title: '新卒 採用', salary: '2025年度採用', location: { prefecture: '愛知県', lat: 35.1, lng: 136.9 } }),
    branches: job({ title: '4t配送 支店', salary: '時給1,100円', hiringScope: 'branch', branches: [
      { name: '札幌営業所', prefecture: '北海道', city: '札幌市' }, { name: '仙台営業所', prefecture: '宮城県', city: '仙台市' }] }),
  })) {
    const res = await publish(w, body);
    assert.equal(res.status, 201, res.text);
    made[key] = res.json.job.id;
  }
  const search = async (q) => {
    const res = await call(srv.url, 'GET', `/api/jobs?authorId=${w.id}&limit=50&${q}`);
    assert.equal(res.status, 200, res.text);
    return ids(res).sort();
  };
  const named = (...keys) => keys.map((k) => made[k]).sort();
  assert.deepEqual(await search('minSalary=250000'), named('monthly', 'daily', 'yearly'));
  assert.deepEqual(await search(`q=${encodeURIComponent('tokyo 大型')}`), named('monthly'));
  assert.deepEqual(await search(`q=${encodeURIComponent('Токио 大型')}`), named('monthly'));
  assert.deepEqual(await search('prefecture=hokkaido'), named('branches'));
  assert.deepEqual(await search('prefecture=miyagi'), named('branches'));
  assert.ok(!(await search(`prefecture=${encodeURIComponent('東京都')}`)).includes(made.branches));
  assert.deepEqual(await search('license=lic_oogata&prefecture=osaka'), named('daily'));
  assert.deepEqual(await search('q=50%25_off'), []);
});

test('a withdrawn job leaves the public list but comes back as a tombstone in the change feed', async () => {
  const w = await signIn('company');
  const a = (await publish(w, job({ title: '撤回される求人' }))).json.job;
  const b = (await publish(w, job({ title: '残る求人' }))).json.job;
  const before = (await call(srv.url, 'GET', `/api/jobs?authorId=${w.id}`)).json;
  assert.deepEqual(before.items.map((j) => j.id).sort(), [a.id, b.id].sort());

  assert.equal((await call(srv.url, 'DELETE', `/api/jobs/${a.id}`, undefined, other.headers)).status, 403);
  const removed = await call(srv.url, 'DELETE', `/api/jobs/${a.id}`, undefined, w.headers);
  assert.equal(removed.status, 200, removed.text);
  const edited = await call(srv.url, 'PUT', `/api/jobs/${b.id}`, { title: '残る求人（更新）' }, w.headers);
  assert.equal(edited.status, 200, edited.text);
  assert.equal(edited.json.job.publishedAt, b.publishedAt);
  const badEdit = await call(srv.url, 'PUT', `/api/jobs/${b.id}`, { location: { prefecture: '東京都', lat: 35, lng: 200 } }, w.headers);
  assert.equal(badEdit.status, 400);
  assert.equal(badEdit.json.message, 'Longitude (lng) must be a valid float within Japan bounds (122.0 to 154.0).');

  const changes = await call(srv.url, 'GET', `/api/jobs?since=${encodeURIComponent(before.serverTime)}&limit=50&authorId=${w.id}`);
  const byId = Object.fromEntries(changes.json.items.map((j) => [j.id, j]));
  assert.equal(byId[a.id].isActive, false);
  assert.equal(byId[b.id].title, '残る求人（更新）');
  assert.deepEqual(ids(await call(srv.url, 'GET', `/api/jobs?authorId=${w.id}`)), [b.id]);
  assert.equal((await call(srv.url, 'GET', `/api/jobs/${a.id}`)).status, 404);
  assert.equal((await call(srv.url, 'GET', `/api/jobs/${a.id}`, undefined, w.headers)).status, 200);
  const own = await call(srv.url, 'GET', `/api/jobs?mine=1&authorId=${w.id}`, undefined, w.headers);
  assert.deepEqual(ids(own).sort(), [a.id, b.id].sort());
  assert.equal((await call(srv.url, 'GET', `/api/jobs?mine=1&authorId=${w.id}`, undefined, other.headers)).status, 403);
  assert.equal((await call(srv.url, 'GET', '/api/jobs?since=yesterday')).status, 400);
});

test('schools: validator messages, courses kept as sent, list and single read', async () => {
  const school = { name: 'みどり自動車学校', location: { prefecture: '千葉県', lat: 35.78, lng: 139.9 }, courses: [{ name: '大型二種', price: '¥380,000' }] };
  const bad = await publish(company, { ...school, courses: [] }, '/api/schools');
  assert.equal(bad.status, 400);
  assert.equal(bad.json.message, 'Driving school must have at least one valid course or license offering.');
  const made = await publish(company, school, '/api/schools');
  assert.equal(made.status, 201, made.text);
  assert.deepEqual(made.json.school.courses, school.courses);
  const list = await call(srv.url, 'GET', `/api/schools?authorId=${company.id}&search=${encodeURIComponent('千葉')}`);
  assert.deepEqual(ids(list), [made.json.school.id]);
  const missing = await call(srv.url, 'GET', '/api/schools/nope');
  assert.equal(missing.json.error, 'Driving school post not found (ID: nope).');
});

test('a local run starts with sample listings, none of them a demo record', async () => {
  const sampleWorld = createWorld();
  const sample = await startServer(sampleWorld, [], { env: { ZELVO_SEED_LISTINGS: '1' } });
  try {
    const jobs = await call(sample.url, 'GET', '/api/jobs?limit=100');
    const schools = await call(sample.url, 'GET', '/api/schools?limit=100');
    assert.ok(jobs.json.items.length >= 10);
    assert.ok(schools.json.items.length >= 3);
    const prefectures = new Set(jobs.json.items.map((j) => j.location?.prefecture));
    assert.ok(prefectures.size >= 6);
    for (const item of [...jobs.json.items, ...schools.json.items]) {
      assert.ok(!/^dev-/i.test(item.id) && !item.isSeed && !item.isDevSeed, item.id);
    }
    const branchJob = jobs.json.items.find((j) => j.hiringScope === 'branch');
    assert.equal(branchJob.branches.length, 2);
  } finally {
    await sample.stop();
    sampleWorld.dispose();
  }
});
