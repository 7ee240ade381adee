import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadTestEngine } from '../../platform/testing/engine';
import { guestMergedKey, pendingDeleteKey, progressKey } from './keys';
import { createProgressStore } from './store';
import { FakeBackend, MapStorage, fakePage, settle } from './testing/fakes';

const T0 = new Date(2026, 2, 10, 9, 0, 0).getTime();
const DAY = 86_400_000;

beforeAll(loadTestEngine);
beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(T0);
});
afterEach(() => vi.useRealTimers());

function stored(storage: MapStorage, user: string | null) {
  const text = storage.get(progressKey(user));
  return text === null ? null : JSON.parse(text);
}

describe('local state', () => {
  it('coalesces commits into one write after the idle time-out and announces every commit', async () => {
    const page = fakePage();
    const store = createProgressStore(page.deps);
    store.recordReview('kanji', '日', 'good');
    store.recordReview('kanji', '月', 'again');
    expect(page.storage.get(progressKey(null))).toBeNull();
    expect(page.updates).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(150);
    expect(Object.keys(stored(page.storage, null).cards).sort()).toEqual(['kanji:日', 'kanji:月']);
  });

  it('flushes the pending write when the page is hidden', () => {
    const page = fakePage();
    const store = createProgressStore(page.deps);
    store.ensureCard('vocab', 'v_n5_009', 'N5');
    page.hide();
    expect(stored(page.storage, null).cards['vocab:v_n5_009'].state).toBe('new');
  });

  it('a read while a write is pending merges it with what another window stored', () => {
    const page = fakePage();
    const store = createProgressStore(page.deps);
    store.recordReview('kanji', '日', 'good');
    // Another window stored a review of a different card meanwhile.
    const other = createProgressStore(fakePage(new FakeBackend(), new MapStorage()).deps);
    other.recordReview('kanji', '火', 'easy');
    page.storage.set(progressKey(null), JSON.stringify(other.getProgressState()));
    const state = store.getProgressState();
    expect(Object.keys(state.cards).sort()).toEqual(['kanji:日', 'kanji:火']);
    expect(Object.keys(stored(page.storage, null).cards).sort()).toEqual(['kanji:日', 'kanji:火']);
  });

  it('loads a corrupt stored state as a clean one keeping every valid card, without throwing', () => {
    const cases: [string, string[]][] = [
      ['{"cards":{"kanji:日":{"state":"review","stabil', []],
      [
        JSON.stringify({
          cards: {
            'kanji:日': { state: 'review', stability: 'x', reps: '3', lastReviewAt: 1_700_000_000, dueAt: 1_700_000_000 },
            'v:v1': ['N4', 2, 5, 3, 1, 0, 1_700_000_000, 1_700_100_000, 3, 40],
            'kanji:': { state: 'new' },
            'kanji:月': 42,
          },
          notes: [],
          stats: 'none',
        }),
        ['kanji:日', 'vocab:v1'],
      ],
      ['null', []],
      ['[1,2,3]', []],
    ];
    for (const [text, keys] of cases) {
      const page = fakePage();
      page.storage.set(progressKey(null), text);
      const state = createProgressStore(page.deps).getProgressState();
      expect(Object.keys(state.cards).sort()).toEqual(keys);
      expect(state.stats.totalReviews).toBe(0);
    }
    const page = fakePage();
    page.storage.set(progressKey(null), JSON.stringify({ cards: { 'kanji:日': { lastReviewAt: 1_700_000_000 } } }));
    const seconds = createProgressStore(page.deps).getProgressState();
    expect(seconds.cards['kanji:日'].lastReviewAt).toBe(1_700_000_000_000);
  });

  it('a regrade on the same screen replaces the first rating instead of stacking', () => {
    const store = createProgressStore(fakePage().deps);
    const before = store.ensureCard('kanji', '日');
    store.recordReview('kanji', '日', 'again', 'N5', { baseCard: before });
    const { card, state } = store.recordReview('kanji', '日', 'easy', 'N5', { baseCard: before, isRegrade: true });
    expect(state.stats.totalReviews).toBe(1);
    expect(card.reps).toBe(1);
    expect(card.lapses).toBe(0);
    expect(card.dueAt).toBeGreaterThanOrEqual(T0 + 4 * DAY);
  });

  it('keeps the streak by local calendar days', () => {
    const store = createProgressStore(fakePage().deps);
    store.recordReview('kanji', '日', 'good');
    vi.setSystemTime(T0 + DAY);
    expect(store.recordReview('kanji', '月', 'good').state.stats.streakDays).toBe(2);
    vi.setSystemTime(T0 + 3 * DAY);
    expect(store.getProgressState().stats.streakDays).toBe(0);
    expect(store.recordReview('kanji', '火', 'good').state.stats.streakDays).toBe(1);
  });

  it('notes: text time, mastery raised to the test score; sprint score only grows', () => {
    const store = createProgressStore(fakePage().deps);
    const note = store.updateNote('日', { note: 'sun', bestTestScore: 86.6 });
    expect(note).toMatchObject({ note: 'sun', noteUpdatedAt: T0, updatedAt: T0, mastery: 87 });
    store.setBestSprintScore(12.9);
    store.setBestSprintScore(7);
    expect(store.getProgressState().stats.bestSprintScore).toBe(12);
  });
});

describe('users', () => {
  it('merges the guest state into a user once per change of the guest state', () => {
    const backend = new FakeBackend();
    const page = fakePage(backend);
    const store = createProgressStore(page.deps);
    store.recordReview('kanji', '日', 'good');
    store.selectProgressUser('u1');
    expect(Object.keys(store.getProgressState().cards)).toEqual(['kanji:日']);
    const marker = Number(page.storage.get(guestMergedKey('u1')));
    expect(marker).toBeGreaterThan(0);

    // The user drops the card; signing in again does not bring the same guest state back.
    store.commitProgressState({ ...store.getProgressState(), cards: {} });
    store.selectProgressUser(null);
    store.selectProgressUser('u1');
    expect(store.getProgressState().cards).toEqual({});

    // A changed guest state is offered again.
    store.selectProgressUser(null);
    vi.setSystemTime(T0 + 60_000);
    store.recordReview('kanji', '月', 'good');
    store.selectProgressUser('u1');
    expect(Object.keys(store.getProgressState().cards)).toEqual(['kanji:日', 'kanji:月']);
  });

  it('keeps users apart and announces the state on every switch', () => {
    const page = fakePage();
    const store = createProgressStore(page.deps);
    store.selectProgressUser('u1');
    store.recordReview('vocab', 'v1', 'good');
    store.selectProgressUser('u2');
    expect(store.getProgressState().cards).toEqual({});
    const announced = page.updates.length;
    store.selectProgressUser('u2');
    expect(page.updates).toHaveLength(announced);
    store.selectProgressUser('u1');
    expect(Object.keys(store.getProgressState().cards)).toEqual(['vocab:v1']);
  });
});

describe('cloud', () => {
  it('a reset whose delete fails leaves the marker, and the next pull retries the delete instead of pulling', async () => {
    const backend = new FakeBackend();
    const page = fakePage(backend);
    const store = createProgressStore(page.deps);
    store.selectProgressUser('u1');
    store.recordReview('kanji', '日', 'good');
    await vi.advanceTimersByTimeAsync(2_500);
    expect(backend.copy).not.toBeNull();

    backend.failDeletes = true;
    const empty = await store.resetProgress({ syncCloud: true });
    expect(empty.cards).toEqual({});
    expect(page.storage.get(pendingDeleteKey('u1'))).not.toBeNull();

    const gets = backend.count('GET');
    await store.pullProgressFromCloud();
    expect(backend.count('GET')).toBe(gets);
    expect(store.getProgressState().cards).toEqual({});

    backend.failDeletes = false;
    await store.pullProgressFromCloud();
    expect(page.storage.get(pendingDeleteKey('u1'))).toBeNull();
    expect(backend.copy).toBeNull();
  });

  it('pull merges the backend copy; a missing copy or an unreachable backend keeps the local state', async () => {
    const backend = new FakeBackend();
    const store = createProgressStore(fakePage(backend).deps);
    store.selectProgressUser('u1');
    store.recordReview('kanji', '日', 'good');
    expect(Object.keys((await store.pullProgressFromCloud()).cards)).toEqual(['kanji:日']);

    backend.copy = { version: 1, compact: 1, cards: { 'kanji:水': ['N5', 2, 5, 3, 1, 0, 1_700_000_000, 1_700_100_000, 3, 40] } };
    expect(Object.keys((await store.pullProgressFromCloud()).cards).sort()).toEqual(['kanji:日', 'kanji:水']);

    backend.failAll = true;
    expect(Object.keys((await store.pullProgressFromCloud()).cards).sort()).toEqual(['kanji:日', 'kanji:水']);
  });

  it('sends nothing for the guest or without a real session', async () => {
    const backend = new FakeBackend();
    const signedOut = createProgressStore(fakePage(backend, new MapStorage(), () => false).deps);
    signedOut.selectProgressUser('u1');
    signedOut.recordReview('kanji', '日', 'good');
    await signedOut.pullProgressFromCloud();
    await signedOut.resetProgress({ syncCloud: true });
    const guest = createProgressStore(fakePage(backend).deps);
    guest.recordReview('kanji', '日', 'good');
    await guest.pullProgressFromCloud();
    await vi.advanceTimersByTimeAsync(5_000);
    await settle();
    expect(backend.requests).toEqual([]);
  });
});

describe('two devices of one user', () => {
  it('both hold every review of both after syncing, whatever order the pushes arrive in', async () => {
    for (const order of [['a', 'b'], ['b', 'a']]) {
      const backend = new FakeBackend();
      const devices = {
        a: createProgressStore(fakePage(backend).deps),
        b: createProgressStore(fakePage(backend).deps),
      };
      devices.a.selectProgressUser('u1');
      devices.b.selectProgressUser('u1');
      // Offline: each studies its own cards, and both study 日 (b later).
      devices.a.recordReview('kanji', '日', 'again');
      devices.a.recordReview('kanji', '月', 'good');
      vi.advanceTimersByTime(60_000);
      devices.b.recordReview('kanji', '日', 'easy');
      devices.b.recordReview('vocab', 'v1', 'hard');
      for (const name of order) await devices[name as 'a' | 'b'].schedulePush(devices[name as 'a' | 'b'].getProgressState(), { immediate: true });
      for (const name of ['a', 'b'] as const) await devices[name].pullProgressFromCloud();
      for (const name of ['a', 'b'] as const) {
        const state = devices[name].getProgressState();
        expect(Object.keys(state.cards).sort()).toEqual(['kanji:日', 'kanji:月', 'vocab:v1']);
        expect(state.cards['kanji:日'].lapses).toBe(0); // b's later review of 日 wins on both
        expect(state.stats.totalReviews).toBe(2); // the larger count: each device counted its own two
      }
    }
  });
});
