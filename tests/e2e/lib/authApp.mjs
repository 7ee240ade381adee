// Serves the session screens and modules to the browser with Vite's dev server, on a page of their own
// (auth-app/), pointed at a given backend. The page exposes the modules as window.__zelvo for tests.
import { createServer as createNetServer } from 'node:net';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildDir } from './harness.mjs';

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

/** Starts the dev server on `port` with the given API base; resolves with { url, stop }. */
export async function startAuthApp({ port, apiBase }) {
  process.env.VITE_ZELVO_API_BASE = apiBase;
  const { createServer } = await import('vite');
  const { default: react } = await import('@vitejs/plugin-react');
  const server = await createServer({
    configFile: false,
    root: join(repoRoot, 'tests/e2e/auth-app'),
    cacheDir: join(buildDir, 'vite-cache-auth-e2e'),
    envDir: join(repoRoot, 'tests/e2e/auth-app'),
    plugins: [react()],
    logLevel: 'warn',
    clearScreen: false,
    server: { host: '127.0.0.1', port, strictPort: true, hmr: false, fs: { allow: [repoRoot] } },
    optimizeDeps: { include: ['react', 'react-dom/client', 'react/jsx-dev-runtime', 'i18next', 'react-i18next', 'lucide-react'] },
  });
  await server.listen();
  return { url: `http://127.0.0.1:${port}`, stop: () => server.close() };
}
