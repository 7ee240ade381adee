/// <reference types="vitest/config" />
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { resolve } from 'node:path';
import type { Plugin } from 'vite';
import { randomBytes } from 'node:crypto';
import { engineWasm } from './tools/vite/engine-wasm.mjs';
import { bundledFonts } from './tools/vite/bundled-fonts.mjs';
import { pdfFonts } from './tools/vite/pdf-fonts.mjs';
import { releaseSettings } from './tools/vite/release-settings.mjs';

const root = import.meta.dirname;
const outDir = process.env.ZELVO_BUNDLE_OUT ?? resolve(root, 'build/bundle');
const wasmDir = resolve(root, process.env.ZELVO_WASM_DIR ?? 'build/wasm');
// Converted fonts are kept beside the bundle: the conversion is slow and the result never changes.
const fontCacheDir = resolve(outDir, '..', 'font-cache');

// Every build gets a 12-hex-digit identifier: compiled into the app (VITE_ZELVO_BUILD_ID) and written to
// /version.json with the build time, so a running web build can tell that a newer one is deployed.
function buildIdentity(): Plugin {
  const buildId = /^[0-9a-f]{12}$/.test(process.env.VITE_ZELVO_BUILD_ID ?? '') ? process.env.VITE_ZELVO_BUILD_ID! : randomBytes(6).toString('hex');
  return {
    name: 'zelvo-build-identity',
    apply: 'build',
    // Through the environment (read after this hook), so it lands in import.meta.env like any VITE_ setting.
    config() {
      process.env.VITE_ZELVO_BUILD_ID = buildId;
    },
    generateBundle() {
      const body = { version: process.env.npm_package_version ?? '1.3.0', buildId, builtAt: new Date().toISOString() };
      this.emitFile({ type: 'asset', fileName: 'version.json', source: JSON.stringify(body, null, 2) + '\n' });
    },
  };
}

export default defineConfig({
  root: resolve(root, 'app'),
  publicDir: resolve(root, 'bundle'),
  base: '/',
  plugins: [releaseSettings(), react(), engineWasm(resolve(wasmDir, 'zelvo-core.wasm')), bundledFonts({ cacheDir: fontCacheDir }), pdfFonts({ cacheDir: fontCacheDir }), buildIdentity()],
  build: {
    outDir,
    emptyOutDir: true,
    assetsDir: 'assets',
    sourcemap: false,
    target: 'es2022',
    rolldownOptions: {
      output: {
        // The seven language tables ship as three region scripts that load with the start script.
        codeSplitting: {
          groups: [
            { name: 'lang-ja-en', test: /[\\/]app[\\/]i18n[\\/]locales[\\/](ja|en)[\\/]/ },
            { name: 'lang-uz-ru', test: /[\\/]app[\\/]i18n[\\/]locales[\\/](uz|ru)[\\/]/ },
            { name: 'lang-vi-zh-ne', test: /[\\/]app[\\/]i18n[\\/]locales[\\/](vi|zh|ne)[\\/]/ },
          ],
        },
      },
    },
  },
  server: { port: 5173, strictPort: true },
  test: {
    root,
    include: ['app/**/*.test.{ts,tsx}'],
    environment: 'jsdom',
  },
});
