// Start-up budget: the start script (shell, home dashboard, language tables) must stay within 300 KB
// gzip, and the splash must paint within 1 s of navigation. Also: how long an offline first start takes
// from the splash to the language screen.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { buildDir, launchBrowser, openPage, startAssetServer } from '../../tests/e2e/lib/harness.mjs';

const RUNS = Number(process.env.ZELVO_BENCH_RUNS ?? 15);
const bundle = join(buildDir, 'bundle');

function startScriptSize() {
  const html = readFileSync(join(bundle, 'index.html'), 'utf8');
  const files = new Set();
  for (const m of html.matchAll(/<script[^>]+type="module"[^>]+src="([^"]+)"/g)) files.add(m[1]);
  for (const m of html.matchAll(/<link[^>]+rel="modulepreload"[^>]+href="([^"]+)"/g)) files.add(m[1]);
  let raw = 0;
  let gz = 0;
  const rows = [];
  for (const file of files) {
    const body = readFileSync(join(bundle, file));
    const g = gzipSync(body, { level: 9 }).length;
    raw += body.length;
    gz += g;
    rows.push([file, body.length, g]);
  }
  return { raw, gz, rows };
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

const size = startScriptSize();
for (const [file, raw, g] of size.rows) console.log(`  ${file.padEnd(44)} ${(raw / 1024).toFixed(1).padStart(7)} KB  ${(g / 1024).toFixed(1).padStart(6)} KB gzip`);
console.log(`start script: ${(size.raw / 1024).toFixed(1)} KB, ${(size.gz / 1024).toFixed(1)} KB gzip (budget 300 KB gzip)`);

const server = await startAssetServer();
const browser = await launchBrowser();
const firstPaint = [];
const splashMounted = [];
try {
  for (let i = 0; i < RUNS; i += 1) {
    const { page, context } = await openPage(browser, { local: { zelvo_lang: 'ja' } });
    await page.addInitScript(() => {
      new MutationObserver((_, obs) => {
        if (document.querySelector('[data-screen="splash"]')) {
          window.__splashAt = performance.now();
          obs.disconnect();
        }
      }).observe(document, { childList: true, subtree: true });
    });
    await page.goto(`${server.url}/`);
    await page.waitForFunction(() => window.__splashAt !== undefined);
    const [fp, mounted] = await page.evaluate(() => [
      performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? performance.getEntriesByName('first-paint')[0]?.startTime ?? NaN,
      window.__splashAt,
    ]);
    firstPaint.push(fp);
    splashMounted.push(mounted);
    await context.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
console.log(`splash first paint (pre-rendered placeholder): median ${median(firstPaint).toFixed(0)} ms, max ${Math.max(...firstPaint).toFixed(0)} ms over ${RUNS} loads (budget 1000 ms)`);
console.log(`splash rendered by the shell: median ${median(splashMounted).toFixed(0)} ms, max ${Math.max(...splashMounted).toFixed(0)} ms`);

// A first start with no network beyond this machine: every request to another host is refused, as on
// a machine that is offline. Measured from the shell's splash to the language screen.
const offline = { splashToLanguage: [], navToLanguage: [], outside: 0 };
const server2 = await startAssetServer();
const browser2 = await launchBrowser();
try {
  for (let i = 0; i < RUNS; i += 1) {
    const { page, context } = await openPage(browser2);
    await context.route((url) => !['127.0.0.1', 'localhost'].includes(url.hostname), (route) => {
      offline.outside += 1;
      return route.abort('internetdisconnected');
    });
    await page.addInitScript(() => {
      new MutationObserver(() => {
        if (window.__splashAt === undefined && document.querySelector('[data-screen="splash"]')) window.__splashAt = performance.now();
        if (window.__languageAt === undefined && document.querySelector('[data-screen="language"]')) window.__languageAt = performance.now();
      }).observe(document, { childList: true, subtree: true });
    });
    await page.goto(`${server2.url}/`);
    await page.waitForFunction(() => window.__languageAt !== undefined, undefined, { timeout: 20_000 });
    const [splashAt, languageAt] = await page.evaluate(() => [window.__splashAt, window.__languageAt]);
    offline.splashToLanguage.push(languageAt - splashAt);
    offline.navToLanguage.push(languageAt);
    await context.close();
  }
} finally {
  await browser2.close();
  await server2.stop();
}
console.log(`offline first start, splash to language screen: median ${median(offline.splashToLanguage).toFixed(0)} ms, max ${Math.max(...offline.splashToLanguage).toFixed(0)} ms; navigation to language screen: median ${median(offline.navToLanguage).toFixed(0)} ms over ${RUNS} loads; requests to outside hosts: ${offline.outside}`);
