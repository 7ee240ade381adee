// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { LANGUAGE_CODES } from './languages';
import { TEXT_TABLES } from './tables';

const appDir = fileURLToPath(new URL('..', import.meta.url));

function sourceFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return name === 'locales' || name === 'node_modules' ? [] : sourceFiles(path);
    return /\.(ts|tsx)$/.test(name) && !/\.test\.(ts|tsx)$/.test(name) && !name.endsWith('.d.ts') ? [path] : [];
  });
}

const placeholders = (text: string) => [...text.matchAll(/\{\{\s*(\w+)\s*\}\}/g)].map((m) => m[1]).sort();

describe('the seven text tables', () => {
  const reference = TEXT_TABLES.ja;

  it.each(LANGUAGE_CODES.filter((c) => c !== 'ja'))('%s holds exactly the keys of the Japanese table', (code) => {
    const table = TEXT_TABLES[code];
    const missing = Object.keys(reference).filter((k) => !(k in table));
    const extra = Object.keys(table).filter((k) => !(k in reference));
    expect({ missing, extra }).toEqual({ missing: [], extra: [] });
  });

  it.each(LANGUAGE_CODES)('%s has no empty text', (code) => {
    const empty = Object.entries(TEXT_TABLES[code]).filter(([, v]) => v.trim() === '').map(([k]) => k);
    expect(empty).toEqual([]);
  });

  it.each(LANGUAGE_CODES.filter((c) => c !== 'ja'))('%s uses the same {{parameters}} as Japanese', (code) => {
    const mismatched = Object.keys(reference).filter(
      (k) => k in TEXT_TABLES[code] && placeholders(TEXT_TABLES[code][k]).join() !== placeholders(reference[k]).join(),
    );
    expect(mismatched).toEqual([]);
  });
});

describe('keys used in code', () => {
  // t('literal') and t("literal"), including i18n.t(…); computed keys are checked where they are defined.
  const CALL = /(?<![\w$])t\(\s*(['"])((?:(?!\1)[^\\\n])+)\1/g;
  // tableText(language, 'literal') and tableTexts('literal') read the tables without the engine.
  const TABLE_CALL = /(?<![\w$])(?:tableText\([^,()'"]+,\s*|tableTexts\(\s*)(['"])((?:(?!\1)[^\\\n])+)\1/g;
  const used = sourceFiles(appDir).flatMap((file) => {
    const text = readFileSync(file, 'utf8');
    return [...text.matchAll(CALL), ...text.matchAll(TABLE_CALL)].map((m) => ({ key: m[2], file: relative(appDir, file) }));
  });

  it('finds calls to check', () => {
    expect(used.length).toBeGreaterThan(0);
  });

  it('every literal key is in the tables', () => {
    const unknown = used.filter(({ key }) => !(key in TEXT_TABLES.ja) && !(key in TEXT_TABLES.en)).map(({ key, file }) => `${file}: ${key}`);
    expect([...new Set(unknown)]).toEqual([]);
  });
});
