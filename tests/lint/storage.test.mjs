// Storage rules of app/: only the guarded storage module touches the web view's storage, and each storage
// key is spelled in one place (its owner), so a renamed key cannot leave a stale copy in sign-out or the
// one-time clean-up lists that silently stops clearing users' data.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { ESLint } from 'eslint';
import ts from 'typescript';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

function appSources(dir = join(root, 'app')) {
  const out = [];
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) {
      if (entry.name !== 'testing' && entry.name !== 'generated') out.push(...appSources(path));
    } else if (/\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name)) {
      out.push(path);
    }
  }
  return out;
}

// String literals and template heads starting with the app's key prefix; comments are not strings.
function keyLiterals(source, isTsx) {
  const file = ts.createSourceFile(isTsx ? 'x.tsx' : 'x.ts', source, ts.ScriptTarget.Latest, false, isTsx ? ts.ScriptKind.TSX : ts.ScriptKind.TS);
  const found = [];
  const visit = (node) => {
    const text = ts.isStringLiteralLike(node) || ts.isTemplateHead(node) ? node.text : null;
    // "key:" starts a per-owner key (`key:<user id>`): the same key as its bare spelling.
    if (text?.startsWith('zelvo_')) found.push(text.replace(/:$/, ''));
    ts.forEachChild(node, visit);
  };
  visit(file);
  return found;
}

function keySpellings(files) {
  const places = new Map();
  for (const file of files) {
    for (const key of keyLiterals(readFileSync(file, 'utf8'), file.endsWith('.tsx'))) {
      const list = places.get(key) ?? [];
      list.push(relative(root, file));
      places.set(key, list);
    }
  }
  return places;
}

test('every storage key literal in app/ is written once, by its owner', () => {
  const places = keySpellings(appSources());
  assert.ok(places.has('zelvo_jwt_token'), 'the scan must see the session keys');
  const repeated = [...places].filter(([, files]) => files.length > 1);
  assert.deepEqual(repeated, [], 'import the owner\'s exported key instead of spelling it again');
});

test('the key scan sees strings and template heads, not comments', () => {
  const source = [
    "// 'zelvo_in_comment'",
    "const a = 'zelvo_plain';",
    'const b = `zelvo_prefix_${id}`;',
    'const c = `${a}:zelvo_not_a_head`;',
    "const d = <div title=\"zelvo_attr\">{'zelvo_child'}</div>;",
    "const e = 'zelvo_owned_v1:';",
  ].join('\n');
  assert.deepEqual(keyLiterals(source, true), ['zelvo_plain', 'zelvo_prefix_', 'zelvo_attr', 'zelvo_child', 'zelvo_owned_v1']);
});

const eslint = new ESLint({
  cwd: root,
  overrideConfig: { languageOptions: { parserOptions: { projectService: false } } },
  ruleFilter: ({ ruleId }) => ruleId === 'no-restricted-globals' || ruleId === 'no-restricted-properties',
});

test('direct web storage is refused outside the storage module', async () => {
  const cases = [
    // [file, source, refused]
    ['app/jobs/blockList.ts', "localStorage.getItem('k');", true],
    ['app/jobs/blockList.ts', "window.sessionStorage.setItem('k', 'v');", true],
    ['app/session/device.ts', 'const s = globalThis.localStorage;', true],
    ['app/jobs/blockList.ts', "local.get('k');", false],
    ['app/shared/storage.ts', 'const s = window.localStorage;', false],
    ['app/jobs/blockList.test.ts', "localStorage.setItem('k', 'v');", false],
  ];
  for (const [file, source, refused] of cases) {
    const [result] = await eslint.lintText(source, { filePath: resolve(root, file) });
    assert.equal(result.messages.filter((m) => m.fatal).length, 0, JSON.stringify(result.messages));
    assert.equal(result.messages.length > 0, refused, `${file}: ${source}`);
  }
});
