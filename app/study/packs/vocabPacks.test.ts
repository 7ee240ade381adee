import { describe, expect, it } from 'vitest';
import { ALL_VOCAB_PACK_IDS, getVocabPackData, loadVocabPackAsync } from './vocabPacks';
import { CAREER_PACKS, careerPackLabel } from './careerPacks';

describe('vocabulary packs', () => {
  it('gives N4 only after it was loaded, then the same array every time', async () => {
    expect(getVocabPackData('N4')).toEqual([]);
    const loaded = await loadVocabPackAsync('N4');
    expect(loaded).toHaveLength(700);
    expect(getVocabPackData('N4')).toBe(loaded);
    expect(await loadVocabPackAsync('N4')).toBe(loaded);
  });

  it('answers unknown and empty ids with an empty list', async () => {
    expect(await loadVocabPackAsync('N6')).toEqual([]);
    expect(await loadVocabPackAsync('')).toEqual([]);
    expect(getVocabPackData('driver_logistics')).toEqual([]);
  });

  it('numbers items from the prefix and keeps verbClass only when the row has one', () => {
    const n5 = getVocabPackData('N5');
    expect(n5).toHaveLength(800);
    expect(n5[0].id).toBe('v_n5_001');
    expect(n5[799].id).toBe('v_n5_800');
    const plain = n5.find((i) => i.pos === 'noun')!;
    expect('verbClass' in plain).toBe(false);
    expect(plain.exampleMeaning.ja).toBe(plain.exampleJa);
    expect(n5.find((i) => i.pos === 'verb')!.verbClass).toMatch(/^(godan|ichidan|suru-verb|irregular)$/);
  });

  it('holds the 13 packs, and career packs of their stated sizes', async () => {
    expect(ALL_VOCAB_PACK_IDS).toHaveLength(13);
    const sizes = await Promise.all(CAREER_PACKS.map(async (p) => [p.id, (await loadVocabPackAsync(p.id)).length]));
    expect(Object.fromEntries(sizes)).toEqual({
      driver_logistics: 100, auto_service: 90, life_visa: 100, medical_emergency: 80,
      construction_genba: 90, factory_food: 90, nursing_kaigo: 90, retail_konbini: 90,
    });
  });
});

describe('careerPackLabel', () => {
  const pack = CAREER_PACKS[0];
  it.each([
    ['ru-RU', 'Водитель и логистика'], ['tl', 'Driver & Logistics'], ['ja', 'トラック運転・物流'], ['uz', 'Haydovchi & Logistika'], ['', 'Driver & Logistics'],
  ])('with the application in %s shows %s', (lang, want) => {
    expect(careerPackLabel(pack, lang)).toBe(want);
  });

  it('falls back to uz, en or ja, then any label', () => {
    expect(careerPackLabel({ id: 'x', label: { uz: 'U', ja: 'J' } }, 'ru')).toBe('U');
    expect(careerPackLabel({ id: 'x', label: { ja: 'J' } }, 'uz')).toBe('J');
    expect(careerPackLabel({ id: 'x', label: { si: 'S' } }, 'uz')).toBe('S');
  });
});
