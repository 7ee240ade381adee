// Turns the translator's term and sentence tables (data/terms.tsv, data/sentences.tsv) into one C++
// source of constant rows, so neither the server nor the WebAssembly module reads a file at run time.
// Usage: node embed_rules.mjs <data dir> <output .cpp>
// Columns are found by their header names; a table without one of its columns stops the build.
import { readFileSync, writeFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { cppString } from '../embed/cpp_string.mjs';

const [dataDir, outFile] = process.argv.slice(2);
if (!dataDir || !outFile) {
  console.error('usage: node embed_rules.mjs <data dir> <output .cpp>');
  process.exit(2);
}

const languages = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];

function readTable(name, columns) {
  const file = join(dataDir, name);
  if (!existsSync(file)) return [];
  const lines = readFileSync(file, 'utf8').replace(/^\uFEFF/, '').split('\n')
    .map((l) => l.replace(/\r$/, ''))
    .filter((l) => l.trim() !== '' && !l.startsWith('#'));
  if (lines.length === 0) return [];
  const header = lines[0].split('\t').map((h) => h.trim());
  const at = columns.map((c) => header.indexOf(c));
  const missing = columns.filter((_, i) => at[i] < 0);
  if (missing.length) {
    console.error(`${file}: header lacks the column(s) ${missing.join(', ')}`);
    process.exit(1);
  }
  return lines.slice(1).map((l) => {
    const cells = l.split('\t');
    return at.map((c) => (cells[c] ?? '').trim());
  });
}

const terms = readTable('terms.tsv', ['codes', ...languages]).map(([codes, ...cells]) => [codes === '-' ? '' : codes, ...cells]);
const sentences = readTable('sentences.tsv', languages);

const termBody = terms.map(([codes, ...cells]) => `    {${cppString(codes)}, {${cells.map(cppString).join(', ')}}},`).join('\n');
const sentenceBody = sentences.map((cells) => `    {{${cells.map(cppString).join(', ')}}},`).join('\n');
const out = `// Generated from the translator's tables at build time; edit the tables, not this file.
#include "translate/rules.hpp"

namespace zelvo::translate {
namespace {
constexpr TermRow kTerms[] = {
${termBody}
    {"", {"", "", "", "", "", "", ""}},
};
constexpr SentenceRow kSentences[] = {
${sentenceBody}
    {{"", "", "", "", "", "", ""}},
};
}  // namespace

std::span<const TermRow> termRows() { return {kTerms, std::size(kTerms) - 1}; }
std::span<const SentenceRow> sentenceRows() { return {kSentences, std::size(kSentences) - 1}; }

}  // namespace zelvo::translate
`;
if (!existsSync(outFile) || readFileSync(outFile, 'utf8') !== out) writeFileSync(outFile, out);
