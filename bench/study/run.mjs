// Study benchmarks in Node and headless Chromium: FSRS scheduling through the engine vs ts-fsrs, and
// judgeCharacter for a 24-stroke character vs a plain JavaScript port. Usage: node bench/study/run.mjs
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const build = process.env.ZELVO_BUILD_DIR ?? join(root, 'build');
const wasm = readFileSync(join(build, 'wasm', 'zelvo-core.wasm'));
const runtimePath = join(root, 'app/platform/engine-runtime.js');
const fsrsPath = join(root, 'node_modules/ts-fsrs/dist/index.mjs');
const strokes = JSON.parse(readFileSync(join(root, 'core/study/tests/kanjivg-strokes.json'), 'utf8'))['觀'];

const fmt = (r) =>
  `${r.reviews} reviews: engine records ${r.batchMs.toFixed(0)} ms (ts-fsrs / records x${(r.tsFsrsMs / r.batchMs).toFixed(1)}${r.batchAgrees ? '' : ', RECORDS DIFFER FROM JSON'}), ` +
  `engine JSON ${r.engineMs.toFixed(0)} ms, ts-fsrs ${r.tsFsrsMs.toFixed(0)} ms; ` +
  `judgeCharacter 24 strokes: engine ${r.judgeMs.toFixed(2)} ms (point objects at full precision ${r.judgeObjectsMs.toFixed(2)} ms), ` +
  `JS port ${r.portMs.toFixed(2)} ms (x${(r.portMs / r.judgeMs).toFixed(1)}), score ${r.judgeScore}/${r.judgeObjectsScore}`;

const { runStudyWorkload } = await import(pathToFileURL(join(root, 'bench/study/workload.mjs')).href);
const node = await runStudyWorkload(
  await import(pathToFileURL(runtimePath).href), wasm, await import(pathToFileURL(fsrsPath).href),
  await import(pathToFileURL(join(root, 'bench/study/judge-port.mjs')).href), strokes);
console.log(`node:     ${fmt(node)}`);

const { chromium } = await import('playwright-core');
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
  const page = await browser.newPage();
  const result = await page.evaluate(
    async ({ sources, wasmBase64, strokes }) => {
      const toUrl = (src) => 'data:text/javascript;base64,' + btoa(unescape(encodeURIComponent(src)));
      const [runtime, fsrs, port, workload] = await Promise.all(sources.map((s) => import(toUrl(s))));
      const bytes = Uint8Array.from(atob(wasmBase64), (c) => c.charCodeAt(0));
      return workload.runStudyWorkload(runtime, bytes, fsrs, port, strokes);
    },
    {
      sources: [runtimePath, fsrsPath, join(root, 'bench/study/judge-port.mjs'), join(root, 'bench/study/workload.mjs')].map((p) => readFileSync(p, 'utf8')),
      wasmBase64: wasm.toString('base64'),
      strokes,
    },
  );
  console.log(`chromium: ${fmt(result)}`);
} finally {
  await browser.close();
}
