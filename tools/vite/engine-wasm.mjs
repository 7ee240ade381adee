// Vite plugin: the engine module (CMake target zelvo_core_wasm) is served at /wasm/zelvo-core.wasm by the
// dev server and shipped there in the bundle. Shared by the app's build and the browser tests' dev pages.
import { existsSync, readFileSync } from 'node:fs';

export function engineWasm(file) {
  return {
    name: 'zelvo-engine-wasm',
    configureServer(server) {
      server.middlewares.use('/wasm/zelvo-core.wasm', (_req, res) => {
        if (!existsSync(file)) {
          res.statusCode = 404;
          res.end('engine module not built (cmake --build <build> --target zelvo_core_wasm)');
          return;
        }
        res.setHeader('Content-Type', 'application/wasm');
        res.end(readFileSync(file));
      });
    },
    generateBundle() {
      if (!existsSync(file)) {
        this.warn(`engine module ${file} not found: the bundle ships without /wasm/zelvo-core.wasm`);
        return;
      }
      this.emitFile({ type: 'asset', fileName: 'wasm/zelvo-core.wasm', source: readFileSync(file) });
    },
  };
}
