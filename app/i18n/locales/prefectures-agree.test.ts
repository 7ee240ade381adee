import { describe, expect, it } from 'vitest';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import ja from './ja/values';
import uz from './uz/values';
import en from './en/values';
import ru from './ru/values';
import zh from './zh/values';
import vi from './vi/values';
import ne from './ne/values';

// Prefecture names exist twice: as translation values (looked up by the stored capitalised id) and in
// the place tables the engines embed. A reader must see the same name from both.
const tables: Record<string, Record<string, string>> = { ja, uz, en, ru, zh, vi, ne };

function placeRows(): Record<string, string>[] {
  const text = readFileSync(resolve(__dirname, '../../../core/places/data/prefectures.tsv'), 'utf8');
  const [header, ...lines] = text.trim().split('\n');
  const columns = header.split('\t');
  return lines.map((line) => Object.fromEntries(line.split('\t').map((v, i) => [columns[i], v])));
}

describe('prefecture names', () => {
  it('agree between the translation tables and the place tables', () => {
    const mismatches: string[] = [];
    for (const row of placeRows()) {
      for (const [lang, table] of Object.entries(tables)) {
        if (table[row.capId] !== row[lang]) mismatches.push(`${row.capId}/${lang}: ${table[row.capId]} vs ${row[lang]}`);
      }
    }
    expect(mismatches).toEqual([]);
  });
});
