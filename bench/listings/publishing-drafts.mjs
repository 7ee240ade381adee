// Quick fill, salary range and the editor's checks over 1,000 pasted job ads: one batched engine call
// (prepareListingDrafts) against the same rules written plainly, in headless Chromium (and Node for
// reference). Ads are generated from a fixed seed, so every run reads the same texts.
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { plainPrepare } from './publishing-plain.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const build = process.env.ZELVO_BUILD_DIR ?? join(root, 'build');
const wasm = readFileSync(join(build, 'wasm', 'zelvo-core.wasm'));
const runtimePath = join(root, 'app/platform/engine-runtime.js');
const count = Number(process.env.ZELVO_BENCH_ADS ?? 1000);

function seeded(seed) {
  let s = seed >>> 0;
  return () => ((s = (s * 1664525 + 1013904223) >>> 0) / 2 ** 32);
}

export function generateAds(n, seed = 15) {
  const rnd = seeded(seed);
  const pick = (list) => list[Math.floor(rnd() * list.length)];
  const titles = ['大型トラックドライバー（10t）', '4t ルート配送ドライバー', '路線バス運転士', 'タクシー乗務員（二種養成あり）',
    'トレーラー・海上コンテナ輸送', '軽貨物 宅配ドライバー', '冷凍車ドライバー', 'フォークリフト・倉庫内作業'];
  const pay = ['月給28万〜35万円（残業手当含む）', '月給 300,000円〜380,000円 +残業手当3万円', '日給1.2万円', '時給１，３００円〜１，５００円',
    '基本給22万円、賞与年2回', '給与：月給25〜32万円（歩合含む）', '月給３５万円'];
  const places = ['〒135-0061 東京都江東区豊洲3-2-20', '〒530-0001 大阪府大阪市北区梅田1-1', '神奈川県横浜市港北区新横浜2-1 新横浜ビル',
    '〒060-0042 北海道札幌市中央区大通西1-1', '愛知県名古屋市中村区名駅4-7-1', '埼玉県入間郡三芳町藤久保1-1', '福岡県福岡市博多区博多駅前2-1'];
  const licences = ['大型免許', '中型免許', '準中型免許', '大型二種免許', '普通二種免許', 'けん引免許', 'フォークリフト', '普通免許'];
  const hours = ['8:00〜17:00', '22:00～翌6:00 シフト制', '6:30〜15:30 交替制', '9:00~18:00'];
  return Array.from({ length: n }, (_, i) => {
    const text = [
      `【急募】${pick(['未経験歓迎', '経験者優遇', '寮完備', '社会保険完備'])}`,
      `職種：${pick(titles)}`,
      `給与：${pick(pay)}`,
      `勤務地：${pick(places)}`,
      `必要資格：${pick(licences)}${rnd() < 0.4 ? `、${pick(licences)}` : ''}`,
      `勤務時間：${pick(hours)}`,
      rnd() < 0.5 ? 'マイカー通勤可' : '駅から徒歩5分',
      `連絡先 0${3 + Math.floor(rnd() * 6)}-${1000 + Math.floor(rnd() * 9000)}-${1000 + Math.floor(rnd() * 9000)}`,
      '配送先は主に県内の店舗です。研修制度があり、未経験の方も安心して始められます。'.repeat(1 + Math.floor(rnd() * 3)),
    ].join('\n');
    const form = { type: 'fulltime', bonus: 'bonus_yes', phone: '03-1234-5678', email: `hr${i}@example.jp`, hasShoukai: rnd() < 0.5 ? 'no' : 'yes',
      shoukaiFee: pick(['999', '1,000', '50000']), workplaceScopeOfChange: '変更なし', dutiesScopeOfChange: '変更なし', renewalLimitText: '期間の定めなし' };
    return { text, form, kind: 'job', scope: 'editor' };
  });
}

async function workload(runtime, bytes, ads, plainSource) {
  const engine = await runtime.instantiateEngine(bytes);
  const { plainPrepare } = await import(plainSource);
  const time = (f, runs) => {
    const times = [];
    let out;
    for (let i = 0; i < runs; i++) {
      const t = performance.now();
      out = f();
      times.push(performance.now() - t);
    }
    times.sort((a, b) => a - b);
    return { median: times[Math.floor(times.length / 2)], first: times[0], out };
  };
  const viaEngine = () => {
    const [r] = engine.call([{ fn: 'prepareListingDrafts', args: [ads] }]);
    if (!r.ok) throw new Error(r.error);
    return r.value;
  };
  time(viaEngine, 2);
  time(() => plainPrepare(ads), 2);
  const e = time(viaEngine, 15);
  const p = time(() => plainPrepare(ads), 15);
  const problems = e.out.reduce((n, r) => n + r.problems.length, 0);
  const agree = e.out.filter((r, i) => r.salary.min === p.out[i].salary.min && r.fill.salary === p.out[i].fill.salary).length;
  return { engineMs: e.median, plainMs: p.median, problems, agree, n: ads.length };
}

const fmt = (r) =>
  `${r.n} ads in one call: engine ${r.engineMs.toFixed(1)} ms (median of 15), plain rules ${r.plainMs.toFixed(1)} ms, ` +
  `engine/plain ${(r.engineMs / r.plainMs).toFixed(2)}× (${r.problems} problems; salary agrees on ${r.agree}/${r.n})`;

const ads = generateAds(count);
const plainUrl = 'data:text/javascript;base64,' + Buffer.from(readFileSync(join(root, 'bench/listings/publishing-plain.mjs'))).toString('base64');
const runtime = await import(runtimePath);
console.log(`node:     ${fmt(await workload(runtime, wasm, ads, plainUrl))}`);

const { chromium } = await import('playwright-core');
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
  const page = await browser.newPage();
  const result = await page.evaluate(
    async ({ runtimeSource, workloadSource, wasmBase64, ads, plainUrl }) => {
      const toUrl = (src) => 'data:text/javascript;base64,' + btoa(unescape(encodeURIComponent(src)));
      const runtime = await import(toUrl(runtimeSource));
      const { workload } = await import(toUrl(workloadSource));
      const bytes = Uint8Array.from(atob(wasmBase64), (c) => c.charCodeAt(0));
      return workload(runtime, bytes, ads, plainUrl);
    },
    { runtimeSource: readFileSync(runtimePath, 'utf8'), workloadSource: `export ${workload.toString()}`, wasmBase64: wasm.toString('base64'), ads, plainUrl },
  );
  console.log(`chromium: ${fmt(result)}`);
} finally {
  await browser.close();
}
