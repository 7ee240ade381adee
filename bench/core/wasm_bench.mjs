// WebAssembly engine figures in Node and in headless Chromium: free-text localization of 2,500 listings
// in seven languages against a plain longest-first replacement baseline, search text, re-filtering,
// and the module size.
import { readFileSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { generateListings } from './listings.mjs';
import { runWorkload } from './workload.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const build = process.env.ZELVO_BUILD_DIR ?? join(root, 'build');
const wasmPath = join(build, 'wasm', 'zelvo-core.wasm');
const runtimePath = join(root, 'app/platform/engine-runtime.js');
const dataDir = join(root, 'core/places/data');

function readTsv(name) {
  try {
    const lines = readFileSync(join(dataDir, `${name}.tsv`), 'utf8').split('\n').filter((l) => l && !l.startsWith('#'));
    const header = lines[0].split('\t');
    return lines.slice(1).map((l) => Object.fromEntries(l.split('\t').map((v, i) => [header[i], v])));
  } catch {
    return [];
  }
}

function placeStrings() {
  const out = new Map();
  for (const p of readTsv('prefectures')) out.set(p.kanji, 'localizePrefecture');
  for (const c of readTsv('cities')) {
    out.set(c.name, 'localizeCity');
    for (const w of (c.wards || '').split(',').filter(Boolean)) out.set(c.name === '東京23区' ? w : c.name + w, 'localizeCity');
  }
  for (const m of readTsv('municipalities')) out.set(m.kanji, 'localizeCity');
  for (const l of readTsv('lines')) out.set(l.name, 'localizeLine');
  for (const s of readTsv('line_stations')) out.set(s.station, 'localizeStation');
  return [...out].map(([s, kind]) => [kind, s]);
}

const listings = generateListings(2500);
const strings = placeStrings();
const wasm = readFileSync(wasmPath);
const fmt = (r) =>
  `localize 2,500 listings x 7 languages: wasm ${r.wasmLocalizeMs.toFixed(1)} ms, ` +
  `baseline ${r.baselineLocalizeMs.toFixed(1)} ms (x${r.speedup.toFixed(1)}); ` +
  `search text x 7: ${r.haystackMs.toFixed(1)} ms; filter first ${r.firstFilterMs.toFixed(1)} ms, ` +
  `re-filter ${r.refilterMs.toFixed(1)} ms, by reference ${r.refilterByRefMs.toFixed(1)} ms (${r.matches} matches); instantiate ${r.instantiateMs.toFixed(1)} ms`;

console.log(`module size: ${statSync(wasmPath).size} bytes (${strings.length} place strings)`);
const runtime = await import(runtimePath);
console.log(`node:     ${fmt(await runWorkload(runtime, wasm, listings, strings))}`);

let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  console.log('chromium: playwright-core not installed, skipped');
  process.exit(0);
}
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
  const page = await browser.newPage();
  const result = await page.evaluate(
    async ({ runtimeSource, workloadSource, wasmBase64, listings, strings }) => {
      const toUrl = (src) => 'data:text/javascript;base64,' + btoa(unescape(encodeURIComponent(src)));
      const runtime = await import(toUrl(runtimeSource));
      const { runWorkload } = await import(toUrl(workloadSource));
      const bytes = Uint8Array.from(atob(wasmBase64), (c) => c.charCodeAt(0));
      return runWorkload(runtime, bytes, listings, strings);
    },
    {
      runtimeSource: readFileSync(runtimePath, 'utf8'),
      workloadSource: readFileSync(join(root, 'bench/core/workload.mjs'), 'utf8'),
      wasmBase64: wasm.toString('base64'),
      listings,
      strings,
    },
  );
  console.log(`chromium: ${fmt(result)}`);
} finally {
  await browser.close();
}
