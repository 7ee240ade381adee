// Loads the engine module of the build under test for the WebAssembly suites.
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { instantiateEngine } from '../../app/platform/engine-runtime.js';

export const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const buildDir = process.env.ZELVO_BUILD_DIR ?? join(repoRoot, 'build');
export const wasmPath = join(buildDir, 'wasm', 'zelvo-core.wasm');

export async function loadEngine() {
  return instantiateEngine(readFileSync(wasmPath));
}

export function goldenTables() {
  const dir = join(repoRoot, 'core', 'golden');
  return readdirSync(dir)
    .filter((f) => f.endsWith('.json'))
    .sort()
    .map((f) => ({ file: f, tables: JSON.parse(readFileSync(join(dir, f), 'utf8')) }));
}
