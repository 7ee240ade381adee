import { afterEach, describe, expect, it, vi } from 'vitest';
import { isChunkLoadError, reloadOnce } from './chunkRecovery';

describe('isChunkLoadError', () => {
  it.each([
    [new TypeError('Failed to fetch dynamically imported module: http://x/assets/Profile-1.js'), true],
    [new TypeError('Importing a module script failed.'), true],
    [Object.assign(new Error('boom'), { name: 'ChunkLoadError' }), true],
    [new Error('Loading chunk Profile failed.'), true],
    [new Error('error loading dynamically imported module'), true],
    [new Error('Cannot read properties of undefined'), false],
    [null, false],
  ])('%s → %s', (error, expected) => {
    expect(isChunkLoadError(error)).toBe(expected);
  });
});

describe('reloadOnce', () => {
  afterEach(() => sessionStorage.clear());

  it('reloads at most once per 15 s', () => {
    const reload = vi.fn();
    expect(reloadOnce('k', reload, 100_000)).toBe(true);
    expect(reloadOnce('k', reload, 114_999)).toBe(false);
    expect(reloadOnce('k', reload, 115_000)).toBe(true);
    expect(reload).toHaveBeenCalledTimes(2);
  });

  it('ignores a corrupt timestamp', () => {
    sessionStorage.setItem('k', 'garbage');
    const reload = vi.fn();
    expect(reloadOnce('k', reload, 5)).toBe(true);
  });
});

describe('reloadOnce across both guards', () => {
  afterEach(() => sessionStorage.clear());
  it('a failed preload and a failed import of the same script reload once', () => {
    const reload = vi.fn();
    expect(reloadOnce('zelvo_chunk_reload_at', reload, 50_000)).toBe(true);
    expect(reloadOnce('zelvo_guardian_chunk_reload_at', reload, 51_000)).toBe(false);
    expect(reload).toHaveBeenCalledTimes(1);
  });
});
