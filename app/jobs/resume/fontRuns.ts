// Splits the résumé's texts into runs that each name a font able to draw them: the Japanese face for
// everything it has, a fallback for the rest (Devanagari for Nepali, a wide Latin/Cyrillic face for
// Uzbek Cyrillic letters and symbols). A character no font has is left out rather than drawn as a box.
import type { FontCoverage } from './fontCoverage';
import type { PdfNode } from './documentDefinition';

export interface CoveredFont {
  name: string;
  coverage: FontCoverage;
}

export interface TextRun {
  text: string;
  font: string;
}

const MARK = /\p{M}/u;

/** The runs of one text; the first font is the document's own. */
export function splitRuns(text: string, fonts: readonly CoveredFont[]): TextRun[] {
  const runs: TextRun[] = [];
  let current: CoveredFont | null = null;
  for (const ch of text.normalize('NFC')) {
    const cp = ch.codePointAt(0)!;
    let font: CoveredFont | null;
    if (ch === '\n') font = current ?? fonts[0];
    // Marks and spaces stay in the run they belong to, so a syllable is shaped by one font.
    else if (current && (MARK.test(ch) || ch === ' ') && current.coverage.has(cp)) font = current;
    else font = fonts.find((f) => f.coverage.has(cp)) ?? null;
    if (!font) continue;
    if (font !== current || runs.length === 0) {
      runs.push({ text: ch, font: font.name });
      current = font;
    } else {
      runs[runs.length - 1].text += ch;
    }
  }
  return runs;
}

/** The code points of a text the document's own font lacks. */
export function missingFrom(text: string, coverage: FontCoverage): number[] {
  const out: number[] = [];
  for (const ch of text.normalize('NFC')) {
    const cp = ch.codePointAt(0)!;
    if (ch !== '\n' && !coverage.has(cp)) out.push(cp);
  }
  return out;
}

/** Every text of a document definition (to see which fallback fonts it needs). */
export function collectTexts(node: unknown, into: string[] = []): string[] {
  if (Array.isArray(node)) node.forEach((n) => collectTexts(n, into));
  else if (node && typeof node === 'object') {
    for (const [key, value] of Object.entries(node as PdfNode)) {
      if (key === 'text' && typeof value === 'string') into.push(value);
      else if (key !== 'image') collectTexts(value, into);
    }
  }
  return into;
}

/**
 * A copy of the definition whose texts name a font per run wherever the document's font falls short.
 * Texts the document's font draws whole stay as they are.
 */
export function applyFontRuns<T>(node: T, fonts: readonly CoveredFont[]): T {
  if (Array.isArray(node)) return node.map((n) => applyFontRuns(n, fonts)) as T;
  if (!node || typeof node !== 'object') return node;
  const out: PdfNode = {};
  for (const [key, value] of Object.entries(node as PdfNode)) {
    if (key === 'text' && typeof value === 'string') {
      const runs = splitRuns(value, fonts);
      const plain = runs.length === 1 && runs[0].font === fonts[0].name ? runs[0].text : null;
      out.text = plain ?? (runs.length ? runs.map((r) => (r.font === fonts[0].name ? { text: r.text } : { text: r.text, font: r.font })) : '');
    } else if (key === 'image' || typeof value === 'function') {
      out[key] = value;
    } else {
      out[key] = applyFontRuns(value, fonts);
    }
  }
  return out as T;
}
