// Listing translation against the real server. Without an outside service the engine's rules answer and
// say how much of the listing they covered; with one configured (a LibreTranslate-style stand-in on
// loopback here) the service answers first, its key stays between the server and the service, and any
// failure of the service falls back to the rules.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { bearer, call, createWorld, device, operator, startServer, uniqueEmail } from './harness.mjs';

const KEY = 'sk-stand-in-7f3a9c2e51';
const taxi = {
  listingType: 'job', id: 'sample-job-fukuoka-taxi', title: 'タクシー乗務員（二種免許取得支援）', salary: '月給25万円〜40万円',
  description: '普通二種免許の取得費用は全額会社負担。未経験OK、シフト制。',
};
const japanese = /[\u3040-\u30ff\u4e00-\u9fff]/u;

const worlds = [];
const servers = [];

async function serverWith(extra = []) {
  const world = createWorld();
  worlds.push(world);
  const srv = await startServer(world, extra);
  servers.push(srv);
  const email = uniqueEmail('reader');
  operator(world, 'create-account', ['--email', email, '--password', 'translate-pass-1', '--role', 'driver']);
  const login = await call(srv.url, 'POST', '/api/auth/login', { email, password: 'translate-pass-1', role: 'driver', ...device() });
  assert.equal(login.status, 200, login.text);
  const headers = bearer(login.json.token ?? login.json.accessToken);
  return { srv, translate: (body, h = headers) => call(srv.url, 'POST', '/api/ai/translate-listing', body, h) };
}

// The stand-in: answers "<target>:" + each text, or fails the way `mode` says; remembers what it got.
let mode = 'ok';
const received = [];
const standIn = http.createServer((req, res) => {
  let body = '';
  req.on('data', (d) => { body += d; });
  req.on('end', () => {
    const request = JSON.parse(body);
    received.push({ path: req.url, request });
    if (mode === 'error') { res.writeHead(500, { 'Content-Type': 'application/json' }); return res.end('{"error":"quota"}'); }
    const texts = mode === 'short' ? request.q.slice(1) : request.q;
    res.writeHead(200, { 'Content-Type': 'application/json' });
    res.end(JSON.stringify({ translatedText: texts.map((t) => `${request.target}:${t}`) }));
  });
});

let rules, service;
before(async () => {
  await new Promise((r) => standIn.listen(0, '127.0.0.1', r));
  rules = await serverWith();
  service = await serverWith(['--translate-url', `http://127.0.0.1:${standIn.address().port}/translate`, '--translate-key', KEY]);
});
after(async () => {
  for (const srv of servers) await srv.stop();
  for (const world of worlds) world.dispose();
  await new Promise((r) => standIn.close(r));
});

test('the rules translate a sample listing into Russian whole and say so', async () => {
  const res = await rules.translate({ ...taxi, lang: 'ru', targetLang: 'ru' });
  assert.equal(res.status, 200, res.text);
  assert.equal(res.json.source, 'rules');
  assert.equal(res.json.complete, true);
  assert.deepEqual(res.json.coverage, { sentences: 4, translated: 4 });
  const t = res.json.translated;
  assert.equal(t.title, 'Водитель такси (помощь в получении прав второго класса)');
  assert.equal(t.salary, 'Зарплата в месяц ¥250,000 – ¥400,000');
  assert.deepEqual([t.name, t.price], [t.title, t.salary]);
  for (const field of ['title', 'salary', 'description']) assert.doesNotMatch(t[field], japanese, field);
});

test('a sentence the rules do not cover is marked, listed and makes the answer partial', async () => {
  const res = await rules.translate({ ...taxi, lang: 'en', description: `${taxi.description}社長は優しい人です。`,
    courses: [{ name: '大型二種', note: '土曜日も教習', days: 3 }] });
  assert.equal(res.status, 200, res.text);
  assert.equal(res.json.complete, false);
  assert.deepEqual(res.json.coverage, { sentences: 7, translated: 5 });
  assert.deepEqual(res.json.untranslated, { description: ['社長は優しい人です。'], 'courses.0.note': ['土曜日も教習'] });
  assert.match(res.json.translated.description, /shift work\. \[JA\] 社長は優しい人です\.$/iu);
  assert.deepEqual(res.json.translated.courses, [{ name: 'Heavy class 2 license (buses)', note: '[JA] 土曜日も教習', days: 3 }]);
});

test('Japanese readers get the texts as they are; other languages and strangers are refused', async () => {
  const ja = await rules.translate({ ...taxi, lang: 'ja' });
  assert.deepEqual([ja.json.source, ja.json.translated.title], ['original', taxi.title]);
  assert.equal((await rules.translate({ lang: 'fr', title: 'x' })).status, 400);
  assert.equal((await rules.translate({ lang: 'en', title: 'x' }, {})).status, 401);
});

test('a configured service answers first; its key reaches the service only', async () => {
  mode = 'ok';
  received.length = 0;
  const res = await service.translate({ ...taxi, lang: 'vi', courses: [{ name: '大型二種', price: 380000 }] });
  assert.equal(res.status, 200, res.text);
  assert.equal(res.json.source, 'service');
  assert.equal(res.json.complete, true);
  assert.equal(res.json.translated.title, `vi:${taxi.title}`);
  assert.deepEqual(res.json.translated.courses, [{ name: 'vi:大型二種', price: 380000 }]);
  assert.equal(received.length, 1);
  assert.equal(received[0].path, '/translate');
  assert.deepEqual({ ...received[0].request, q: received[0].request.q.length },
    { q: 4, source: 'ja', target: 'vi', format: 'text', api_key: KEY });
  assert.ok(!res.text.includes(KEY), 'the key never reaches a client');
});

test('a failing or malformed service answer falls back to the rules, and no log line holds the key', async () => {
  for (const failure of ['error', 'short']) {
    mode = failure;
    const res = await service.translate({ ...taxi, lang: 'en' });
    assert.equal(res.status, 200, res.text);
    assert.equal(res.json.source, 'rules', failure);
    assert.equal(res.json.translated.title, 'Taxi driver (support for getting a class 2 license)');
  }
  mode = 'ok';
  const srv = servers[1];
  assert.ok(!srv.stdout().includes(KEY) && !srv.stderr().includes(KEY), 'the key is never logged');
});

test('plain http to a service off this machine is refused at start-up', async () => {
  const world = createWorld();
  worlds.push(world);
  await assert.rejects(startServer(world, ['--translate-url', 'http://translate.example/translate', '--translate-key', KEY]), /https/);
});
