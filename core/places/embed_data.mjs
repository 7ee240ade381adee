// Turns the place data files (data/*.tsv) into one C++ source of constant tables, so the engines
// never read or parse files at start-up (the WebAssembly module has no file system anyway).
// Usage: node embed_data.mjs <data dir> <output .cpp>
import { readFileSync, writeFileSync, existsSync, readdirSync } from 'node:fs';
import { join, basename } from 'node:path';
import { cppString } from '../embed/cpp_string.mjs';

const [dataDir, outFile] = process.argv.slice(2);
if (!dataDir || !outFile) {
  console.error('usage: node embed_data.mjs <data dir> <output .cpp>');
  process.exit(2);
}

const files = existsSync(dataDir) ? readdirSync(dataDir).filter((f) => f.endsWith('.tsv')).sort() : [];
let body = '';
const entries = [];
for (const file of files) {
  const name = basename(file, '.tsv');
  const lines = readFileSync(join(dataDir, file), 'utf8').split('\n')
    .map((l) => l.replace(/\r$/, ''))
    .filter((l) => l.trim() !== '' && !l.startsWith('#'));
  if (lines.length === 0) continue;
  const header = lines[0].split('\t');
  const rows = lines.slice(1).map((l) => {
    const cells = l.split('\t');
    while (cells.length < header.length) cells.push('');
    return cells.slice(0, header.length);
  });
  const id = name.replace(/[^A-Za-z0-9]/g, '_');
  body += `constexpr std::string_view k_${id}_columns[] = {${header.map(cppString).join(', ')}};\n`;
  body += `constexpr std::string_view k_${id}_cells[] = {\n`;
  for (const r of rows) body += '    ' + r.map(cppString).join(', ') + ',\n';
  if (rows.length === 0) body += '    ""\n';
  body += '};\n';
  entries.push(`    {${cppString(name)}, k_${id}_columns, ${header.length}, k_${id}_cells, ${rows.length}},`);
}

const out = `// Generated from the place data files at build time; edit the data files, not this file.
#include "places/data_tables.hpp"

namespace zelvo::places::data {
namespace {
${body}
constexpr Table kTables[] = {
${entries.join('\n')}
    {"", nullptr, 0, nullptr, 0},
};
}  // namespace

const Table* findTable(std::string_view name) {
  for (const Table& t : kTables)
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace zelvo::places::data
`;
if (!existsSync(outFile) || readFileSync(outFile, 'utf8') !== out) writeFileSync(outFile, out);
