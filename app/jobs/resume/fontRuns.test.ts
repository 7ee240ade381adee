// @vitest-environment node
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { PDF_FONTS } from '../../../tools/vite/pdf-fonts.mjs';
import { readFontCoverage } from './fontCoverage';
import { applyFontRuns, splitRuns, type CoveredFont } from './fontRuns';

// The fonts the bundle ships, read from where the build takes them.
const font = (name: string, index: number): CoveredFont => ({ name, coverage: readFontCoverage(readFileSync(PDF_FONTS[index].source)) });
const sawarabi = font('SawarabiGothic', 0);
const lohit = font('LohitDevanagari', 1);
const dejavu = font('DejaVuSans', 2);
const fonts = [sawarabi, lohit, dejavu];

describe('font coverage read from the character map', () => {
  it.each([
    ['履', true], ['現', true], ['ễ', true], ['A', true], ['न', false], ['қ', false], ['ʻ', false], ['😀', false],
  ])('the Japanese face has %s: %s', (ch, expected) => {
    expect(sawarabi.coverage.has(ch.codePointAt(0)!)).toBe(expected);
  });

  it('reads the fallbacks and refuses what is not a font', () => {
    expect(lohit.coverage.has('न'.codePointAt(0)!)).toBe(true);
    expect(dejavu.coverage.has('қ'.codePointAt(0)!)).toBe(true);
    expect(readFontCoverage(new Uint8Array([1, 2, 3])).has(65)).toBe(false);
  });
});

describe('runs by font', () => {
  it.each([
    ['日本語 only', [{ text: '日本語 only', font: 'SawarabiGothic' }]],
    ['म ड्राइभर हुँ। 日本', [{ text: 'म ड्राइभर हुँ। ', font: 'LohitDevanagari' }, { text: '日本', font: 'SawarabiGothic' }]],
    ['Qoʻqon қ', [{ text: 'Qo', font: 'SawarabiGothic' }, { text: 'ʻ', font: 'DejaVuSans' }, { text: 'qon ', font: 'SawarabiGothic' }, { text: 'қ', font: 'DejaVuSans' }]],
    // Decomposed Vietnamese is composed first, so the Japanese face (which has the composed letters) draws it.
    ['Nguye\u0302\u0303n', [{ text: 'Nguyễn', font: 'SawarabiGothic' }]],
    ['a\u{10FFFD}b', [{ text: 'ab', font: 'SawarabiGothic' }]],
  ])('%j', (text, runs) => {
    expect(splitRuns(text, fonts)).toEqual(runs);
  });

  it('rewrites only the texts that need another font, keeping images and layout callbacks', () => {
    const hLineWidth = () => 0.5;
    const doc = { content: [{ text: '志望動機' }, { text: 'नमस्ते' }, { image: 'data:image/png;base64,AA==' }], layout: { hLineWidth } };
    const out = applyFontRuns(doc, fonts);
    expect(out.content[0]).toEqual({ text: '志望動機' });
    expect(out.content[1]).toEqual({ text: [{ text: 'नमस्ते', font: 'LohitDevanagari' }] });
    expect(out.content[2]).toEqual({ image: 'data:image/png;base64,AA==' });
    expect(out.layout.hLineWidth).toBe(hLineWidth);
  });
});
