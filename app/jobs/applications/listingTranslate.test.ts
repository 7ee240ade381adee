import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeBackend, json } from '../../shared/testing/fakes';
import { loadTestEngine } from '../../platform/testing/engine';
import { clearTranslationMemory, translateListing } from './listingTranslateService';

const JOB = { id: 'job_1', title: '大型トラック運転手', salary: '月給25〜30万円 大型トラック', description: '寮完備。未経験歓迎', location: '東京都江東区' };

beforeAll(loadTestEngine);

beforeEach(() => {
  sessionStorage.clear();
  clearTranslationMemory();
});

afterEach(() => vi.unstubAllGlobals());

describe('translateListing', () => {
  it('falls back to the local glossary when the service is unreachable, and asks only once per session', async () => {
    const backend = installFakeBackend({
      'POST /api/ai/translate-listing': () => {
        throw new TypeError('Failed to fetch');
      },
    });
    const first = await translateListing(JOB, 'en-US', 'job');
    expect(first.source).toBe('fallback');
    expect(first.lang).toBe('en');
    expect(first.salary).toContain('¥250,000 – ¥300,000');
    expect(first.salary).not.toMatch(/月給|大型トラック/);
    expect(first.price).toBe(first.salary);
    expect(first.title).not.toContain('大型トラック');
    expect(first.complete).toBe(true);

    expect(await translateListing(JOB, 'en', 'job')).toEqual(first);
    clearTranslationMemory();
    expect(await translateListing(JOB, 'en', 'job')).toEqual(first);
    expect(backend.calls).toHaveLength(1);
    expect(sessionStorage.getItem('zelvo_tr_v1:job:job_1:en')).not.toBeNull();
  });

  it('takes the service answer field by field, completing missing fields locally', async () => {
    const backend = installFakeBackend({
      'POST /api/ai/translate-listing': () => json(200, { translated: { title: 'Heavy truck driver' }, source: 'glossary' }),
    });
    const result = await translateListing(JOB, 'ru', 'job');
    expect(result).toMatchObject({ source: 'api', lang: 'ru', title: 'Heavy truck driver', name: 'Heavy truck driver' });
    expect(result.salary).toContain('¥250,000');
    expect(backend.calls[0].body).toMatchObject({ listingType: 'job', lang: 'ru', targetLang: 'ru', id: 'job_1', salary: JOB.salary, location: JOB.location });
  });

  it('is complete only when no sentence stayed in Japanese, whoever translated it', async () => {
    installFakeBackend({ 'POST /api/ai/translate-listing': () => { throw new TypeError('Failed to fetch'); } });
    const local = await translateListing({ ...JOB, id: 'job_2', description: '寮完備。社長は優しい人です。' }, 'en', 'job');
    expect(local).toMatchObject({ source: 'fallback', complete: false, description: 'Dormitory available. [JA] 社長は優しい人です.' });

    clearTranslationMemory();
    sessionStorage.clear();
    const answers = [
      { complete: false, translated: { title: 'T', salary: 'S', description: 'D', location: 'L' } },
      { complete: true, translated: { title: 'T', salary: 'S', location: 'L' } },
    ];
    installFakeBackend({ 'POST /api/ai/translate-listing': () => json(200, answers.shift()) });
    expect((await translateListing({ ...JOB, id: 'job_3' }, 'en', 'job')).complete).toBe(false);
    // The service left the description out: the local rules fill it, and their gap counts.
    const filled = await translateListing({ ...JOB, id: 'job_4', description: '社長は優しい人です。' }, 'en', 'job');
    expect(filled).toMatchObject({ source: 'api', complete: false, title: 'T', description: '[JA] 社長は優しい人です.' });
  });

  it('returns the original texts for Japanese and unknown languages without a request', async () => {
    const backend = installFakeBackend({});
    for (const lang of ['ja', 'ko', undefined]) {
      expect(await translateListing(JOB, lang, 'job')).toMatchObject({ source: 'original', lang: 'ja', salary: JOB.salary });
    }
    expect(backend.calls).toHaveLength(0);
  });
});
