import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { buildFallbackUnits, findVocabItem, getVocabList, getVocabUnits, loadCoreUnits, loadVocabGlossTable, parseCoreUnits, resetVocabCaches } from './vocabLoader';
import { fallbackUnitSizes } from './fallbackUnits';

const CORE = {
  version: 2, totalWords: 3, totalUnits: 2,
  levels: {
    N5: [[1, 'n5_01', [
      ['v_n5_001', '会う', 'あう', 'verb', 'godan', 1, 'N5', '友だちに会う。', 'ともだちにあう。'],
      ['v_n5_002', '本', 'ほん', '', '', 1, '', '本を読む。', 'ほんをよむ。'],
    ]]],
    N4: [[1, 'n4_01', [['v_n4_001', '本', 'もと', 'noun', '', 0, 'N4', '本を正す。', 'もとをただす。']]]],
  },
};

function answer(body: unknown, status = 200) {
  return new Response(typeof body === 'string' ? body : JSON.stringify(body), { status, headers: { 'content-type': 'application/json' } });
}

let routes: Record<string, () => Response>;
const fetchMock = vi.fn(async (url: string, _init?: RequestInit) => (routes[url] ?? (() => answer({}, 404)))());

beforeEach(() => {
  resetVocabCaches();
  routes = {};
  fetchMock.mockClear();
  vi.stubGlobal('fetch', fetchMock);
});
afterEach(() => vi.unstubAllGlobals());

describe('core vocabulary', () => {
  it('parses rows into items with defaults and first-wins lookups', () => {
    const model = parseCoreUnits(CORE)!;
    const [a, b] = model.unitsByLevel.N5[0].items;
    expect(a).toMatchObject({ id: 'v_n5_001', verbClass: 'godan', pitchDownstep: 1, unitKey: 'n5_01', meaning: { ja: '会う' } });
    expect(b.pos).toBe('noun');
    expect(b.pack).toBe('N5');
    expect('verbClass' in b).toBe(false);
    expect(model.summaries.N5).toEqual({ totalWords: 2, unitCount: 1 });
    expect(model.wordLookup.get('本')!.level).toBe('N5');
    expect(model.readingLookup.get('もと')!.item.id).toBe('v_n4_001');
    expect(parseCoreUnits({ version: 2 })).toBeNull();
  });

  it('forgets a failed load so the next call fetches again, and merges glosses loaded before', async () => {
    routes['/data/kotoba/core_units.json'] = () => answer('oops', 500);
    expect(await loadCoreUnits()).toBeNull();
    routes['/data/kotoba/core_units.json'] = () => answer(CORE);
    routes['/data/kotoba/i18n_vi.json'] = () => answer({ v_n5_001: ['gặp', 'Gặp bạn.'], v_n5_002: ['', 'Đọc sách.'] });
    await loadVocabGlossTable('vie');
    const model = (await loadCoreUnits())!;
    const [a, b] = model.unitsByLevel.N5[0].items;
    expect(a.meaning).toEqual({ ja: '会う', vi: 'gặp' });
    expect(a.exampleMeaning).toEqual({ ja: '友だちに会う。', vi: 'Gặp bạn.' });
    expect(b.meaning.vi).toBeUndefined();
    expect(findVocabItem('あう')!.item.id).toBe('v_n5_001');
  });

  it('shares one request between concurrent gloss loads and normalises the language', async () => {
    routes['/data/kotoba/i18n_tl.json'] = () => answer({});
    await Promise.all([loadVocabGlossTable('fil-PH'), loadVocabGlossTable('Filipino')]);
    expect(fetchMock).toHaveBeenCalledTimes(1);
    expect(fetchMock.mock.calls[0][0]).toBe('/data/kotoba/i18n_tl.json');
  });

  it('gives no units for a level outside N5–N1', async () => {
    expect(await getVocabUnits('N6', 'en')).toEqual([]);
    expect(fetchMock).not.toHaveBeenCalled();
  });
});

// The first test imports the generated pack modules, whose transform alone can take seconds.
describe('fallback units', { timeout: 60_000 }, () => {
  it.each([[0, []], [20, [20]], [35, [35]], [50, [25, 25]], [790, [...Array(31).fill(25), 15]], [510, [...Array(19).fill(25), 35]], [287, [...Array(10).fill(25), 19, 18]]])(
    'sizes %i words as %j', (n, sizes) => {
      expect(fallbackUnitSizes(n)).toEqual(sizes);
    });

  it('builds N4 from the packs when the core file answers 500, with sizes from the unit rule', async () => {
    routes['/data/kotoba/core_units.json'] = () => answer('down', 500);
    const units = await getVocabUnits('N4', 'vi');
    const model = await buildFallbackUnits();
    expect(units).toBe(model.unitsByLevel.N4);
    const total = units.reduce((n, u) => n + u.items.length, 0);
    expect(units.map((u) => u.items.length)).toEqual(fallbackUnitSizes(total));
    expect(units.map((u) => u.unitKey).slice(0, 2)).toEqual(['n4_01', 'n4_02']);
    expect(units.every((u) => u.items.every((i) => i.jlpt === 'N4' && i.unitKey === u.unitKey))).toBe(true);
  });

  it('gives N5 its 32 units and a greeting in unit 1', async () => {
    const n5 = (await buildFallbackUnits()).unitsByLevel.N5;
    expect(n5).toHaveLength(32);
    expect(n5.every((u) => u.items.length === 25)).toBe(true);
    const greeting = n5.flatMap((u) => u.items).find((i) => ['こんにちは', 'はい', 'いいえ', 'これ'].includes(i.word));
    expect(greeting?.unitNumber).toBe(1);
  });

  it('serves career packs from the packs, and ALL deduplicated by word and reading', async () => {
    expect(await getVocabList('driver_logistics', 'en')).toHaveLength(100);
    const all = await getVocabList('ALL', 'en');
    expect(new Set(all.map((i) => i.word + '|' + i.reading)).size).toBe(all.length);
  });
});
