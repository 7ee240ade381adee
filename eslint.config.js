// One lint configuration for the app. Rules here catch faults (hooks called conditionally, effects that
// read stale values, an import that breaks the folder layering), not layout: formatting is left to review.
import { dirname, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'eslint/config';
import tseslint from 'typescript-eslint';
import reactHooks from 'eslint-plugin-react-hooks';

const repoRoot = dirname(fileURLToPath(import.meta.url));
const appRoot = resolve(repoRoot, 'app');

// The layers of app/, lowest first (app/BOUNDARIES.md explains each). A file may import from its own
// top-level folder and from any layer below its own. Every top-level folder not named here is a
// feature: features sit between `session` and `shell` and never import one another.
const lowerLayers = ['shared', 'platform', 'i18n', 'ui', 'api', 'session'];
const topLayer = 'shell';
const featureRank = lowerLayers.length;

function layerOf(folder) {
  const index = lowerLayers.indexOf(folder);
  if (index >= 0) return { folder, rank: index };
  if (folder === topLayer) return { folder, rank: featureRank + 1 };
  return { folder, rank: featureRank, feature: true };
}

// The top-level folder of app/ a path lies in; null outside app/ or for files directly in app/.
function appFolderOf(path) {
  const inApp = relative(appRoot, path);
  if (inApp.startsWith('..') || inApp === '' || resolve(appRoot, inApp) !== path) return null;
  const parts = inApp.split(sep);
  return parts.length > 1 ? parts[0] : null;
}

const storageGlobals = ['localStorage', 'sessionStorage'];
const storageMessage = 'use `local` / `session` from app/shared/storage.ts, with a key its owner exports';

const layerBoundaries = {
  meta: {
    type: 'problem',
    docs: { description: 'imports in app/ only reach down the folder layering of app/BOUNDARIES.md' },
    schema: [],
    messages: {
      upward: '`{{from}}` must not import from `{{to}}`: `{{to}}` is a higher layer (see app/BOUNDARIES.md)',
      peerFeature: 'feature `{{from}}` must not import from feature `{{to}}`: move what both need down into shared, ui or api',
    },
  },
  create(context) {
    const fromFolder = appFolderOf(resolve(context.filename));
    if (!fromFolder) return {};
    const from = layerOf(fromFolder);
    function check(node, source) {
      if (!source || typeof source.value !== 'string' || !source.value.startsWith('.')) return;
      const toFolder = appFolderOf(resolve(dirname(resolve(context.filename)), source.value));
      if (!toFolder || toFolder === fromFolder) return;
      const to = layerOf(toFolder);
      if (to.rank < from.rank) return;
      const messageId = from.feature && to.feature ? 'peerFeature' : 'upward';
      context.report({ node: source, messageId, data: { from: fromFolder, to: toFolder } });
    }
    return {
      ImportDeclaration: (node) => check(node, node.source),
      ExportNamedDeclaration: (node) => check(node, node.source),
      ExportAllDeclaration: (node) => check(node, node.source),
      ImportExpression: (node) => check(node, node.source.type === 'Literal' ? node.source : null),
    };
  },
};

export default defineConfig(
  { ignores: ['**/node_modules/**', 'build*/**', 'bundle/**', 'app/**/generated/**', 'app/platform/engine-runtime.js'] },
  {
    files: ['app/**/*.{ts,tsx}'],
    extends: [tseslint.configs.recommended],
    // Type information lets the promise rules see which calls return promises.
    languageOptions: { parserOptions: { projectService: true, tsconfigRootDir: repoRoot } },
    plugins: {
      'react-hooks': reactHooks,
      zelvo: { rules: { 'layer-boundaries': layerBoundaries } },
    },
    rules: {
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'error',
      'zelvo/layer-boundaries': 'error',
      // A promise nobody awaits loses its rejection (and, in a test, the assertion it carries).
      '@typescript-eslint/no-floating-promises': 'error',
      // React ignores what an event handler returns, so async handlers on JSX attributes are fine;
      // elsewhere a promise passed where a plain callback is expected is still a fault.
      '@typescript-eslint/no-misused-promises': ['error', { checksVoidReturn: { attributes: false } }],
      // Leading underscores mark a value left out on purpose (`const { password: _p, ...rest } = form`).
      '@typescript-eslint/no-unused-vars': [
        'error',
        { argsIgnorePattern: '^_', varsIgnorePattern: '^_', caughtErrorsIgnorePattern: '^_', ignoreRestSiblings: true },
      ],
    },
  },
  // Storage goes through one guarded module: the web view's storage throws in private modes and on a full
  // quota, and every key has one owner that declares it (app/BOUNDARIES.md says how). Tests seed storage
  // directly, as a user's device would hold it.
  {
    files: ['app/**/*.{ts,tsx}'],
    ignores: ['app/shared/storage.ts', 'app/**/*.test.{ts,tsx}', 'app/**/testing/**'],
    rules: {
      'no-restricted-globals': ['error', ...storageGlobals.map((name) => ({ name, message: storageMessage }))],
      'no-restricted-properties': [
        'error',
        ...['window', 'globalThis', 'self'].flatMap((object) =>
          storageGlobals.map((property) => ({ object, property, message: storageMessage })),
        ),
      ],
    },
  },
);
