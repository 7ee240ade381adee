/// <reference types="vitest/config" />
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { resolve } from 'node:path';

const root = __dirname;
const outDir = process.env.ZELVO_BUNDLE_OUT ?? resolve(root, 'build/bundle');

export default defineConfig({
  root: resolve(root, 'app'),
  publicDir: resolve(root, 'bundle'),
  base: '/',
  plugins: [react()],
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
