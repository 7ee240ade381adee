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
  },
  server: { port: 5173, strictPort: true },
  test: {
    root,
    include: ['app/**/*.test.{ts,tsx}'],
    environment: 'jsdom',
  },
});
