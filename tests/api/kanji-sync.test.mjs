// The study progress copy on the real server, on SQLite and PostgreSQL: one compact state per learner,
// validated by the same engine the app runs, refused when malformed or oversized, and merged on every
// PUT, so two devices that studied offline both keep every review whatever order their pushes arrive in.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { bearer, call, createWorld, device, operator, startServer, uniqueEmail } from './harness.mjs';

let world, srv;

before(async () => {
  world = createWorld();
  srv = await startServer(world);
});
after(async () => {
  await srv?.stop();
  world?.dispose();
});

async function signIn() {
  const email = uniqueEmail('learner');
  operator(world, 'create-account', ['--email', email, '--password', 'study-pass-1', '--role', 'driver']);
  const res = await call(srv.url, 'POST', '/api/auth/login', { email, password: 'study-pass-1', role: 'driver', ...device() });
  assert.equal(res.status, 200, res.text);
  const headers = bearer(res.json.token ?? res.json.accessToken);
  return (method, body) => call(srv.url, method, '/api/kanji-sync', body, headers);
}

const S = 1_780_000_000; // seconds
// A compact card: [jlpt, state, difficulty, stability, reps, lapses, lastReviewAt s, dueAt s, scheduledDays, mastery]
const card = (lastReview, reps = 1) => ['N5', 2, 5.28, 3.17, reps, 0, lastReview, lastReview + 3 * 86_400, 3, 38];
const compact = (cards, extra = {}) => ({ version: 1, compact: 1, updatedAt: S * 1000, cards, notes: {}, stats: {}, ...extra });

test('a learner without a copy gets null; a stored copy comes back in the compact form', async () => {
  const sync = await signIn();
  assert.deepEqual((await sync('GET')).json, { state: null });
  const put = await sync('PUT', {
    state: compact({ 'kanji:日': card(S) }, { notes: { 日: { note: 'sun', updatedAt: S * 1000 } }, stats: { totalReviews: 4, streakDays: 2, lastStudyDate: '2026-05-28' } }),
  });
  assert.equal(put.status, 200, put.text);
  const { state } = (await sync('GET')).json;
  assert.deepEqual(state.cards, { 'kanji:日': card(S) });
  assert.equal(state.notes['日'].note, 'sun');
  assert.deepEqual(state.stats, { totalReviews: 4, streakDays: 2, lastStudyDate: '2026-05-28', bestSprintScore: 0 });
});

test('malformed states are refused with 400, oversized bodies with 413, strangers with 401', async () => {
  const sync = await signIn();
  for (const body of [{}, { state: 'x' }, { state: [] }, { state: { version: 2 } }, { state: { cards: [] } },
    { state: { cards: { 'kanji:日': [1, 2] } } }, { state: { notes: { 日: 'x' } } }]) {
    const res = await sync('PUT', body);
    assert.equal(res.status, 400, `${JSON.stringify(body)}: ${res.text}`);
  }
  const cards = {};
  for (let i = 0; i < 40_000; i += 1) cards[`vocab:v_${i}`] = card(S);
  const huge = await sync('PUT', { state: compact(cards) });
  assert.equal(huge.status, 413);
  assert.deepEqual((await sync('GET')).json, { state: null });
  const stranger = await call(srv.url, 'GET', '/api/kanji-sync');
  assert.equal(stranger.status, 401);
});

test('legacy and odd values are normalised by the engine before they are kept', async () => {
  const sync = await signIn();
  const put = await sync('PUT', {
    state: { version: 1, cards: { 'v:v1': { state: 'review', stability: 3, lastReviewAt: S * 1000, dueAt: `${S}` } } },
  });
  assert.equal(put.status, 200, put.text);
  const { state } = (await sync('GET')).json;
  assert.deepEqual(Object.keys(state.cards), ['vocab:v1']);
  assert.equal(state.cards['vocab:v1'][6], S);
  assert.equal(state.cards['vocab:v1'][7], S);
});

test('two devices pushing at once both keep every review, in either order', async () => {
  for (const order of ['ab', 'ba', 'together']) {
    const sync = await signIn();
    const a = compact({ 'kanji:日': card(S, 1), 'kanji:月': card(S + 10) }, { stats: { totalReviews: 2 } });
    const b = compact({ 'kanji:日': card(S + 60, 2), 'vocab:v1': card(S + 70) }, { stats: { totalReviews: 3 } });
    if (order === 'together') {
      const results = await Promise.all(Array.from({ length: 6 }, (_, i) => sync('PUT', { state: i % 2 ? a : b })));
      for (const r of results) assert.equal(r.status, 200, r.text);
    } else {
      for (const s of order === 'ab' ? [a, b] : [b, a]) assert.equal((await sync('PUT', { state: s })).status, 200);
    }
    const { state } = (await sync('GET')).json;
    assert.deepEqual(Object.keys(state.cards).sort(), ['kanji:日', 'kanji:月', 'vocab:v1'], order);
    assert.equal(state.cards['kanji:日'][4], 2, `${order}: the later review of 日 wins`);
    assert.equal(state.stats.totalReviews, 3);
  }
});

test('DELETE removes the copy and only that learner\'s', async () => {
  const mine = await signIn();
  const theirs = await signIn();
  await mine('PUT', { state: compact({ 'kanji:日': card(S) }) });
  await theirs('PUT', { state: compact({ 'kanji:月': card(S) }) });
  assert.equal((await mine('DELETE')).status, 200);
  assert.deepEqual((await mine('GET')).json, { state: null });
  assert.deepEqual(Object.keys((await theirs('GET')).json.state.cards), ['kanji:月']);
});
