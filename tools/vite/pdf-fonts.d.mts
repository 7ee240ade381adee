import type { Plugin } from 'vite';

export interface PdfFont {
  package: string;
  source: string;
  file: string;
  dropTables?: string[];
  licence: { source: string; file: string };
}

export const PDF_FONTS: PdfFont[];
export function pdfFonts(options: { cacheDir: string; fonts?: PdfFont[] }): Plugin;
