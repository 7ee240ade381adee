import { LANGUAGE_CODES, type LanguageCode } from './languages';

export type TextTable = Record<string, string>;

/*
 * Each language's table is the union of every file in locales/<code>/ (the shell's own texts, the
 * stored option values, and whatever later screens add). All files are imported eagerly: the build
 * splits them into three region scripts that load with the start script, so no language is ever
 * fetched on demand.
 */
const modules = import.meta.glob<Record<string, unknown>>('./locales/*/*.{ts,json}', { eager: true });

function collectTexts(into: TextTable, source: unknown, file: string): void {
  if (!source || typeof source !== 'object') return;
  for (const [key, value] of Object.entries(source as Record<string, unknown>)) {
    if (typeof value !== 'string') continue;
    if (key in into && into[key] !== value) {
      // Two files of one language disagreeing is a content bug; the first file (by name) wins.
      console.warn(`[i18n] ${file} redefines "${key}"`);
      continue;
    }
    into[key] = value;
  }
}

function buildTables(): Record<LanguageCode, TextTable> {
  const tables = Object.fromEntries(LANGUAGE_CODES.map((c) => [c, {} as TextTable])) as Record<LanguageCode, TextTable>;
  for (const file of Object.keys(modules).sort()) {
    const code = /\.\/locales\/([a-z]{2})\//.exec(file)?.[1] as LanguageCode | undefined;
    if (!code || !(code in tables)) continue;
    const mod = modules[file];
    // A file may export its table as default or as named objects; JSON arrives as the default.
    const exported = Object.values(mod).filter((v) => v && typeof v === 'object');
    for (const table of exported) collectTexts(tables[code], table, file);
  }
  return tables;
}

export const TEXT_TABLES: Record<LanguageCode, TextTable> = buildTables();
