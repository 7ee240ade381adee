// The region table (関東地方 …) with its prefectures, and the flat region-ordered prefecture list.
import { callEngine } from '../../platform/engine';
import type { RegionEntry } from './types';

let cached: RegionEntry[] | null = null;

export function japanRegions(): RegionEntry[] {
  if (!cached) cached = callEngine('regionList');
  return cached;
}

/** The 47 prefectures in region-table order, each with `ja` = kanji and `en` = `nameEn` = id. */
export function regionPrefectures(): { id: string; ja: string; en: string; nameEn: string; nameUz: string }[] {
  return japanRegions().flatMap((r) => r.prefectures.map((p) => ({ id: p.id, ja: p.kanji, en: p.id, nameEn: p.id, nameUz: p.nameUz })));
}
