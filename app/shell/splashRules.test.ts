import { afterEach, describe, expect, it, vi } from 'vitest';
import { scheduleSplashEnd, shouldShowSplash } from './splashRules';

describe('scheduleSplashEnd', () => {
  afterEach(() => vi.useRealTimers());

  async function endTime(fontsReadyAt: number | null): Promise<number> {
    vi.useFakeTimers();
    const start = Date.now();
    let endedAt = -1;
    const fonts = new Promise<void>((resolve) => {
      if (fontsReadyAt !== null) setTimeout(resolve, fontsReadyAt);
    });
    scheduleSplashEnd(fonts, () => { endedAt = Date.now() - start; }, () => Date.now());
    await vi.advanceTimersByTimeAsync(2500);
    return endedAt;
  }

  it.each([
    [100, 1200],
    [1500, 1500],
    [1799, 1799],
    [2200, 1800],
    [null, 1800],
  ])('fonts ready at %s ms → ends at %s ms', async (fontsAt, expected) => {
    expect(await endTime(fontsAt)).toBe(expected);
  });
});

describe('shouldShowSplash', () => {
  afterEach(() => sessionStorage.clear());
  const url = (p: string) => new URL(p, 'https://zelvo.test');

  it('is skipped for listing, ad and study links', () => {
    for (const p of ['/s/job/1', '/s/school/2', '/?adId=5', '/kanji', '/Vocab/']) expect(shouldShowSplash(url(p))).toBe(false);
    expect(shouldShowSplash(url('/'))).toBe(true);
  });

  it('consumes the developer skip switch once', () => {
    sessionStorage.setItem('zelvo_dev_skip_splash', '1');
    expect(shouldShowSplash(url('/'))).toBe(false);
    expect(shouldShowSplash(url('/'))).toBe(true);
  });

  it('is skipped while a meeting joined in the last six hours may resume', () => {
    sessionStorage.setItem('zelvo_active_meet_session_v1', JSON.stringify({ roomId: 'meet-abcd', savedAt: Date.now() - 60_000 }));
    expect(shouldShowSplash(url('/'))).toBe(false);
    sessionStorage.setItem('zelvo_active_meet_session_v1', JSON.stringify({ roomId: 'meet-abcd', savedAt: Date.now() - 7 * 3600_000 }));
    expect(shouldShowSplash(url('/'))).toBe(true);
  });
});
