// First render of the applications page for a company with 2,000 applications, in headless Chromium with
// the production build of React: the page is built once with Vite, served from memory, the backend answered
// with 503 (as when it is unreachable), and each run is a fresh browser context. The session and the
// applications context are up before the page opens, as in the app; the figure is the page's own render. Prints the median and the
// worst of the runs (target: under 150 ms).
import { readFileSync } from 'node:fs';
import { dirname, extname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildDir, launchBrowser } from '../../tests/e2e/lib/harness.mjs';
import { engineWasm } from '../../tools/vite/engine-wasm.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repoRoot = resolve(here, '../..');
const RUNS = Number(process.env.ZELVO_BENCH_RUNS ?? 15);
const COUNT = Number(process.env.ZELVO_BENCH_APPLICATIONS ?? 2000);
const outDir = join(buildDir, 'bench-applications-page');

const { build } = await import('vite');
const { default: react } = await import('@vitejs/plugin-react');
await build({
  configFile: false,
  root: join(here, 'applications-page'),
  logLevel: 'warn',
  plugins: [react(), engineWasm(join(buildDir, 'wasm', 'zelvo-core.wasm'))],
  build: { outDir, emptyOutDir: true, target: 'es2022' },
});

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm', '.json': 'application/json' };
const browser = await launchBrowser();
const times = [];
let cards = 0;
try {
  for (let i = 0; i < RUNS; i += 1) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.route('http://bench.local/**', (route) => {
      const path = new URL(route.request().url()).pathname;
      if (path.startsWith('/api/')) return route.fulfill({ status: 503, contentType: 'application/json', body: '{"error":"offline"}' });
      const file = join(outDir, path === '/' ? 'index.html' : path);
      try {
        return route.fulfill({ status: 200, contentType: TYPES[extname(file)] ?? 'application/octet-stream', body: readFileSync(file) });
      } catch {
        return route.fulfill({ status: 404, body: '' });
      }
    });
    await context.route('http://127.0.0.1:8787/**', (route) => route.fulfill({ status: 503, contentType: 'application/json', body: '{"error":"offline"}' }));
    const page = await context.newPage();
    await page.goto(`http://bench.local/?n=${COUNT}`);
    await page.waitForFunction(() => window.__ready === true, undefined, { timeout: 30_000 });
    await page.evaluate(() => window.__open());
    await page.waitForFunction(() => window.__benchCards !== null, undefined, { timeout: 30_000 });
    const result = await page.evaluate(() => ({ ms: window.__benchCards - window.__benchStart, cards: window.__benchCount }));
    times.push(result.ms);
    cards = result.cards;
    await context.close();
  }
} finally {
  await browser.close();
}
times.sort((a, b) => a - b);
console.log(`applications page, ${COUNT} applications (${cards} cards drawn first): first render median ${times[Math.floor(times.length / 2)].toFixed(1)} ms, worst ${times[times.length - 1].toFixed(1)} ms over ${RUNS} runs (target < 150 ms)`);
