import { describe, expect, it } from 'vitest';
import { createBookmarks } from './bookmark';
import { createInk } from './ink';
import { inkKey } from './keys';
import { MapStorage } from './testing/fakes';

describe('bookmark', () => {
  it('is normalised and kept per user', () => {
    const storage = new MapStorage();
    let user: string | null = null;
    const bookmarks = createBookmarks(storage, () => 1234, () => user);
    expect(bookmarks.getStudyBookmark()).toBeNull();
    expect(bookmarks.saveStudyBookmark({ mode: 'sideways' as never, pageIdx: -3.5, charOrWord: '  日 ' })).toEqual({
      mode: 'kanji',
      packId: 'N5',
      pageIdx: 0,
      charOrWord: '日',
      updatedAt: 1234,
    });
    user = 'u1';
    expect(bookmarks.getStudyBookmark()).toBeNull();
    bookmarks.saveStudyBookmark({ mode: 'vocab', packId: 'N3', pageIdx: 7.9 });
    expect(bookmarks.getStudyBookmark()).toMatchObject({ mode: 'vocab', packId: 'N3', pageIdx: 7 });
  });
});

describe('ink', () => {
  it('thins long strokes to 64 points, keeps the last 24 strokes and drops empty ones', () => {
    const storage = new MapStorage();
    const ink = createInk(storage, () => 1, () => null);
    const long = Array.from({ length: 200 }, (_, i) => ({ x: i / 199, y: 0.5 }));
    ink.saveInkStrokes('k', [long, [{ x: Number.NaN, y: 1 }]]);
    const saved = JSON.parse(storage.get(inkKey(null))!).k.s as number[][];
    expect(saved).toHaveLength(1);
    expect(saved[0]).toHaveLength(128);
    expect(saved[0].slice(0, 2)).toEqual([0, 128]);
    expect(saved[0].slice(-2)).toEqual([255, 128]);
    const back = ink.getInkStrokes('k');
    expect(back[0][63]).toEqual({ x: 1, y: 128 / 255 });

    const many = Array.from({ length: 30 }, (_, i) => [{ x: i / 100, y: 0 }]);
    ink.saveInkStrokes('k', many);
    expect(ink.getInkStrokes('k')).toHaveLength(24);
    expect(ink.getInkStrokes('k')[0][0].x).toBeCloseTo(6 / 100, 2);
    ink.saveInkStrokes('k', []);
    expect(ink.getInkStrokes('k')).toEqual([]);
  });

  it('keeps at most 60 entries, dropping the oldest', () => {
    const storage = new MapStorage();
    let t = 0;
    const ink = createInk(storage, () => ++t, () => 'u1');
    for (let i = 0; i < 61; i += 1) ink.saveInkStrokes(`k${i}`, [[{ x: 0.1, y: 0.2 }]]);
    const entries = JSON.parse(storage.get(inkKey('u1'))!);
    expect(Object.keys(entries)).toHaveLength(60);
    expect(entries.k0).toBeUndefined();
    expect(entries.k60).toBeDefined();
  });
});
