// The built-in stroke set: loaded on demand when a kanji is missing from the fetched stroke sets.
import { KANJIVG_CORE_DATA } from '../generated/kanjivgCoreData';

export const KANJIVG_CORE_PATHS: Record<string, string[]> = KANJIVG_CORE_DATA;

export function getAuthenticKanjiPaths(char: string): string[] | null {
  return Object.prototype.hasOwnProperty.call(KANJIVG_CORE_PATHS, char) ? KANJIVG_CORE_PATHS[char] : null;
}
