// Loads the engine module of the build under test into vitest suites.
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { loadEngineFrom } from '../platform/engine';

export const repoRoot = resolve(__dirname, '../..');
const buildDir = process.env.ZELVO_BUILD_DIR ?? join(repoRoot, 'build');

export async function loadTestEngine(): Promise<void> {
  await loadEngineFrom(readFileSync(join(buildDir, 'wasm', 'zelvo-core.wasm')));
}

export function goldenTable(fn: string): { args: unknown[]; expect: unknown; note?: string }[] {
  const tables = JSON.parse(readFileSync(join(repoRoot, 'core', 'golden', 'listings.json'), 'utf8'));
  return tables[fn];
}
