// The vocabulary packs built into the app: N5 travels here; N4, N3–N1 and the career packs load on demand.
import { VOCAB_PACK_N5 } from '../generated/vocabPackN5';
import { CAREER_PACK_IDS } from './careerPacks';
import type { PackRow, VocabItem, VocabPack } from './packTypes';

export const ALL_VOCAB_PACK_IDS: string[] = ['N5', 'N4', 'N3', 'N2', 'N1', ...CAREER_PACK_IDS];
const UI = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'] as const;

const converted = new Map<string, VocabItem[]>();

export function packRowToItem(row: PackRow, index: number, packId: string, pack: VocabPack): VocabItem {
  const meaning: Record<string, string> = {};
  UI.forEach((lang, i) => { meaning[lang] = row[5 + i] as string; });
  const exampleMeaning: Record<string, string> = { ja: row[12] };
  UI.slice(1).forEach((lang, i) => { exampleMeaning[lang] = row[14 + i] as string; });
  const item: VocabItem = {
    id: `${pack.prefix}_${String(index + 1).padStart(3, '0')}`,
    pack: packId, jlpt: pack.jlpt, word: row[0], reading: row[1], pos: row[2], pitchDownstep: row[4],
    meaning, exampleJa: row[12], exampleReading: row[13], exampleMeaning,
  };
  if (row[3]) item.verbClass = row[3];
  return item;
}

function convert(packId: string, pack: VocabPack | undefined): VocabItem[] {
  // A pack missing from its module is not remembered, so a later call can try again.
  if (!pack) return [];
  const items = pack.rows.map((row, i) => packRowToItem(row, i, packId, pack));
  converted.set(packId, items);
  return items;
}

export function getVocabPackData(packId: string): VocabItem[] {
  const cached = converted.get(packId);
  if (cached) return cached;
  return packId === 'N5' ? convert('N5', VOCAB_PACK_N5) : [];
}

export async function loadVocabPackAsync(packId: string): Promise<VocabItem[]> {
  const cached = converted.get(packId);
  if (cached) return cached;
  if (packId === 'N5') return convert('N5', VOCAB_PACK_N5);
  if (packId === 'N4') return convert('N4', (await import('../generated/vocabPacksN4')).VOCAB_PACK_N4);
  if (packId === 'N3' || packId === 'N2' || packId === 'N1') {
    return convert(packId, (await import('../generated/vocabPacksN3toN1')).VOCAB_PACKS_N3_TO_N1[packId]);
  }
  if (CAREER_PACK_IDS.includes(packId)) return convert(packId, (await import('../generated/vocabPacksCareer')).VOCAB_PACKS_CAREER[packId]);
  return [];
}
