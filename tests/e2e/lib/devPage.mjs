// Serves a test page of the browser suites (tests/e2e/<page>/) with Vite's dev server, pointed at a
// given backend; the session page exposes its modules as window.__zelvo for tests.
import { createServer as createNetServer } from 'node:net';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildDir } from './harness.mjs';
import { engineWasm } from '../../../tools/vite/engine-wasm.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repoRoot = resolve(here, '../../..');

export function freePort() {
  return new Promise((done, fail) => {
    const probe = createNetServer();
    probe.once('error', fail);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => done(port));
    });
  });
}

/**
 * Starts Vite's dev server for one of the test pages (tests/e2e/<page>/) on `port` with the given API
 * base and the built engine module (and any further plugins a page needs); resolves with { url, stop }.
 */
export async function startDevPage({ page, port, apiBase, plugins = [] }) {
  process.env.VITE_ZELVO_API_BASE = apiBase;
  const { createServer } = await import('vite');
  const { default: react } = await import('@vitejs/plugin-react');
  const server = await createServer({
    configFile: false,
    root: join(repoRoot, 'tests/e2e', page),
    cacheDir: join(buildDir, `vite-cache-${page}`),
    envDir: join(repoRoot, 'tests/e2e', page),
    plugins: [react(), engineWasm(join(buildDir, 'wasm', 'zelvo-core.wasm')), ...plugins],
    logLevel: 'warn',
    clearScreen: false,
    build: { target: 'es2022' },
    esbuild: { target: 'es2022' },
    server: { host: '127.0.0.1', port, strictPort: true, hmr: false, fs: { allow: [repoRoot] } },
    optimizeDeps: {
      include: ['react', 'react-dom/client', 'react/jsx-dev-runtime', 'i18next', 'react-i18next', 'lucide-react'],
      esbuildOptions: { target: 'es2022' },
    },
  });
  await server.listen();
  return { url: `http://127.0.0.1:${port}`, stop: () => server.close() };
}

export const startAuthApp = ({ port, apiBase }) => startDevPage({ page: 'auth-app', port, apiBase });
