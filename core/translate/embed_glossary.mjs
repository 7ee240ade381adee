// Turns the glossary table (data/glossary.tsv) into a C++ source of constant rows, so the fallback
// translator needs no file at run time (the WebAssembly module has no file system).
// Usage: node embed_glossary.mjs <glossary.tsv> <output .cpp>
// Columns are found by their header names; a missing file gives an empty glossary, a table without one
// of the seven language columns stops the build.
import { readFileSync, writeFileSync, existsSync } from 'node:fs';
import { cppString } from '../embed/cpp_string.mjs';

const [tableFile, outFile] = process.argv.slice(2);
if (!tableFile || !outFile) {
  console.error('usage: node embed_glossary.mjs <glossary.tsv> <output .cpp>');
  process.exit(2);
}

const languages = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];

let rows = [];
if (existsSync(tableFile)) {
  const lines = readFileSync(tableFile, 'utf8').replace(/^\uFEFF/, '').split('\n')
    .map((l) => l.replace(/\r$/, ''))
    .filter((l) => l.trim() !== '' && !l.startsWith('#'));
  if (lines.length > 0) {
    const header = lines[0].split('\t').map((h) => h.trim());
    const columns = languages.map((lang) => header.indexOf(lang));
    const missing = languages.filter((_, i) => columns[i] < 0);
    if (missing.length) {
      console.error(`${tableFile}: header lacks the column(s) ${missing.join(', ')}`);
      process.exit(1);
    }
    rows = lines.slice(1).map((l) => {
      const cells = l.split('\t');
      return columns.map((c) => (cells[c] ?? '').trim());
    });
  }
}

const body = rows.map((r) => `    {${r.map(cppString).join(', ')}},`).join('\n');
const out = `// Generated from the glossary table at build time; edit the table, not this file.
#include "translate/glossary.hpp"

namespace zelvo::translate {
namespace {
constexpr GlossaryEntry kEntries[] = {
${body}
    {"", "", "", "", "", "", ""},
};
}  // namespace

std::span<const GlossaryEntry> glossary() { return {kEntries, std::size(kEntries) - 1}; }

}  // namespace zelvo::translate
`;
if (!existsSync(outFile) || readFileSync(outFile, 'utf8') !== out) writeFileSync(outFile, out);
