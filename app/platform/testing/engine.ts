// The engine module of the build under test, for suites whose code checks account rules through it.
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

const buildDir = process.env.ZELVO_BUILD_DIR ?? resolve(__dirname, '../../../build');

export function engineModuleBytes() {
  return readFileSync(join(buildDir, 'wasm', 'zelvo-core.wasm'));
}

/** Loads the module into the engine loader the code under test imports (after vi.resetModules, a fresh one). */
export async function loadTestEngine(): Promise<void> {
  const { loadEngineFrom } = await import('../../platform/engine');
  await loadEngineFrom(engineModuleBytes());
}
