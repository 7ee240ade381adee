// The WebAssembly engine carries the glossary table: the app's offline translation of a salary line
// reads the table's own terms (the table changes as content; the test reads it instead of copying it).
// The sample listings' sentences are checked natively (core/translate/tests) and through the golden tables.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { loadEngine, repoRoot } from './engine.mjs';

const engine = await loadEngine();
const rows = readFileSync(join(repoRoot, 'core', 'translate', 'data', 'glossary.tsv'), 'utf8')
  .split('\n').filter((l) => l && !l.startsWith('#')).map((l) => l.split('\t'));
const header = rows.shift();
const term = (ja, lang) => rows.find((r) => r[0] === ja)[header.indexOf(lang)];

const translate = (text, lang) => {
  const [r] = engine.call([{ fn: 'translateFallbackText', args: [text, lang] }]);
  assert.equal(r.ok, true, r.error);
  return r.value;
};

const capital = (text, lang) => (['zh', 'ne'].includes(lang) ? text : text[0].toUpperCase() + text.slice(1));

test('a salary line in every glossary language', () => {
  for (const lang of header.slice(1)) {
    const line = lang === 'zh'
      ? `${term('月給', lang)}25〜30万日元 (¥250,000〜¥300,000)、${term('大型トラック', lang)}`
      : `${capital(term('月給', lang), lang)} ¥250,000 – ¥300,000, ${term('大型トラック', lang)}`;
    assert.equal(translate('月給25〜30万円 大型トラック', lang), line, lang);
  }
});
