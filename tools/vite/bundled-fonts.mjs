// Vite plugin: the web fonts the app draws with ship inside the bundle under /fonts/, so no start ever asks
// a public font host for anything (and an offline machine renders the same). The fonts come from Debian
// packages as TrueType files; they are converted to WOFF2 once (fontTools with Brotli) and cached next to
// the bundle, so later builds only copy them. Each font's licence travels with it.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, renameSync, rmSync, statSync } from 'node:fs';
import { basename, join } from 'node:path';

// Debian's interpreter: the fontTools and Brotli modules are Debian packages (scripts/packages.txt).
const PYTHON = process.env.ZELVO_FONT_PYTHON ?? '/usr/bin/python3';

/** The handwriting notebook's face, 400 and 600 (SIL Open Font License 1.1, Debian package fonts-klee). */
export const KLEE_ONE = {
  sources: [
    { source: '/usr/share/fonts/truetype/klee/KleeOne-Regular.ttf', file: 'KleeOne-Regular.woff2' },
    { source: '/usr/share/fonts/truetype/klee/KleeOne-SemiBold.ttf', file: 'KleeOne-SemiBold.woff2' },
  ],
  licence: { source: '/usr/share/doc/fonts-klee/copyright', file: 'KleeOne-LICENSE.txt' },
  package: 'fonts-klee',
};

function isFresh(target, source) {
  return existsSync(target) && statSync(target).mtimeMs >= statSync(source).mtimeMs && statSync(target).size > 0;
}

function run(args) {
  return new Promise((resolve, reject) => {
    const child = spawn(PYTHON, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '';
    child.stderr.on('data', (d) => (err += d));
    child.on('error', reject);
    child.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`${PYTHON} ${args.slice(0, 3).join(' ')} … exited with ${code}: ${err.trim()}`))));
  });
}

/**
 * Every glyph and layout feature is kept (the notebook shows any kanji); hinting is dropped, which the
 * large sizes the notebook draws at do not need and which halves the file.
 */
async function convert(source, target) {
  const partial = `${target}.partial`;
  rmSync(partial, { force: true });
  await run(['-m', 'fontTools.subset', source, '--unicodes=*', '--layout-features=*', '--no-hinting', '--desubroutinize', '--flavor=woff2', `--output-file=${partial}`]);
  renameSync(partial, target);
}

export function bundledFonts({ cacheDir, fonts = [KLEE_ONE] }) {
  const files = () => fonts.flatMap((font) => font.sources.map((s) => ({ ...s, cached: join(cacheDir, s.file), package: font.package })));

  async function prepare() {
    mkdirSync(cacheDir, { recursive: true });
    const missing = fonts.flatMap((f) => [...f.sources, f.licence].filter((s) => !existsSync(s.source)).map((s) => `${s.source} (Debian package ${f.package})`));
    if (missing.length) throw new Error(`font sources not installed: ${missing.join(', ')}; install the packages in scripts/packages.txt`);
    const stale = files().filter((f) => !isFresh(f.cached, f.source));
    if (stale.length) console.log(`[fonts] converting ${stale.map((f) => basename(f.source)).join(', ')} to WOFF2 (once; cached in ${cacheDir})`);
    await Promise.all(stale.map((f) => convert(f.source, f.cached)));
  }

  let ready = null;
  const ensure = () => (ready ??= prepare());

  return {
    name: 'zelvo-bundled-fonts',
    // The style sheets name the fonts by their place in the bundle (/fonts/…), which this plugin fills in
    // after the style sheets are processed: the build is told so, instead of warning that they are missing.
    config() {
      return { build: { rolldownOptions: { external: [/^\/fonts\//] } } };
    },
    // Started early so the conversion overlaps the bundling; the dev server and the tests convert on demand.
    buildStart() {
      if (this.meta.watchMode || process.env.VITEST) return;
      void ensure().catch(() => undefined);
    },
    configureServer(server) {
      server.middlewares.use('/fonts/', (req, res, next) => {
        const name = basename((req.url ?? '').split('?')[0]);
        const font = files().find((f) => f.file === name);
        if (!font) return next();
        ensure().then(
          () => {
            res.setHeader('Content-Type', 'font/woff2');
            res.end(readFileSync(font.cached));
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
      for (const f of files()) this.emitFile({ type: 'asset', fileName: `fonts/${f.file}`, source: readFileSync(f.cached) });
      for (const font of fonts) this.emitFile({ type: 'asset', fileName: `fonts/${font.licence.file}`, source: readFileSync(font.licence.source) });
    },
  };
}
