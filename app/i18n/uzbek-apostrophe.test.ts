import { describe, expect, it } from 'vitest';
import { TEXT_TABLES } from './tables';

// Uzbek Latin writes oʻ, gʻ and the tutuq belgisi with the plain apostrophe everywhere, the same
// character stored option values use; a mix makes search and comparisons miss and looks careless.
describe('Uzbek texts', () => {
  it('use only the plain apostrophe', () => {
    const offenders = Object.entries(TEXT_TABLES.uz).filter(([, text]) => /[ʻʼ‘’`]/.test(text));
    expect(offenders).toEqual([]);
  });
});
