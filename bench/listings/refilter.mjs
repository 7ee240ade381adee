// Re-filtering the feed on a keystroke, in headless Chromium and in Node: 2,500 jobs, search texts
// built once per id + updatedAt + language (the app's cache), then each keystroke matches the query's
// tokens against the cached texts and runs the location and text-rule filters in one engine call each.
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { generateListings } from '../core/listings.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const build = process.env.ZELVO_BUILD_DIR ?? join(root, 'build');
const wasm = readFileSync(join(build, 'wasm', 'zelvo-core.wasm'));
const runtimePath = join(root, 'app/platform/engine-runtime.js');
const salaries = ['月給28万円〜35万円', '時給1,300円', '日給12,000円', '年収400万円', '月給25万円'];
const titles = ['大型ドライバー', '4t ルート配送', '軽貨物ドライバー', 'トレーラー', '冷凍車ドライバー'];
const jobs = generateListings(2500).map((l, i) => ({
  ...l, id: `job_${i}`, updatedAt: '2026-03-01T00:00:00Z', title: `${titles[i % titles.length]} ${i}`, company: `運送会社${i % 300}`,
  salary: salaries[i % salaries.length], licenses: [['lic_oogata', 'lic_chugata', 'lic_futsu'][i % 3]],
  description: '配送先は主に県内の店舗です。未経験の方も研修があります。', tags: ['社会保険完備'],
}));

async function workload(runtime, bytes, jobs) {
  const engine = await runtime.instantiateEngine(bytes);
  const call = (fn, ...args) => {
    const [r] = engine.call([{ fn, args }]);
    if (!r.ok) throw new Error(r.error);
    return r.value;
  };
  const normalize = (s) => s.normalize('NFKC').replace(/[ヶヵ]/gu, 'ケ').toLowerCase().trim();
  let t = performance.now();
  const texts = call('feedSearchHaystacks', jobs, 'en');
  const buildMs = performance.now() - t;
  const keystrokes = ['t', 'to', 'tok', 'toky', 'tokyo', 'tokyo 大', 'tokyo 大型'];
  const criteria = { minSalary: 250000, licenses: ['lic_oogata'] };
  // As the app does: location by reference once the engine has seen a job, text-rule verdicts
  // remembered per job while the chips stay the same.
  const sent = new Set();
  const verdicts = new Map();
  const byLocation = (list) => {
    const payload = list.map((j) => (sent.has(j.id) ? { cachedRef: { id: j.id, updatedAt: j.updatedAt } } : j));
    const r = call('filterListingsCached', payload, { selectedPrefecture: 'tokyo' });
    for (const j of list) sent.add(j.id);
    return r.matches.map((i) => list[i]);
  };
  const byCriteria = (list) => {
    const unknown = list.filter((j) => !verdicts.has(j.id));
    if (unknown.length) {
      const ok = new Set(call('filterFeedCriteria', unknown, criteria));
      unknown.forEach((j, i) => verdicts.set(j.id, ok.has(i)));
    }
    return list.filter((j) => verdicts.get(j.id));
  };
  const times = [];
  let matches = 0;
  for (let round = 0; round < 5; round++) {
    for (const q of keystrokes) {
      t = performance.now();
      const tokens = normalize(q).split(/[\s,、・/／]+/u).filter(Boolean);
      let list = jobs.filter((_, i) => tokens.every((tok) => texts[i].includes(tok)));
      if (list.length) list = byLocation(list);
      if (list.length) list = byCriteria(list);
      times.push(performance.now() - t);
      matches = list.length;
    }
  }
  times.sort((a, b) => a - b);
  return { buildMs, medianMs: times[Math.floor(times.length / 2)], maxMs: times[times.length - 1], matches };
}

const fmt = (r) =>
  `search texts of 2,500 jobs ${r.buildMs.toFixed(1)} ms (once); keystroke re-filter median ${r.medianMs.toFixed(1)} ms, ` +
  `worst ${r.maxMs.toFixed(1)} ms (the first keystroke sends the jobs once) (${r.matches} matches for "tokyo 大型" + ¥250,000+ + 大型免許)`;

const runtime = await import(runtimePath);
console.log(`node:     ${fmt(await workload(runtime, wasm, jobs))}`);

const { chromium } = await import('playwright-core');
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
  const page = await browser.newPage();
  const result = await page.evaluate(
    async ({ runtimeSource, workloadSource, wasmBase64, jobs }) => {
      const toUrl = (src) => 'data:text/javascript;base64,' + btoa(unescape(encodeURIComponent(src)));
      const runtime = await import(toUrl(runtimeSource));
      const { workload } = await import(toUrl(workloadSource));
      const bytes = Uint8Array.from(atob(wasmBase64), (c) => c.charCodeAt(0));
      return workload(runtime, bytes, jobs);
    },
    { runtimeSource: readFileSync(runtimePath, 'utf8'), workloadSource: `export ${workload.toString()}`, wasmBase64: wasm.toString('base64'), jobs },
  );
  console.log(`chromium: ${fmt(result)}`);
} finally {
  await browser.close();
}
