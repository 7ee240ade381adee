import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ensureStrokePaths, getKanjiLevel, indexRowToRecord, kanjiGlossLang, resetKanjiCaches } from './kanjiLoader';
import { cachedStrokeChars, rememberStrokePaths, resetStrokeCaches, STROKE_CACHE_LIMIT } from './strokePaths';
import { fetchStudyJson } from '../studyFetch';

const json = (body: unknown, type = 'application/json', status = 200) => new Response(JSON.stringify(body), { status, headers: { 'content-type': type } });
let routes: Record<string, () => Response>;
const fetchMock = vi.fn(async (url: string, _init?: RequestInit) => (routes[url] ?? (() => json({}, 'application/json', 404)))());

beforeEach(() => {
  resetKanjiCaches();
  resetStrokeCaches();
  routes = {};
  fetchMock.mockClear();
  vi.stubGlobal('fetch', fetchMock);
});
afterEach(() => vi.unstubAllGlobals());

describe('fetchStudyJson', () => {
  it.each([
    ['application/json; charset=utf-8', 200, { a: 1 }, { a: 1 }],
    ['text/plain', 200, { a: 1 }, { a: 1 }],
    ['text/html', 200, { a: 1 }, null],
    ['application/json', 404, { a: 1 }, null],
    ['application/json', 200, [1, 2], null],
  ])('with %s and status %i gives the object or null', async (type, status, body, want) => {
    routes['/x.json'] = () => json(body, type, status);
    expect(await fetchStudyJson('/x.json')).toEqual(want);
  });

  it('asks the browser cache first', async () => {
    routes['/x.json'] = () => json({});
    await fetchStudyJson('/x.json');
    expect(fetchMock.mock.calls[0][1]).toEqual({ cache: 'force-cache' });
  });
});

describe('kanji records', () => {
  it('normalises gloss languages: unknown codes read English, an empty one Uzbek', () => {
    expect([kanjiGlossLang('fil-PH'), kanjiGlossLang('xx'), kanjiGlossLang(''), kanjiGlossLang('pt-BR')]).toEqual(['tl', 'en', 'uz', 'pt']);
  });

  it('falls back from the language to English to the kanji meaning, per field', () => {
    const row = ['k_n5_001', '聞', 14, '門,耳', 'ブン,モン', 'き.く', [['聞く', 'きく'], ['新聞', 'しんぶん']]];
    const rec = indexRowToRecord(row, 'N5', 'vi', { 聞: ['nghe', '', 'nghe'] }, { 聞: ['hear', 'An ear at a gate', 'to hear', 'newspaper'] });
    expect(rec.meaning).toEqual({ vi: 'nghe', en: 'hear' });
    expect(rec.mnemonic).toEqual({ vi: 'An ear at a gate', en: 'An ear at a gate' });
    expect(rec.examples[1].meaning).toEqual({ vi: 'newspaper', ja: '新聞（しんぶん）', en: 'newspaper' });
    const bare = indexRowToRecord(['k_n5_002', '一', 1, '', '', '', [['一つ', 'ひとつ']]], 'N5', 'vi', {}, {});
    expect(bare.radicals).toEqual(['一']);
    expect(bare.examples[0].meaning.vi).toBe('一');
    expect(bare.kunyomi).toEqual([]);
  });

  it('takes kanji from the catalogues, with paths, when the index fails', { timeout: 60_000 }, async () => {
    routes['/data/kanji/i18n_en.json'] = () => json({});
    const n5 = await getKanjiLevel('N5', 'en');
    expect(n5).toHaveLength(120);
    expect(n5.every((k) => k.paths && k.paths.length === k.strokes)).toBe(true);
    const all = await getKanjiLevel('ALL', 'en');
    expect(all).toHaveLength(2136);
    expect(all[120].id).toBe('k_n4_0001');
    expect(n5[0].id).toBe('k_n5_001');
  });
});

describe('stroke paths', () => {
  it('draws kana and kanji, shows punctuation, and maps variant forms', { timeout: 60_000 }, async () => {
    routes['/data/kanji/core_index.json'] = () => json({ N5: [['k', '日', 4], ['k', '本', 5], ['k', '語', 14]], N4: [], N3: [], N2: [], N1: [] });
    routes['/data/kanji/kanjivg_kana.json'] = () => json({ で: ['M1', 'M2', 'M3'], す: ['M1', 'M2'] });
    routes['/data/kanji/kanjivg_n5.json'] = () => json({ 日: ['a', 'b', 'c', 'd'], 本: ['a', 'b', 'c', 'd', 'e'] });
    routes['/data/kanji/kanjivg_extra.json'] = () => json({ 𠮟: ['x', 'y', 'z', 'w', 'v'] });
    const entries = await ensureStrokePaths('日本 語です。叱');
    expect(entries.map((e) => e.char).join('')).toBe('日本語です。𠮟');
    expect(entries.filter((e) => e.isDrawable)).toHaveLength(6);
    expect(entries.find((e) => e.char === '。')).toMatchObject({ isAutoComplete: true, isDrawable: false });
    expect(entries.find((e) => e.char === 'で')).toMatchObject({ isKana: true, strokes: 3 });
    expect(entries.find((e) => e.char === '𠮟')!.strokes).toBe(5);
    // 語 is missing from the fetched set: the built-in set supplies it.
    expect(entries.find((e) => e.char === '語')!.paths?.length).toBe(14);
    expect(cachedStrokeChars()).toEqual(expect.arrayContaining(['日', '語', 'で']));
  });

  it('keeps the newest 96 characters, a rewrite counting as new', () => {
    for (let i = 0; i < STROKE_CACHE_LIMIT; i++) rememberStrokePaths(String.fromCodePoint(0x4e00 + i), ['M']);
    rememberStrokePaths('一', ['M']);
    rememberStrokePaths('鬱', ['M']);
    const chars = cachedStrokeChars();
    expect(chars).toHaveLength(96);
    expect(chars).toContain('一');
    expect(chars).not.toContain(String.fromCodePoint(0x4e01));
    expect(chars.at(-1)).toBe('鬱');
  });
});
