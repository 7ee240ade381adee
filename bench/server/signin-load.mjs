// Sign-in storm: CLIENTS clients sign in back to back (waiting out Retry-After on a 503) for SECONDS seconds (real argon2id cost) while a
// probe reads GET /api/content every 20 ms on its own connection. Prints, per 10 s window and overall,
// the probe's latency and the sign-in throughput and latency, so a slow network thread shows at once.
// Usage: node bench/server/signin-load.mjs [SECONDS=60] [CLIENTS=200]   (ZELVO_BUILD_DIR picks the build)
import http from 'node:http';
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const server = path.join(process.env.ZELVO_BUILD_DIR || path.join(root, 'build'), 'bin', 'zelvo-server');
const seconds = Number(process.argv[2] || 60);
const clients = Number(process.argv[3] || 200);
const accounts = 20;
const password = 'load test password 1';

const data = mkdtempSync(path.join(tmpdir(), 'zelvo-signin-'));
const common = ['--data-dir', data, '--access-log', 'off'];
for (let i = 0; i < accounts; i++)
  execFileSync(server, ['create-account', ...common, '--email', `load${i}@example.com`, '--password', password]);
// Rate limits off: every client signs in from the same loopback address.
const child = spawn(server, ['--listen', '127.0.0.1:0', ...common, '--no-rate-limits'], { stdio: ['ignore', 'pipe', 'inherit'] });
const base = await new Promise((resolve, reject) => {
  let out = '';
  child.stdout.on('data', (d) => { out += d; const m = out.match(/listening on (\S+)/); if (m) resolve(m[1]); });
  child.on('exit', (code) => reject(new Error(`server exited with ${code}`)));
});
const { hostname, port } = new URL(base);

function request(agent, method, urlPath, body) {
  return new Promise((resolve) => {
    const started = performance.now();
    const req = http.request({ host: hostname, port, method, path: urlPath, agent,
      headers: body ? { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(body) } : {} }, (res) => {
      res.resume();
      res.on('end', () => resolve({ status: res.statusCode, ms: performance.now() - started, at: started }));
    });
    req.on('error', () => resolve({ status: 0, ms: performance.now() - started, at: started }));
    req.end(body);
  });
}

const t0 = performance.now();
const end = t0 + seconds * 1000;
const probes = [], signIns = [];
const probeAgent = new http.Agent({ keepAlive: true, maxSockets: 1 });
const loadAgent = new http.Agent({ keepAlive: true, maxSockets: clients });

async function probe() {
  while (performance.now() < end) {
    probes.push(await request(probeAgent, 'GET', '/api/content'));
    await new Promise((r) => setTimeout(r, 20));
  }
}
async function client(n) {
  const body = JSON.stringify({ email: `load${n % accounts}@example.com`, password, deviceId: `load_${n}`, platform: 'linux' });
  while (performance.now() < end) {
    const answer = await request(loadAgent, 'POST', '/api/auth/login', body);
    signIns.push(answer);
    // A well-behaved client retries a busy answer after the Retry-After the server gave (1 s).
    if (answer.status === 503) await new Promise((r) => setTimeout(r, 1000));
  }
}
await Promise.all([probe(), ...Array.from({ length: clients }, (_, n) => client(n))]);

const pct = (xs, p) => { if (!xs.length) return NaN; const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(p * s.length))]; };
const fmt = (x) => (Number.isFinite(x) ? x.toFixed(1).padStart(7) : '      -');
function line(label, from, to) {
  const inWindow = (r) => r.at >= from && r.at < to;
  const pr = probes.filter(inWindow).map((r) => r.ms);
  const si = signIns.filter(inWindow);
  const ok = si.filter((r) => r.status === 200).map((r) => r.ms);
  const busy = si.filter((r) => r.status === 503).length;
  const other = si.length - ok.length - busy;
  const otherStatuses = [...new Set(si.filter((r) => r.status !== 200 && r.status !== 503).map((r) => r.status))].join('/');
  const secs = (to - from) / 1000;
  console.log(`${label.padEnd(9)} content p50 ${fmt(pct(pr, 0.5))} p99 ${fmt(pct(pr, 0.99))} max ${fmt(Math.max(...pr))} ms | ` +
    `sign-in ${(ok.length / secs).toFixed(1).padStart(6)}/s p50 ${fmt(pct(ok, 0.5))} p99 ${fmt(pct(ok, 0.99))} ms, ` +
    `503 ${busy}${other ? `, other ${other} (${otherStatuses})` : ''}`);
}
console.log(`sign-in storm: ${clients} clients, ${seconds} s, loopback, argon2id interactive cost`);
for (let from = t0; from < end; from += 10_000) line(`${Math.round((from - t0) / 1000)}-${Math.round((Math.min(from + 10_000, end) - t0) / 1000)}s`, from, Math.min(from + 10_000, end));
line('overall', t0, end);
probeAgent.destroy();
loadAgent.destroy();
child.kill('SIGTERM');
await new Promise((r) => child.once('exit', r));
rmSync(data, { recursive: true, force: true });
