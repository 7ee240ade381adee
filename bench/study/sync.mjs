// Progress sync with the real server: a learner's 5,000-card state (cards scheduled by the engine,
// notes on a tenth of them) PUT to /api/kanji-sync again and again from two devices, each PUT merged
// with the stored copy. Prints the PUT body's size and the time per PUT and per GET (loopback round
// trips: the server parses the body, validates it with the engine, merges it and stores the result).
// Usage: node bench/study/sync.mjs [CARDS=5000] [PUTS=40]
//   ZELVO_BUILD_DIR picks the build; ZELVO_TEST_DB=postgres with ZELVO_TEST_PG_URL runs on PostgreSQL.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { instantiateEngine } from '../../app/platform/engine-runtime.js';
import { bearer, call, createWorld, device, operator, startServer } from '../../tests/api/harness.mjs';

const CARDS = Number(process.argv[2] || 5000);
const PUTS = Number(process.argv[3] || 40);
const build = process.env.ZELVO_BUILD_DIR ?? join(import.meta.dirname, '../../build');
const engine = await instantiateEngine(readFileSync(join(build, 'wasm', 'zelvo-core.wasm')));
const DAY = 86_400_000;
const start = Date.UTC(2026, 0, 5);
const today = '2026-03-01';

// A device's state: every card reviewed a few times, the device's own last review `shift` ms later.
function stateFor(shift) {
  const ratings = ['again', 'hard', 'good', 'easy'];
  let cards = Array.from({ length: CARDS }, (_, i) => ({ key: i % 3 ? `kanji:k${i}` : `vocab:v_n3_${i}`, dueAt: start }));
  for (let round = 0; round < 4; round++) {
    const at = (i) => start + round * 9 * DAY + (i % 97) * 60_000 + (round === 3 ? shift : 0);
    const [r] = engine.call([{ fn: 'scheduleCards', args: [cards.map((c, i) => [c, ratings[(i * 7 + round) % 4], at(i)])] }]);
    cards = r.value;
  }
  const notes = {};
  for (let i = 0; i < CARDS; i += 10) notes[`k${i}`] = { note: `cue ${i}`, traceCount: i % 5, bestTestScore: 70, updatedAt: start + shift };
  const raw = { version: 1, updatedAt: start + shift, cards: Object.fromEntries(cards.map((c) => [c.key, c])), notes,
    stats: { totalReviews: CARDS * 4, streakDays: 3, lastStudyDate: today, bestSprintScore: 41 } };
  const [compact] = engine.call([{ fn: 'encodeProgressCompact', args: [raw, start + 60 * DAY, today] }]);
  return compact.value;
}

const world = createWorld();
const srv = await startServer(world);
try {
  operator(world, 'create-account', ['--email', 'sync.bench@example.com', '--password', 'sync-bench-pass-1', '--role', 'driver']);
  const login = await call(srv.url, 'POST', '/api/auth/login', { email: 'sync.bench@example.com', password: 'sync-bench-pass-1', role: 'driver', ...device() });
  if (login.status !== 200) throw new Error(`sign-in failed: ${login.text}`);
  const headers = { ...bearer(login.json.token ?? login.json.accessToken), 'Content-Type': 'application/json' };
  const bodies = [JSON.stringify({ state: stateFor(0) }), JSON.stringify({ state: stateFor(3_600_000) })];

  const timed = async (method, body) => {
    const t0 = performance.now();
    const res = await fetch(srv.url + '/api/kanji-sync', { method, headers, body });
    const text = await res.text();
    if (res.status !== 200) throw new Error(`${method} answered ${res.status}: ${text.slice(0, 200)}`);
    return { ms: performance.now() - t0, bytes: text.length };
  };
  // utime + stime of the server process in clock ticks (100 per second on Linux).
  const statFile = `/proc/${srv.child.pid}/stat`;
  const cpuTicks = () => {
    if (!existsSync(statFile)) return NaN;
    const fields = readFileSync(statFile, 'utf8').split(') ')[1].split(' ');
    return Number(fields[11]) + Number(fields[12]);
  };
  const first = await timed('PUT', bodies[0]);
  const puts = [];
  const ticksBefore = cpuTicks();
  for (let i = 0; i < PUTS; i++) puts.push((await timed('PUT', bodies[(i + 1) % 2])).ms);
  const cpuPerPut = ((cpuTicks() - ticksBefore) * 10) / PUTS;
  const gets = [];
  let getBytes = 0;
  for (let i = 0; i < 10; i++) {
    const g = await timed('GET');
    gets.push(g.ms);
    getBytes = g.bytes;
  }
  const stat = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return `median ${s[Math.floor(s.length / 2)].toFixed(1)} ms, p90 ${s[Math.floor(s.length * 0.9)].toFixed(1)} ms`;
  };
  const kb = (n) => `${(n / 1024).toFixed(0)} KiB`;
  console.log(`${CARDS} cards on ${process.env.ZELVO_TEST_DB || 'sqlite'}: PUT body ${kb(Buffer.byteLength(bodies[0]))} (${Buffer.byteLength(bodies[0])} bytes)`);
  console.log(`first PUT (nothing stored) ${first.ms.toFixed(1)} ms; ${PUTS} PUTs merged with the stored copy: ${stat(puts)}, server CPU ${cpuPerPut.toFixed(0)} ms per PUT`);
  console.log(`GET (${kb(getBytes)}): ${stat(gets)}`);
} finally {
  await srv.stop();
  world.dispose();
}
