// The JIS résumé in headless Chromium: a driver living abroad fills the builder and downloads the PDF,
// which Debian's poppler tools read back — the title, today's era date with 現在, the history rows closed
// by 以　　上, the foreign-licence row, the embedded Sawarabi face, the WebP photo stored as JPEG, and a
// Nepali motivation drawn with the Devanagari fallback. A photo on another host is never fetched.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { buildDir, launchBrowser } from './lib/harness.mjs';
import { freePort, startDevPage } from './lib/devPage.mjs';
import { pdfFonts } from '../../tools/vite/pdf-fonts.mjs';

let app;
let browser;
let work;

const NEPALI = 'म जापानमा ट्रक चालकको रूपमा काम गर्न चाहन्छु';

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'zelvo-resume-'));
  app = await startDevPage({ page: 'resume-app', port: await freePort(), apiBase: 'http://127.0.0.1:9', plugins: [pdfFonts({ cacheDir: join(buildDir, 'font-cache') })] });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await app?.stop();
  if (work) rmSync(work, { recursive: true, force: true });
});

/** A small WebP photo made with ImageMagick (a Debian package of the build). */
function webpPhoto() {
  const file = join(work, 'photo.webp');
  execFileSync('convert', ['-size', '60x80', 'gradient:red-blue', file]);
  return `data:image/webp;base64,${readFileSync(file).toString('base64')}`;
}

async function openBuilder(profile) {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1200, height: 900 } });
  await context.addInitScript((p) => { window.__resumeProfile = p; }, profile);
  const page = await context.newPage();
  const outside = [];
  page.on('request', (r) => { if (!r.url().startsWith(app.url) && !r.url().startsWith('data:') && !r.url().startsWith('blob:')) outside.push(r.url()); });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  await page.goto(`${app.url}/`);
  await page.waitForSelector('[data-action="resume-download"]');
  return { context, page, outside, errors };
}

async function downloadPdf(page, name) {
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 60_000 }), page.click('[data-action="resume-download"]')]);
  const file = join(work, name);
  await download.saveAs(file);
  return { file, suggested: download.suggestedFilename() };
}

const poppler = (tool, ...args) => execFileSync(tool, args, { encoding: 'utf8' });

describe('the JIS résumé PDF', () => {
  it('a driver living abroad fills the form and gets the Japanese résumé', async () => {
    const { context, page, errors } = await openBuilder({
      fullName: 'Mehmon', residenceCountry: 'UZ', driverLicenses: ['lic_oogata'], resumePhoto: webpPhoto(), email: 'aziz@example.com',
    });
    await page.getByRole('textbox', { name: '氏名' }).fill('Aziz  Karimov');
    const birth = page.getByRole('group', { name: '生年月日' });
    await birth.getByRole('combobox', { name: '日' }).selectOption('01');
    await birth.getByRole('combobox', { name: '月' }).selectOption('05');
    await birth.getByRole('combobox', { name: '年' }).selectOption('1990');
    await page.click('[data-action="add-education"]');
    await page.getByRole('textbox', { name: '学校名' }).fill('Toshkent avtomobil yo\'llari instituti');
    await page.locator('[data-entry="education"] input[type="month"]').first().fill('2008-09');
    await page.locator('[data-entry="education"] input[type="checkbox"]').uncheck();
    await page.locator('[data-entry="education"] input[type="month"]').nth(1).fill('2012-06');
    await page.getByRole('textbox', { name: '志望動機', exact: true }).fill(NEPALI);
    await page.getByRole('textbox', { name: '現住所' }).fill('Toshkent sh., Chilonzor 5');

    const { file, suggested } = await downloadPdf(page, 'resume.pdf');
    assert.equal(suggested, 'Rirekisho_Aziz_Karimov.pdf');
    await page.waitForSelector('.rb-message--ok');
    // The form was saved before the PDF was made.
    const saves = await page.evaluate(() => window.__resumeSaves);
    assert.equal(saves.at(-1).fullName, 'Aziz  Karimov');
    assert.equal(saves.at(-1).motivation, NEPALI);

    // Layout mode keeps each table row on one line (年 | 月 | content).
    const text = poppler('pdftotext', '-layout', file, '-');
    assert.match(text, /履\s*歴\s*書/);
    assert.match(text, /令和\d+年\d+月\d+日 現在/);
    assert.match(text, /平成2年5月1日 生/);
    assert.match(text, /^\s*学\s+歴\s*$/m);
    assert.match(text, /平成20\s+9\s+Toshkent avtomobil yo'llari instituti 〔4年制大学（学士課程）〕\s+入学/);
    assert.match(text, /平成24\s+6\s+Toshkent avtomobil yo'llari instituti 〔4年制大学（学士課程）〕\s+卒業/);
    assert.match(text, /^\s*以\s+上\s*$/m);
    assert.match(text, /外国運転免許〔ウズベキスタン〕（日本の大型一種相当/);
    assert.match(text, /ウズベキスタン・タシュケント（Toshkent sh\., Chilonzor 5）/);
    assert.match(text, /【候補者原文】/);
    // The Nepali words come back out of the PDF: they were drawn with real glyphs, not boxes.
    for (const word of ['जापानमा', 'काम', 'चाहन्छु']) assert.ok(text.includes(word), `${word} in ${text}`);

    const fonts = poppler('pdffonts', file);
    assert.match(fonts, /SawarabiGothic\S*\s+CID TrueType\s+Identity-H\s+yes\s+yes/);
    assert.match(fonts, /Lohit-Devanagari\s+CID TrueType\s+Identity-H\s+yes/);

    const images = poppler('pdfimages', '-list', file).trim().split('\n').slice(2).map((l) => l.trim().split(/\s+/));
    assert.equal(images.length, 1, 'one photo');
    const [, , type, width, height, color, , , enc] = images[0];
    assert.deepEqual([type, width, height, color, enc], ['image', '60', '80', 'rgb', 'jpeg']);

    // A render of the page is not blank where the motivation box is (the run was drawn at all).
    poppler('pdftoppm', '-r', '50', '-png', '-f', '1', '-l', '1', file, join(work, 'page'));
    assert.ok(readFileSync(join(work, 'page-1.png')).length > 10_000);
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('a photo on another host is never fetched and the photo box keeps its placeholder', async () => {
    const { context, page, outside } = await openBuilder({ fullName: 'Ivan Petrov', resumePhoto: 'https://photos.example.net/me.jpg' });
    const { file } = await downloadPdf(page, 'other-host.pdf');
    assert.match(poppler('pdftotext', file, '-'), /写\s*真/);
    assert.equal(poppler('pdfimages', '-list', file).trim().split('\n').length, 2, 'no image');
    assert.deepEqual(outside, []);
    await context.close();
  });

  it('the same form gives back the same document, and a changed form a new one', async () => {
    const { context, page } = await openBuilder({ fullName: 'Ivan Petrov' });
    await downloadPdf(page, 'a.pdf');
    await downloadPdf(page, 'b.pdf');
    assert.equal(readFileSync(join(work, 'a.pdf')).equals(readFileSync(join(work, 'b.pdf'))), true);
    await page.getByRole('textbox', { name: '電話番号' }).fill('090-1111-2222');
    await downloadPdf(page, 'c.pdf');
    assert.match(poppler('pdftotext', join(work, 'c.pdf'), '-'), /090-1111-2222/);
    await context.close();
  });
});
