// Which characters a TrueType font can draw, read from its character map (cmap). The résumé falls back to
// another font for exactly the characters its Japanese face lacks, instead of printing empty boxes.

export interface FontCoverage {
  has(codePoint: number): boolean;
}

interface Range {
  start: number;
  end: number;
}

/** The code point ranges of the font's Unicode map (formats 4 and 12); an unreadable font covers nothing. */
export function readFontCoverage(bytes: ArrayBuffer | Uint8Array): FontCoverage {
  const data = bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
  const view = new DataView(data.buffer, data.byteOffset, data.byteLength);
  const ranges: Range[] = [];
  try {
    const numTables = view.getUint16(4);
    let cmap = -1;
    for (let i = 0; i < numTables; i++) {
      const rec = 12 + i * 16;
      if (String.fromCharCode(data[rec], data[rec + 1], data[rec + 2], data[rec + 3]) === 'cmap') cmap = view.getUint32(rec + 8);
    }
    if (cmap < 0) return fromRanges([]);
    const subtables = view.getUint16(cmap + 2);
    let best = -1;
    let bestFormat = 0;
    for (let i = 0; i < subtables; i++) {
      const platform = view.getUint16(cmap + 4 + i * 8);
      const encoding = view.getUint16(cmap + 6 + i * 8);
      const offset = cmap + view.getUint32(cmap + 8 + i * 8);
      const format = view.getUint16(offset);
      const unicode = platform === 0 || (platform === 3 && (encoding === 1 || encoding === 10));
      if (!unicode) continue;
      // Format 12 reaches beyond the basic plane, so it wins over format 4 when a font has both.
      if ((format === 12 && bestFormat !== 12) || (format === 4 && bestFormat === 0)) {
        best = offset;
        bestFormat = format;
      }
    }
    if (bestFormat === 12) {
      const groups = view.getUint32(best + 12);
      for (let g = 0; g < groups; g++) {
        const at = best + 16 + g * 12;
        ranges.push({ start: view.getUint32(at), end: view.getUint32(at + 4) });
      }
    } else if (bestFormat === 4) {
      const segments = view.getUint16(best + 6) / 2;
      const ends = best + 14;
      const starts = ends + segments * 2 + 2;
      const deltas = starts + segments * 2;
      const rangeOffsets = deltas + segments * 2;
      for (let s = 0; s < segments; s++) {
        const end = view.getUint16(ends + s * 2);
        const start = view.getUint16(starts + s * 2);
        if (start === 0xffff) continue;
        const delta = view.getUint16(deltas + s * 2);
        const rangeOffset = view.getUint16(rangeOffsets + s * 2);
        if (rangeOffset === 0) {
          // Every code point of the segment maps to a glyph except the one whose delta lands on glyph 0.
          pushMapped(ranges, start, end, (c) => (c + delta) & 0xffff);
        } else {
          pushMapped(ranges, start, end, (c) => {
            const at = rangeOffsets + s * 2 + rangeOffset + (c - start) * 2;
            const glyph = view.getUint16(at);
            return glyph === 0 ? 0 : (glyph + delta) & 0xffff;
          });
        }
      }
    }
  } catch {
    return fromRanges([]);
  }
  return fromRanges(ranges);
}

function pushMapped(ranges: Range[], start: number, end: number, glyphOf: (c: number) => number): void {
  let runStart = -1;
  for (let c = start; c <= end; c++) {
    const mapped = glyphOf(c) !== 0;
    if (mapped && runStart < 0) runStart = c;
    if (!mapped && runStart >= 0) {
      ranges.push({ start: runStart, end: c - 1 });
      runStart = -1;
    }
  }
  if (runStart >= 0) ranges.push({ start: runStart, end });
}

function fromRanges(ranges: Range[]): FontCoverage {
  const sorted = [...ranges].sort((a, b) => a.start - b.start);
  return {
    has(codePoint: number): boolean {
      let lo = 0;
      let hi = sorted.length - 1;
      while (lo <= hi) {
        const mid = (lo + hi) >> 1;
        if (codePoint < sorted[mid].start) hi = mid - 1;
        else if (codePoint > sorted[mid].end) lo = mid + 1;
        else return true;
      }
      return false;
    },
  };
}
