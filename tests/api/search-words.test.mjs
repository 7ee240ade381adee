// The listing search in every UI language against the real server with the sample listings: a job type,
// licence or ad word typed in English, Russian or Chinese finds the listing whose Japanese text says it,
// through GET /api/jobs?q= and GET /api/schools?search=; and listings stored before the search knew a word
// are found after the next start.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { call, createWorld, dbKind, startServer } from './harness.mjs';

const seeded = { env: { ZELVO_SEED_LISTINGS: '1' } };
let world, srv;

before(async () => {
  world = createWorld();
  srv = await startServer(world, [], seeded);
});
after(async () => {
  await srv?.stop();
  world?.dispose();
});

const ids = async (kind, param, q) => {
  const res = await call(srv.url, 'GET', `/api/${kind}?${param}=${encodeURIComponent(q)}&limit=100`);
  assert.equal(res.status, 200, res.text);
  return res.json.items.map((item) => item.id).sort();
};

test('job types, licences and ad words are found in every language', async () => {
  for (const q of ['taxi', 'такси', '出租车', 'taksi', 'tài xế taxi'])
    assert.deepEqual(await ids('jobs', 'q', q), ['sample-job-fukuoka-taxi'], q);
  for (const q of ['forklift', 'погрузчик', '叉车'])
    assert.deepEqual(await ids('jobs', 'q', q), ['sample-job-osaka-oogata', 'sample-job-saitama-forklift'], q);
  assert.ok((await ids('jobs', 'q', 'bus driver')).includes('sample-job-hokkaido-bus'));
  assert.deepEqual(await ids('jobs', 'q', 'taxi fukuoka'), ['sample-job-fukuoka-taxi'], 'every word must occur');
  assert.deepEqual(await ids('jobs', 'q', 'taxi osaka'), []);
  assert.deepEqual(await ids('schools', 'search', 'forklift'), ['sample-school-osaka']);
});

test('listings stored before the search knew their words are found after a restart', async () => {
  await srv.stop();
  const sql = "UPDATE listings SET search_text = ''";
  if (dbKind === 'postgres') execFileSync('psql', [world.databaseUrl, '-qc', sql]);
  else execFileSync('sqlite3', [world.databaseUrl.slice('sqlite:'.length), sql]);
  srv = await startServer(world, [], seeded);
  assert.deepEqual(await ids('jobs', 'q', 'такси'), ['sample-job-fukuoka-taxi']);
});
