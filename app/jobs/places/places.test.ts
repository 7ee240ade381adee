// The app's place functions reach the right engine functions with the right argument shapes.
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { beforeAll, describe, expect, it } from 'vitest';
import { loadEngineFrom } from '../../platform/engine';
import {
  canonicalCityKey,
  cityTree,
  filterByLocation,
  formatCityValue,
  localizeCity,
  localizeMany,
  matchSearchText,
  resolvePrefectureId,
  buildSearchHaystacks,
} from './index';

const buildDir = process.env.ZELVO_BUILD_DIR ?? resolve(__dirname, '../../../build');

beforeAll(async () => {
  await loadEngineFrom(readFileSync(join(buildDir, 'wasm', 'zelvo-core.wasm')));
});

describe('places through the engine', () => {
  it('resolves and localizes single values', () => {
    expect(resolvePrefectureId('東京都 (Tokyo)')).toBe('tokyo');
    expect(resolvePrefectureId({ kanji: '北海道' })).toBe('hokkaido');
    expect(canonicalCityKey('茅ヶ崎市')).toBe(canonicalCityKey('茅ケ崎市'));
    expect(localizeCity('札幌市中央区', 'en')).toBe('Chuo Ward, Sapporo');
    expect(formatCityValue('hokkaido::札幌市中央区', 'en')).toBe('Hokkaido ・ Chuo Ward, Sapporo');
  });

  it('localizes a list in one call and keeps inputs the engine cannot read', () => {
    expect(
      localizeMany([
        { kind: 'city', value: '札幌市中央区', language: 'uz' },
        { kind: 'station', value: '新宿', language: 'en' },
        { kind: 'line', value: 'JR山手線', language: 'en', withOperator: true },
        { kind: 'prefecture', value: 'hyogo', language: 'zh' },
      ]),
    ).toEqual(['Sapporo sh., Chuo tumani', 'Shinjuku Stn.', 'JR Yamanote Line (JR East)', '兵库县']);
  });

  it('filters and searches whole lists', () => {
    const listings = [
      { id: 't1', updatedAt: 'x', prefecture: '東京都', city: '世田谷区' },
      { id: 't2', updatedAt: 'x', prefecture: '東京都', city: '八王子市' },
    ];
    expect(filterByLocation(listings, { selectedCities: ['東京23区'] })).toEqual([listings[0]]);
    // Again, now by reference, and after an edit (new updatedAt) the record is read afresh.
    expect(filterByLocation(listings, { selectedCities: ['東京23区'] })).toEqual([listings[0]]);
    const edited = [{ ...listings[0], updatedAt: 'y', city: '渋谷区' }, listings[1]];
    expect(filterByLocation(edited, { selectedCities: ['渋谷区'] })).toEqual([edited[0]]);
    const [haystack] = buildSearchHaystacks([listings[0]], 'en');
    expect(matchSearchText(haystack, 'setagaya tokyo')).toBe(true);
    expect(matchSearchText(haystack, 'osaka')).toBe(false);
  });

  it('gives picker data', () => {
    const tokyo = cityTree('tokyo');
    expect(tokyo[0].id).toBe('tokyo__tokyo23');
    expect(tokyo[0].wards).toHaveLength(23);
  });
});
