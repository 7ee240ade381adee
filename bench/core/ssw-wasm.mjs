// Skilled-worker rules in the WebAssembly engine: buildFactualSheet and classifyCandidateTrack for
// 10,000 candidate records, sent in batches of 500 as the app's lists do. Usage: node bench/core/ssw-wasm.mjs
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { instantiateEngine } from '../../app/platform/engine-runtime.js';

const buildDir = process.env.ZELVO_BUILD_DIR ?? 'build';
const engine = await instantiateEngine(readFileSync(join(buildDir, 'wasm', 'zelvo-core.wasm')));

// A seeded spread of candidates: abroad and resident, with and without dates, exams and levels.
let seed = 42;
const rnd = (n) => ((seed = (seed * 1103515245 + 12345) % 2147483648) % n);
const pick = (xs) => xs[rnd(xs.length)];
const candidates = Array.from({ length: 10000 }, () => ({
  residenceCountry: pick(['UZ', 'VN', 'NP', 'JP']),
  visaStatus: pick(['', '留学', '特定活動', 'permanent_resident', 'ssw1']),
  targetSector: pick(['truck', 'bus', 'taxi']),
  jlptLevel: pick(['NONE', 'N5', 'N4', 'N3']),
  hasJftBasic: rnd(4) === 0,
  classNkPassDate: rnd(2) ? `20${18 + rnd(8)}-0${1 + rnd(9)}-1${rnd(9)}` : '',
  foreignLicenseIssueDate: rnd(3) ? `20${10 + rnd(15)}-0${1 + rnd(9)}-0${1 + rnd(9)}` : '',
  stayPeriodsInIssuingCountry: rnd(2) ? [{ from: '2015-01-01', to: `202${rnd(6)}-0${1 + rnd(9)}-01` }, { from: '2024-03-01', current: true }] : [],
  stayDaysConfirmed: rnd(200),
  birthDate: `19${70 + rnd(29)}-0${1 + rnd(9)}-1${rnd(9)}`,
  driverLicenses: rnd(2) ? ['lic_futsu', 'lic_oogata'] : [],
}));
const options = { referenceDate: '2026-06-01' };

function run(fn) {
  const start = performance.now();
  for (let i = 0; i < candidates.length; i += 500) {
    const batch = candidates.slice(i, i + 500).map((c) => ({ fn, args: [c, options] }));
    for (const r of engine.call(batch)) if (!r.ok) throw new Error(r.error);
  }
  return performance.now() - start;
}

for (const fn of ['classifyCandidateTrack', 'buildFactualSheet']) {
  run(fn); // warm-up
  const times = Array.from({ length: 5 }, () => run(fn)).sort((a, b) => a - b);
  console.log(`${fn}: 10,000 records in ${times[2].toFixed(1)} ms (median of 5, wasm)`);
}
