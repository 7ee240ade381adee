// Résumé PDF figures in headless Chromium: click to finished PDF (download event) for a full two-page
// résumé with the font not yet cached (fresh browser profile) and cached (same page, form changed), and the
// PDF's size and page count. Usage: node bench/resume/run.mjs [runs]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { buildDir, launchBrowser } from '../../tests/e2e/lib/harness.mjs';
import { freePort, startDevPage } from '../../tests/e2e/lib/devPage.mjs';
import { pdfFonts } from '../../tools/vite/pdf-fonts.mjs';

const runs = Number(process.argv[2] ?? 3);
const work = mkdtempSync(join(tmpdir(), 'zelvo-resume-bench-'));

const months = (i) => `${2000 + i}-0${(i % 9) + 1}`;
const profile = {
  fullName: 'Aziz Karimov', birthDate: '1990-05-01', gender: 'male', residenceCountry: 'UZ', nationality: 'UZ', visaStatus: 'overseas_applicant',
  phone: '+998 90 123 45 67', email: 'aziz@example.com', address: 'Toshkent sh., Chilonzor 5', driverLicenses: ['lic_futsu', 'lic_chugata', 'lic_oogata', 'lic_kenin'],
  techCertificates: ['forklift', 'tamakake', 'welding'], jlptStatus: { level: 'N4' }, maxDrivenTonnage: 'over_11t',
  motivation: 'Men 10 yildan beri yuk mashinasi haydovchisiman va Yaponiyada xavfsiz va uzoq muddat ishlashni xohlayman. '.repeat(4),
  selfPR: 'Sog\'lom, vaqtga rioya qilaman, tungi qatnovlarga tayyorman. '.repeat(4), hobbies: 'Futbol, kitob o\'qish',
  educationHistory: Array.from({ length: 6 }, (_, i) => ({ school: `School ${i + 1}`, startDate: months(i), endDate: months(i + 1) })),
  workHistory: Array.from({ length: 10 }, (_, i) => ({ company: `Trans ${i + 1}`, position: 'Fura haydovchisi', startDate: months(i + 8), endDate: months(i + 9) })),
};

const app = await startDevPage({ page: 'resume-app', port: await freePort(), apiBase: 'http://127.0.0.1:9', plugins: [pdfFonts({ cacheDir: join(buildDir, 'font-cache') })] });
const browser = await launchBrowser();

async function timedDownload(page, name) {
  const started = Date.now();
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 120_000 }), page.click('[data-action="resume-download"]')]);
  const elapsed = Date.now() - started;
  const file = join(work, name);
  await download.saveAs(file);
  return { elapsed, file };
}

const cold = [];
const warm = [];
let file = '';
try {
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext({ acceptDownloads: true });
    await context.addInitScript((p) => { window.__resumeProfile = p; }, profile);
    const page = await context.newPage();
    await page.goto(`${app.url}/`);
    await page.waitForSelector('[data-action="resume-download"]');
    const first = await timedDownload(page, `cold-${i}.pdf`);
    cold.push(first.elapsed);
    file = first.file;
    await page.getByRole('textbox', { name: '電話番号' }).fill(`090-0000-000${i}`);
    warm.push((await timedDownload(page, `warm-${i}.pdf`)).elapsed);
    await context.close();
  }
  const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  const pages = /Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))?.[1];
  console.log(`click to PDF, font not cached: median ${median(cold)} ms (runs: ${cold.join(', ')})`);
  console.log(`click to PDF, font cached:     median ${median(warm)} ms (runs: ${warm.join(', ')})`);
  console.log(`PDF: ${pages} pages, ${statSync(file).size} bytes`);
} finally {
  await browser.close();
  await app.stop();
  rmSync(work, { recursive: true, force: true });
}
