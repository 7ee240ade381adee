import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadTestEngine } from '../../platform/testing/engine';
import { createCloudPush } from './cloudPush';
import { emptyState } from './engineCalls';
import { FakeBackend, fakePage, settle } from './testing/fakes';

beforeAll(loadTestEngine);
beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(new Date(2026, 2, 10, 9).getTime());
});
afterEach(() => vi.useRealTimers());

const withReviews = (n: number) => ({ ...emptyState(Date.now()), stats: { ...emptyState(Date.now()).stats, totalReviews: n } });
const sentReviews = (backend: FakeBackend, i: number) =>
  (JSON.parse(backend.requests.filter((r) => r.method === 'PUT')[i].body!) as { state: { stats: { totalReviews: number } } }).state.stats
    .totalReviews;

describe('cloud push', () => {
  it('waits 2.5 s after the last call and gives every caller of the burst the same result', async () => {
    const backend = new FakeBackend();
    const push = createCloudPush(fakePage(backend).deps);
    const first = push.schedulePush(withReviews(1));
    await vi.advanceTimersByTimeAsync(2_000);
    const second = push.schedulePush(withReviews(2));
    await vi.advanceTimersByTimeAsync(2_000);
    expect(backend.count('PUT')).toBe(0);
    await vi.advanceTimersByTimeAsync(500);
    await settle();
    expect(backend.count('PUT')).toBe(1);
    expect(sentReviews(backend, 0)).toBe(2);
    expect(await first).toBe(true);
    expect(await second).toBe(true);
  });

  it('runs one push at a time and sends the newest state after the running one', async () => {
    const backend = new FakeBackend();
    backend.holdPuts = true;
    const push = createCloudPush(fakePage(backend).deps);
    const first = push.schedulePush(withReviews(1), { immediate: true });
    await settle();
    void push.schedulePush(withReviews(2), { immediate: true });
    const third = push.schedulePush(withReviews(3), { immediate: true });
    await settle();
    expect(backend.count('PUT')).toBe(1);
    backend.holdPuts = false;
    backend.releasePuts();
    await settle();
    expect(await first).toBe(true);
    expect(await third).toBe(true);
    expect(backend.count('PUT')).toBe(2);
    expect(sentReviews(backend, 1)).toBe(3);
    expect(backend.maxInFlight).toBe(1);
  });

  it('sends a waiting push at once with keep-alive when the page is hidden', async () => {
    const backend = new FakeBackend();
    const page = fakePage(backend);
    const push = createCloudPush(page.deps);
    const result = push.schedulePush(withReviews(4));
    page.hide();
    await settle();
    expect(backend.requests).toMatchObject([{ method: 'PUT', keepalive: true }]);
    expect(await result).toBe(true);
    await vi.advanceTimersByTimeAsync(5_000);
    expect(backend.count('PUT')).toBe(1);
  });

  it('a cancelled push is never sent and its callers get false; network errors give false', async () => {
    const backend = new FakeBackend();
    const push = createCloudPush(fakePage(backend).deps);
    const cancelled = push.schedulePush(withReviews(1));
    push.cancelPending();
    await vi.advanceTimersByTimeAsync(5_000);
    expect(await cancelled).toBe(false);
    expect(backend.count('PUT')).toBe(0);
    backend.failAll = true;
    expect(await push.schedulePush(withReviews(1), { immediate: true })).toBe(false);
  });
});
