// Skilled-worker preparation on the real server, on SQLite and PostgreSQL: a job that names the hiring
// lanes it takes refuses a candidate still in preparation with exactly the items the engine (the same
// module the app runs) lists, takes the candidate once the passport facts are filled, and no personal
// number sent along in the profile or the application is ever stored.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { instantiateEngine } from '../../app/platform/engine-runtime.js';
import { bearer, call, createWorld, dbKind, device, operator, serverBinary, startServer, uniqueEmail } from './harness.mjs';

let world, srv, engine, company;

const api = (who, method, urlPath, body) => call(srv.url, method, urlPath, body, who.headers);

async function signIn(role, profileData) {
  const email = uniqueEmail(role);
  operator(world, 'create-account', ['--email', email, '--password', 'prep-pass-1', '--role', role]);
  const res = await call(srv.url, 'POST', '/api/auth/login', { email, password: 'prep-pass-1', role, ...device() });
  assert.equal(res.status, 200, res.text);
  const who = { headers: bearer(res.json.token ?? res.json.accessToken) };
  if (profileData) await saveProfile(who, profileData);
  return who;
}

async function saveProfile(who, profileData) {
  const saved = await api(who, 'PATCH', '/api/auth/me', { profileData });
  assert.equal(saved.status, 200, saved.text);
  return saved.json.user?.profileData ?? saved.json.profileData;
}

async function publishJob(extra) {
  const res = await api(company, 'POST', '/api/jobs', {
    title: '大型ドライバー（特定技能）', company: 'さくら運輸', salary: '月給30万円', licenses: ['lic_oogata'], phone: '0312345678',
    location: { prefecture: '東京都', city: '江東区', lat: 35.6459, lng: 139.8268 }, ...extra,
  });
  assert.equal(res.status, 201, res.text);
  return res.json.job;
}

// What the app's passport screen shows for these facts today.
function engineMissingItems(facts) {
  const [result] = engine.call([{ fn: 'classifyCandidateTrack', args: [facts, { nowMillis: Date.now() }] }]);
  assert.equal(result.ok, true, result.error);
  return result.value;
}

// Every byte the database holds, as text.
function databaseText() {
  if (dbKind === 'postgres') return execFileSync('pg_dump', ['--data-only', world.databaseUrl], { encoding: 'utf8' });
  return execFileSync('sqlite3', [world.databaseUrl.slice('sqlite:'.length), '.dump'], { encoding: 'utf8', maxBuffer: 64 << 20 });
}

before(async () => {
  const buildDir = path.dirname(path.dirname(serverBinary));
  engine = await instantiateEngine(readFileSync(path.join(buildDir, 'wasm', 'zelvo-core.wasm')));
  world = createWorld();
  srv = await startServer(world);
  company = await signIn('company');
});
after(async () => { await srv?.stop(); world?.dispose(); });

test('a driver abroad with nothing filled is refused by a lane-B job with the engine\'s missing items, and taken once the passport shows Track B', async () => {
  const job = await publishJob({ isInternational: true, acceptedSswLanes: ['B'] });
  const abroad = { residenceCountry: 'UZ' };
  const driver = await signIn('driver', abroad);

  const refused = await api(driver, 'POST', '/api/applications', { type: 'job', targetId: job.id, applicantData: { name: 'Anvar' } });
  assert.equal(refused.status, 422, refused.text);
  assert.equal(refused.json.code, 'CANDIDATE_PREP_REQUIRED');
  const predicted = engineMissingItems(abroad);
  assert.equal(predicted.track, 'TRACK_PREP');
  assert.deepEqual(refused.json.missingItems, predicted.missingItems);
  assert.deepEqual(refused.json.missingItems, ['SSW_EXAM', 'JAPANESE_N4_OR_JFT', 'STAY_90_DAYS']);
  assert.deepEqual((await api(driver, 'GET', '/api/applications')).json.applications, [], 'a refusal stores nothing');

  const passport = { residesInJapan: true, visaStatus: '特定活動', foreignLicenseIssueDate: '2020-01-01', stayDaysConfirmed: 120 };
  await saveProfile(driver, passport);
  assert.equal(engineMissingItems({ ...abroad, ...passport }).track, 'TRACK_B_IN_JP_CONVERT');
  const taken = await api(driver, 'POST', '/api/applications', { type: 'job', targetId: job.id, applicantData: { name: 'Anvar' } });
  assert.equal(taken.status, 201, taken.text);
});

test('jobs that name no lanes, and lanes that take the candidate\'s track, are not gated', async () => {
  const driver = await signIn('driver', { residenceCountry: 'UZ' });
  const open = await publishJob({ isInternational: true });
  assert.equal((await api(driver, 'POST', '/api/applications', { type: 'job', targetId: open.id })).status, 201);

  const ready = await signIn('driver', { residenceCountry: 'UZ', classNkPassDate: '2025-10-01', jlptLevel: 'N4', foreignLicenseIssueDate: '2019-01-01', stayDaysConfirmed: 400 });
  const laneA = await publishJob({ isInternational: true, acceptedSswLanes: ['A'] });
  assert.equal((await api(ready, 'POST', '/api/applications', { type: 'job', targetId: laneA.id })).status, 201);
  const prepOk = await publishJob({ isInternational: true, acceptedSswLanes: ['C'], acceptsPrepCandidates: true });
  assert.equal((await api(driver, 'POST', '/api/applications', { type: 'job', targetId: prepOk.id })).status, 201);
});

test('personal numbers sent in profile records and in an application never reach the database', async () => {
  const secrets = ['AB1234567', 'RC99887766', '123412341234', 'ZC55554444', 'BANK00998877', '本籍東京都千代田区'];
  const driver = await signIn('driver', {
    residenceCountry: 'JP',
    hasJapaneseLicense: true,
    visaStatus: 'permanent_resident',
    passportNumber: secrets[0],
    sswReadinessAnswers: { residenceCardNumber: secrets[1], myNumber: secrets[2], answeredAt: '2026-01-01' },
    sswConsents: { thirdPartySharingConsentGranted: true, zairyuCardNumber: secrets[3] },
  });
  const job = await publishJob({ acceptedSswLanes: ['C'] });
  const res = await api(driver, 'POST', '/api/applications', {
    type: 'job', targetId: job.id,
    applicantData: {
      name: 'Алимов Анвар', passportNumber: secrets[0], bankAccountNumber: secrets[4], honseki: secrets[5],
      candidatePassport: { visaStatus: 'permanent_resident', zairyuCardNumber: secrets[3], driverLicenseNumber: secrets[1] },
    },
  });
  assert.equal(res.status, 201, res.text);
  assert.equal(res.json.application.applicantData?.name ?? 'Алимов Анвар', 'Алимов Анвар');

  const stored = databaseText();
  for (const secret of secrets) assert.ok(!stored.includes(secret), `${secret} is in the database`);
  assert.ok(stored.includes('answeredAt'), 'the rest of the nested record is kept');
});
