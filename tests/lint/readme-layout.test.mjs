// The README's layout section is where a newcomer starts; every folder it names must exist, so a moved or
// renamed folder fails here until the section follows it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

// `folder/` spans between "## Layout" and the next second-level heading.
function layoutFolders(readme) {
  const start = readme.indexOf('\n## Layout\n');
  assert.ok(start >= 0, 'the README has a "## Layout" section');
  const next = readme.indexOf('\n## ', start + 1);
  const section = readme.slice(start, next < 0 ? undefined : next);
  return [...section.matchAll(/`([\w.-]+(?:\/[\w.-]+)*\/)`/g)].map((m) => m[1]);
}

test('every folder the README layout names exists', () => {
  const folders = layoutFolders(readFileSync(resolve(root, 'README.md'), 'utf8'));
  assert.ok(folders.includes('app/session/') && folders.includes('server/src/'), 'the section names the main folders');
  const missing = folders.filter((folder) => !existsSync(resolve(root, folder)) || !statSync(resolve(root, folder)).isDirectory());
  assert.deepEqual(missing, []);
});

test('the layout scan reads only the layout section', () => {
  const readme = '# X\n`before/`\n\n## Layout\n| `a/` | `a/b/` and `c.txt` |\n\n## Next\n`after/`\n';
  assert.deepEqual(layoutFolders(readme), ['a/', 'a/b/']);
});
