// Every text that goes into the résumé PDF passes through here. Japanese fonts draw curly quotes, odd
// dashes and rare variant kanji badly or not at all, and invisible characters (zero-width, bidirectional
// overrides, controls) would either show as boxes or reorder what an employer reads.

const SINGLE_QUOTES = /[‘’‚‛′‵`ʹʻʼʽˈ]/g;
const DOUBLE_QUOTES = /[“”„‟″‶]/g;
const HYPHENS = /[‐‑‒–−﹣－]/g;
const NO_BREAK_SPACES = /[\u00a0\u2007\u202f]/g;
const ZERO_WIDTH = /[\u200b-\u200d\u2060\ufeff]/g;
// C0 controls other than tab and line breaks, DEL and C1, and the bidirectional marks and overrides.
const CONTROLS = /[\u0000-\u0008\u000b\u000c\u000e-\u001f\u007f-\u009f\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;

const VARIANT_KANJI: Readonly<Record<string, string>> = {
  '\ufa11': '崎', '髙': '高', '邉': '辺', '邊': '辺', '濵': '浜', '栁': '柳', '桒': '桑', '\ufa10': '塚',
};
const VARIANTS = new RegExp(`[${Object.keys(VARIANT_KANJI).join('')}]`, 'g');

/**
 * The text as the PDF prints it. Line breaks survive only where the box is multi-line (address,
 * motivation, hobbies, requests); elsewhere they and tabs become spaces.
 */
export function cleanPdfText(value: unknown, multiline = false): string {
  if (value === null || value === undefined) return '';
  let text = String(value)
    .replace(SINGLE_QUOTES, "'")
    .replace(DOUBLE_QUOTES, '"')
    .replace(HYPHENS, '-')
    .replace(VARIANTS, (c) => VARIANT_KANJI[c])
    .replace(NO_BREAK_SPACES, ' ')
    .replace(ZERO_WIDTH, '')
    .replace(/\r\n?/g, '\n')
    .replace(CONTROLS, '');
  text = multiline ? text.replace(/\t/g, ' ') : text.replace(/[\n\t]/g, ' ');
  return text;
}
