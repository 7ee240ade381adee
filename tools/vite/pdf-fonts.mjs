// Vite plugin: the TrueType fonts the app embeds in the PDF documents it writes (the JIS résumé). They
// ship as TrueType (the PDF writer subsets TrueType, not WOFF2), each with its licence beside it, and are
// fetched only when the first document is made.
//
// The Japanese face comes from Debian with an Apple layout table (morx) that the PDF writer's shaper
// applies as if the text were vertical, turning （、。 into their vertical forms. The face has no
// OpenType layout, so that table is dropped once (fontTools) and the result cached beside the bundle.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, renameSync, rmSync, statSync } from 'node:fs';
import { basename, join } from 'node:path';

const PYTHON = process.env.ZELVO_FONT_PYTHON ?? '/usr/bin/python3';

export const PDF_FONTS = [
  {
    // The résumé's face (Creative Commons Attribution 3.0); the app fetches it from the origin root.
    package: 'fonts-sawarabi-gothic',
    source: '/usr/share/fonts/truetype/sawarabi-gothic/sawarabi-gothic-medium.ttf',
    file: 'SawarabiGothic-Regular.ttf',
    dropTables: ['morx', 'feat', 'prop', 'FFTM'],
    licence: { source: '/usr/share/doc/fonts-sawarabi-gothic/copyright', file: 'SawarabiGothic-LICENSE.txt' },
  },
  {
    // Devanagari for Nepali text, which the Japanese face lacks (SIL Open Font License 1.1).
    package: 'fonts-lohit-deva',
    source: '/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf',
    file: 'fonts/pdf/Lohit-Devanagari.ttf',
    licence: { source: '/usr/share/doc/fonts-lohit-deva/copyright', file: 'fonts/pdf/Lohit-Devanagari-LICENSE.txt' },
  },
  {
    // Everything else the Japanese face lacks: Uzbek Cyrillic letters, modifier letters, symbols.
    package: 'fonts-dejavu-core',
    source: '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf',
    file: 'fonts/pdf/DejaVuSans.ttf',
    licence: { source: '/usr/share/doc/fonts-dejavu-core/copyright', file: 'fonts/pdf/DejaVuSans-LICENSE.txt' },
  },
];

function run(args) {
  return new Promise((resolve, reject) => {
    const child = spawn(PYTHON, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '';
    child.stderr.on('data', (d) => (err += d));
    child.on('error', reject);
    child.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`${PYTHON} fontTools.subset exited with ${code}: ${err.trim()}`))));
  });
}

function isFresh(target, source) {
  return existsSync(target) && statSync(target).mtimeMs >= statSync(source).mtimeMs && statSync(target).size > 0;
}

/** Every mapped glyph is kept; hinting (screen-only) and the listed tables are dropped. */
async function strip(font, target) {
  const partial = `${target}.partial`;
  rmSync(partial, { force: true });
  await run([
    '-m', 'fontTools.subset', font.source, '--unicodes=*', '--layout-features=*', '--no-hinting', '--glyph-names',
    `--drop-tables+=${font.dropTables.join(',')}`, `--output-file=${partial}`,
  ]);
  renameSync(partial, target);
}

export function pdfFonts({ cacheDir, fonts = PDF_FONTS }) {
  const fontFile = (f) => (f.dropTables ? join(cacheDir, basename(f.file)) : f.source);
  const files = () => fonts.flatMap((f) => [
    { url: `/${f.file}`, path: fontFile(f), type: 'font/ttf', font: f },
    { url: `/${f.licence.file}`, path: f.licence.source, type: 'text/plain; charset=utf-8', font: f },
  ]);

  async function prepare() {
    const missing = fonts.flatMap((f) => [f.source, f.licence.source].filter((s) => !existsSync(s)).map((s) => `${s} (Debian package ${f.package})`));
    if (missing.length) throw new Error(`PDF fonts not installed: ${missing.join(', ')}; install the packages in scripts/packages.txt`);
    mkdirSync(cacheDir, { recursive: true });
    const stale = fonts.filter((f) => f.dropTables && !isFresh(fontFile(f), f.source));
    if (stale.length) console.log(`[fonts] preparing ${stale.map((f) => basename(f.file)).join(', ')} for PDF documents (once; cached in ${cacheDir})`);
    await Promise.all(stale.map((f) => strip(f, fontFile(f))));
  }

  let ready = null;
  const ensure = () => (ready ??= prepare());

  return {
    name: 'zelvo-pdf-fonts',
    buildStart() {
      if (this.meta.watchMode || process.env.VITEST) return;
      void ensure().catch(() => undefined);
    },
    configureServer(server) {
      server.middlewares.use((req, res, next) => {
        const path = (req.url ?? '').split('?')[0];
        const file = files().find((f) => f.url === path);
        if (!file) return next();
        ensure().then(
          () => {
            res.setHeader('Content-Type', file.type);
            res.end(readFileSync(file.path));
          },
          (err) => {
            res.statusCode = 500;
            res.end(String(err?.message ?? err));
          },
        );
      });
    },
    async generateBundle() {
      await ensure();
      for (const f of files()) this.emitFile({ type: 'asset', fileName: f.url.slice(1), source: readFileSync(f.path) });
    },
  };
}
