// Cold start to first paint: the Zelvo host (start page from its compiled-in store) against a bare
// WebKitGTK window loading the same page from zelvo-asset-server on this machine. Each run starts a new
// process with fresh web-view data directories; prints medians and the ratio host / bare.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

const bin = join(process.env.ZELVO_BUILD_DIR ?? join(import.meta.dirname, '../../build'), 'bin');
const runs = Number(process.env.ZELVO_BENCH_RUNS ?? 7);
const firstPaintJs = `return await new Promise((resolve) => {
  const done = (e) => resolve(performance.timeOrigin + e.startTime);
  const seen = performance.getEntriesByName('first-contentful-paint')[0];
  if (seen) return done(seen);
  new PerformanceObserver((l) => { const e = l.getEntriesByName('first-contentful-paint')[0]; if (e) done(e); })
    .observe({ type: 'paint', buffered: true });
});`;

const now = () => performance.timeOrigin + performance.now();

function freshEnv() {
  const home = mkdtempSync(join(tmpdir(), 'zelvo-bench-'));
  return { home, env: { ...process.env, XDG_DATA_HOME: join(home, 'd'), XDG_CACHE_HOME: join(home, 'c'), XDG_CONFIG_HOME: join(home, 'f') } };
}

// Ends a run: the process and its web processes must be gone before their directories are removed.
async function finish(proc, home) {
  const exited = new Promise((resolve) => (proc.exitCode !== null ? resolve() : proc.once('exit', resolve)));
  proc.kill();
  await exited;
  try {
    rmSync(home, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
  } catch {
    // a helper process still flushing a cache; the temporary directory is left behind
  }
}

function lines(proc, onLine) {
  createInterface({ input: proc.stdout }).on('line', onLine);
}

function withTimeout(promise, proc, what) {
  return Promise.race([promise, new Promise((_, reject) => setTimeout(() => {
    proc.kill('SIGKILL');
    reject(new Error(`${what} did not paint within 60 s`));
  }, 60000))]);
}

async function hostRun() {
  const { home, env } = freshEnv();
  const t0 = now();
  const proc = spawn(join(bin, 'zelvo'), [], { env: { ...env, ZELVO_TEST_CONTROL: '1' }, stdio: ['pipe', 'pipe', 'ignore'] });
  const painted = new Promise((resolve) => {
    lines(proc, (line) => {
      if (!line.startsWith('zelvo-test ')) return;
      const m = JSON.parse(line.slice(11));
      if (m.event === 'load-finished') proc.stdin.write(JSON.stringify({ id: 1, op: 'eval', js: firstPaintJs }) + '\n');
      if (m.id === 1) resolve(m.result);
    });
  });
  const paint = await withTimeout(painted, proc, 'the host');
  await finish(proc, home);
  return paint - t0;
}

async function bareRun(url) {
  const { home, env } = freshEnv();
  const t0 = now();
  const proc = spawn(join(bin, 'zelvo-bare-webview'), [url], { env, stdio: ['ignore', 'pipe', 'ignore'] });
  const painted = new Promise((resolve) => lines(proc, (line) => {
    if (line.startsWith('first-paint ')) resolve(Number(line.slice(12)));
  }));
  const paint = await withTimeout(painted, proc, 'the bare window');
  await finish(proc, home);
  return paint - t0;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const server = spawn(join(bin, 'zelvo-asset-server'), [], { stdio: ['ignore', 'pipe', 'ignore'] });
const base = await new Promise((resolve) => createInterface({ input: server.stdout }).once('line', resolve));
try {
  await bareRun(`${base}index.html`); // warm the file system caches for both
  await hostRun();
  const host = [], bare = [];
  for (let i = 0; i < runs; i++) {
    host.push(await hostRun());
    bare.push(await bareRun(`${base}index.html`));
  }
  const h = median(host), b = median(bare);
  console.log(`host cold start to first paint:        median ${h.toFixed(0)} ms  (runs: ${host.map((x) => x.toFixed(0)).join(' ')})`);
  console.log(`bare WebKitGTK window, same page:      median ${b.toFixed(0)} ms  (runs: ${bare.map((x) => x.toFixed(0)).join(' ')})`);
  console.log(`ratio host / bare: ${(h / b).toFixed(2)}  (target <= 1.2)`);
} finally {
  server.kill();
}
