// Two homes the server keeps: SQL statements live in the stores (`*_store.cpp` and server/src/store/), so
// a route or a rule never writes its own variant of a statement another file already has; and the
// engine's JSON value type is reached only through the engine bridges, so the rest of the server speaks
// one JSON library.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const serverSrc = join(root, 'server/src');

function sources(dir = serverSrc) {
  const out = [];
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) out.push(...sources(path));
    else if (/\.(cpp|hpp)$/.test(entry.name)) out.push(relative(root, path));
  }
  return out.sort();
}

// The contents of the string literals of a C++ source (plain, prefixed and raw), skipping comments and
// character literals.
function stringLiterals(source) {
  const out = [];
  let i = 0;
  while (i < source.length) {
    const c = source[i];
    if (c === '/' && source[i + 1] === '/') {
      i = source.indexOf('\n', i);
      if (i < 0) break;
    } else if (c === '/' && source[i + 1] === '*') {
      i = source.indexOf('*/', i + 2);
      if (i < 0) break;
      i += 2;
    } else if (c === "'" && !/[0-9A-Fa-f]/.test(source[i - 1] ?? '')) {
      // A character literal ('"', '\''); a quote after a digit separates digits (86'400'000).
      i += 1;
      while (i < source.length && source[i] !== "'") i += source[i] === '\\' ? 2 : 1;
      i += 1;
    } else if (c === 'R' && source[i + 1] === '"' && !/\w/.test(source[i - 1] ?? '')) {
      const open = source.indexOf('(', i + 2);
      const close = `)${source.slice(i + 2, open)}"`;
      const end = source.indexOf(close, open + 1);
      if (open < 0 || end < 0) break;
      out.push(source.slice(open + 1, end));
      i = end + close.length;
    } else if (c === '"') {
      let text = '';
      i += 1;
      while (i < source.length && source[i] !== '"') {
        text += source[i];
        if (source[i] === '\\') text += source[i + 1] ?? '';
        i += source[i] === '\\' ? 2 : 1;
      }
      out.push(text);
      i += 1;
    } else {
      i += 1;
    }
  }
  return out;
}

// A statement starts with its keyword and a space: "DELETE" alone is an HTTP method, not a statement.
const SQL_START = /^\s*(SELECT|INSERT|UPDATE|DELETE|CREATE|ALTER|DROP|WITH)\s/;

function sqlStatements(source) {
  return stringLiterals(source).filter((s) => SQL_START.test(s));
}

const isStoreFile = (file) => /_store\.cpp$/.test(file) || file.startsWith('server/src/store/');
const isEngineBridge = (file) =>
  /^server\/src\/[^/]+\/engine_bridge\.(cpp|hpp)$/.test(file) || /^server\/src\/api\/engine_json\.(cpp|hpp)$/.test(file);

test('the scanner finds statements in every kind of literal and nothing in comments or methods', () => {
  const cases = [
    // [source, statements found]
    ['c.exec("SELECT id FROM users WHERE id = $1", {id});', 1],
    ['auto sql = std::string("SELECT ") + kColumns;', 1],
    ['c.exec(R"(  INSERT INTO t (a)\n VALUES ($1))", {a});', 1],
    ['c.exec(R"sql(DELETE FROM t WHERE a = ")")sql");', 1],
    ['router.add("DELETE", "/api/blocks/:id", h);', 0],
    ['// c.exec("SELECT 1");\n/* "UPDATE t SET a = 1" */ int x = 1;', 0],
    ["const char q = '\"'; auto s = \"Select a job\"; auto n = 86'400'000;", 0],
    ['auto s = "a \\" SELECT b";', 0],
  ];
  for (const [source, found] of cases) assert.equal(sqlStatements(source).length, found, source);
});

test('SQL statements are written only in the stores', () => {
  const offenders = sources()
    .filter((file) => file.endsWith('.cpp') && !isStoreFile(file))
    .flatMap((file) => sqlStatements(readFileSync(join(root, file), 'utf8')).map((s) => `${file}: ${s.trim().slice(0, 60)}`));
  assert.deepEqual(offenders, [], 'move these statements into the feature\'s *_store.cpp as named functions');
});

test("the engine's JSON values are reached only through the engine bridges", () => {
  const offenders = sources().filter(
    (file) => !isEngineBridge(file) && /^\s*#\s*include\s*"json\/json\.hpp"/m.test(readFileSync(join(root, file), 'utf8')),
  );
  assert.deepEqual(offenders, [], 'convert through api/engine_json in the feature\'s engine_bridge instead');
});
