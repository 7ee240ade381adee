// The app's typed table of engine functions (app/platform/engineFunctions.ts) and the module's own
// registry name the same functions: a renamed or removed engine function fails here as well as in the
// type check, and a new one cannot be left out of the table.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import ts from 'typescript';
import { loadEngine, repoRoot } from './engine.mjs';

function tableNames() {
  const file = join(repoRoot, 'app', 'platform', 'engineFunctions.ts');
  const source = ts.createSourceFile(file, readFileSync(file, 'utf8'), ts.ScriptTarget.Latest);
  const table = source.statements.find((s) => ts.isInterfaceDeclaration(s) && s.name.text === 'EngineFunctions');
  assert.ok(table, 'interface EngineFunctions not found');
  return table.members.map((m) => m.name.getText(source));
}

test('the typed table and the module name the same functions', async () => {
  const engine = await loadEngine();
  const [answer] = engine.call([{ fn: 'engineFunctions', args: [] }]);
  assert.equal(answer.ok, true, answer.error);
  const moduleNames = new Set(answer.value);
  const typed = tableNames();
  assert.deepEqual(typed.filter((n, i) => typed.indexOf(n) !== i), [], 'listed twice in the table');
  assert.deepEqual(typed.filter((n) => !moduleNames.has(n)), [], 'in the table, unknown to the module');
  assert.deepEqual([...moduleNames].filter((n) => !typed.includes(n)), [], 'in the module, missing from the table');
});
