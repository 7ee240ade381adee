import type { Plugin } from 'vite';
export interface BundledFont {
  sources: { source: string; file: string }[];
  licence: { source: string; file: string };
  package: string;
}
export const KLEE_ONE: BundledFont;
export function bundledFonts(options: { cacheDir: string; fonts?: BundledFont[] }): Plugin;
