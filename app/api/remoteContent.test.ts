import { afterEach, describe, expect, it, vi } from 'vitest';
import { announcementText, isFlagOn, isVoiceEnabled, normalizeRemoteContent, readCachedContent, RemoteContentPoller, type RemoteContent } from './remoteContent';

const content = (flags: Record<string, unknown>) => normalizeRemoteContent({ flags });

describe('flags', () => {
  it.each([
    [{}, 'jobs', true],
    [{ jobs: false }, 'jobs', false],
    [{ jobs: 'false' }, 'jobs', true],
    [{}, 'maintenance', false],
    [{ maintenance: 'true' }, 'maintenance', false],
    [{ maintenance: true }, 'maintenance', true],
  ] as const)('%j → %s is %s', (flags, name, on) => {
    expect(isFlagOn(content(flags), name)).toBe(on);
  });

  it('counts every flag on and maintenance off with no record', () => {
    expect(isFlagOn(null, 'map')).toBe(true);
    expect(isFlagOn(null, 'maintenance')).toBe(false);
  });

  it('needs both aiChat and voiceAI for voice', () => {
    expect(isVoiceEnabled(content({ voiceAI: true, aiChat: false }))).toBe(false);
    expect(isVoiceEnabled(content({}))).toBe(true);
  });
});

describe('announcement text', () => {
  const a = (text: Record<string, string>, enabled = true) => ({ enabled, text, link: null });
  it.each([
    ['ru', a({ ru: 'R', en: 'E' }), 'R'],
    ['vi', a({ ja: 'J', en: 'E' }), 'E'],
    ['vi', a({ ja: 'J' }), 'J'],
    ['vi', a({ uz: 'U' }), 'U'],
    ['en', a({ en: 'E' }, false), ''],
  ])('%s', (lang, ann, expected) => {
    expect(announcementText(ann, lang)).toBe(expected);
  });
});

describe('RemoteContentPoller', () => {
  afterEach(() => {
    sessionStorage.clear();
    vi.useRealTimers();
  });

  function deferred<T>() {
    let resolve!: (v: T) => void;
    let reject!: (e: unknown) => void;
    const promise = new Promise<T>((res, rej) => { resolve = res; reject = rej; });
    return { promise, resolve, reject };
  }

  it('drops the late answer of an older refresh', async () => {
    const answers = [deferred<unknown>(), deferred<unknown>()];
    let call = 0;
    const applied: RemoteContent[] = [];
    const poller = new RemoteContentPoller(() => answers[call++].promise, (c) => applied.push(c));
    const first = poller.refresh(true);
    const second = poller.refresh(true);
    answers[1].resolve({ flags: { jobs: false } });
    answers[0].resolve({ flags: { jobs: true } });
    expect(await second).toBe('applied');
    expect(await first).toBe('stale');
    expect(applied.map((c) => c.flags.jobs)).toEqual([false]);
    expect(readCachedContent()?.flags.jobs).toBe(false);
  });

  it('skips an unforced refresh while one runs, and keeps the last record on failure', async () => {
    const pending = deferred<unknown>();
    const apply = vi.fn();
    const poller = new RemoteContentPoller(() => pending.promise, apply);
    const running = poller.refresh(true);
    expect(await poller.refresh()).toBe('skipped');
    pending.reject(new Error('offline'));
    expect(await running).toBe('failed');
    expect(apply).not.toHaveBeenCalled();
  });

  it('aborts a request after 8 s', async () => {
    vi.useFakeTimers();
    let seen: AbortSignal | undefined;
    const poller = new RemoteContentPoller((signal) => {
      seen = signal;
      return new Promise((_, reject) => signal.addEventListener('abort', () => reject(signal.reason)));
    }, vi.fn());
    const result = poller.refresh(true);
    await vi.advanceTimersByTimeAsync(7999);
    expect(seen?.aborted).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(await result).toBe('failed');
    expect(seen?.aborted).toBe(true);
  });
});
