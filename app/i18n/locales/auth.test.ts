import { describe, expect, it } from 'vitest';
import ja from './ja/auth';
import uz from './uz/auth';
import en from './en/auth';
import ru from './ru/auth';
import zh from './zh/auth';
import vi from './vi/auth';
import ne from './ne/auth';

const tables: Record<string, Record<string, string>> = { ja, uz, en, ru, zh, vi, ne };

const placeholders = (text: string) => [...text.matchAll(/\{\{(\w+)\}\}/g)].map((m) => m[1]).sort();

describe('sign-in and account texts', () => {
  it('have the same keys and the same placeholders in all seven languages', () => {
    const keys = Object.keys(en).sort();
    for (const [lang, table] of Object.entries(tables)) {
      expect(Object.keys(table).sort(), lang).toEqual(keys);
      for (const key of keys) expect(placeholders(table[key]), `${lang}:${key}`).toEqual(placeholders(en[key as keyof typeof en]));
    }
  });

  it('are written in their own script', () => {
    const script: Record<string, RegExp> = { ja: /[\u3040-\u30ff\u4e00-\u9fff]/, zh: /[\u4e00-\u9fff]/, ru: /[а-яё]/i, ne: /[\u0900-\u097f]/ };
    for (const [lang, pattern] of Object.entries(script)) {
      const foreign = Object.entries(tables[lang]).filter(([, text]) => text.length > 12 && !pattern.test(text));
      expect(foreign, lang).toEqual([]);
    }
    // Uzbek is written in Latin script with the o‘/g‘ letters, never with Cyrillic.
    for (const text of Object.values(uz)) expect(text).not.toMatch(/[а-яё]/i);
  });
});
