// The engine module of the build under test, loaded into vitest suites whose code calls the engine.
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

const repoRoot = resolve(__dirname, '../../..');
const buildDir = process.env.ZELVO_BUILD_DIR ?? join(repoRoot, 'build');

export function engineModuleBytes() {
  return readFileSync(join(buildDir, 'wasm', 'zelvo-core.wasm'));
}

/**
 * Loads the module into the engine loader the code under test imports. Imported when called, so after
 * vi.resetModules it is the fresh loader the re-imported code sees.
 */
export async function loadTestEngine(): Promise<void> {
  const { loadEngineFrom } = await import('../engine');
  await loadEngineFrom(engineModuleBytes());
}

/** The golden cases of one engine function from a table in core/golden/ (the native tests run the same). */
export function goldenTable(table: string, fn: string): { args: unknown[]; expect: unknown; note?: string }[] {
  const tables = JSON.parse(readFileSync(join(repoRoot, 'core', 'golden', `${table}.json`), 'utf8'));
  return tables[fn];
}
