// The folder layering of app/ is enforced by ESLint; these cases lint small sources as if they lay at a
// given place in app/, so they test the rule the app is checked with, not a copy of it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { ESLint } from 'eslint';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
// Only the layering rule, and without type information: the sources below exist nowhere on disk.
const eslint = new ESLint({
  cwd: root,
  overrideConfig: { languageOptions: { parserOptions: { projectService: false } } },
  ruleFilter: ({ ruleId }) => ruleId === 'zelvo/layer-boundaries',
});

async function layerProblems(source, filePath) {
  const [result] = await eslint.lintText(source, { filePath: resolve(root, filePath) });
  assert.equal(result.messages.filter((m) => m.fatal).length, 0, JSON.stringify(result.messages));
  return result.messages.map((m) => m.message);
}

test('an import from api up into session fails the lint', async () => {
  const source = readFileSync(resolve(root, 'tests/lint/fixtures/api-reads-session.ts'), 'utf8');
  const problems = await layerProblems(source, 'app/api/authorization.ts');
  assert.equal(problems.length, 1);
  assert.match(problems[0], /`api` must not import from `session`/);
});

test('imports are judged by the layer of each end', async () => {
  const cases = [
    // [file, source, refused]
    ['app/session/signIn.ts', "import { request } from '../api/request';", false],
    ['app/shell/main.tsx', "import { DriverFeed } from '../jobs/DriverFeed';", false],
    ['app/jobs/places/match.ts', "import { normalize } from '../normalize';", false],
    ['app/jobs/places/match.ts', "import { local } from '../../shared/storage';", false],
    ['app/ui/AppSheet.tsx', "import { useT } from '../i18n';", false],
    ['app/jobs/JobCard.tsx', "import { react } from 'react';", false],
    ['app/shared/storage.ts', "import { callEngine } from '../platform/engine';", true],
    ['app/i18n/dates.ts', "import { AppSheet } from '../ui/AppSheet';", true],
    ['app/jobs/feed.ts', "import { openTab } from '../shell/tabs';", true],
    ['app/jobs/feed.ts', "import { kanji } from '../study/kanji';", true],
    ['app/newfeature/a.ts', "import { feed } from '../jobs/feed';", true],
    ['app/api/request.ts', "import type { UserRecord } from '../session/types';", true],
    ['app/api/index.ts', "export * from '../session/tokenStore';", true],
    ['app/api/index.ts', "export { signIn } from '../session/signIn';", true],
    ['app/jobs/detail/lazy.ts', "const shell = () => import('../../shell/ShellRoot');", true],
  ];
  for (const [file, source, refused] of cases) {
    const problems = await layerProblems(source, file);
    assert.equal(problems.length, refused ? 1 : 0, `${file}: ${source} -> ${JSON.stringify(problems)}`);
  }
});

test('two features are told to share through a lower layer', async () => {
  const [problem] = await layerProblems("import { x } from '../updater/state';", 'app/study/a.ts');
  assert.match(problem, /feature `study` must not import from feature `updater`/);
});
