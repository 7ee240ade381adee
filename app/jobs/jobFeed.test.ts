// The feed store against a scripted backend: pages, the pending pill, tombstones, the device cache and
// recovery after the server was unreachable.
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { JobsPageQuery } from './api';
import { COMPANY_ADS_UPDATED_EVENT, FEED_CACHE_KEY, JobFeed, PUBLISHED_JOBS_KEY } from './jobFeed';
import { loadTestEngine } from '../platform/testing/engine';
import type { ListingPage, RawRecord } from './types';

beforeAll(loadTestEngine);

const job = (id: string, minute: number, extra: RawRecord = {}): RawRecord => ({
  id, title: `job ${id}`, company: 'A運輸', publishedAt: `2026-03-01T09:${String(minute).padStart(2, '0')}:00.000Z`,
  updatedAt: `2026-03-01T09:${String(minute).padStart(2, '0')}:00.000Z`, ...extra,
});
const page = (items: RawRecord[], nextCursor: string | null = null, serverTime = '2026-03-01T10:00:00.000Z'): ListingPage<RawRecord> => ({
  items, nextCursor, serverTime, legacy: false,
});

class MemoryStorage implements Storage {
  private map = new Map<string, string>();
  get length() { return this.map.size; }
  clear() { this.map.clear(); }
  getItem(k: string) { return this.map.get(k) ?? null; }
  key(i: number) { return [...this.map.keys()][i] ?? null; }
  removeItem(k: string) { this.map.delete(k); }
  setItem(k: string, v: string) { this.map.set(k, v); }
}

let storage: MemoryStorage;
beforeEach(() => {
  storage = new MemoryStorage();
});

function feedWith(answer: (q: JobsPageQuery) => ListingPage<RawRecord> | Promise<ListingPage<RawRecord>>) {
  const calls: JobsPageQuery[] = [];
  const feed = new JobFeed({ storage, isVisible: () => true, fetchPage: async (q) => (calls.push(q), answer(q)) });
  return { feed, calls };
}

describe('JobFeed', () => {
  it('puts new jobs straight into an empty feed and into the pending pill once jobs are shown', async () => {
    let server: RawRecord[] = [];
    const { feed, calls } = feedWith((q) => page(q.since ? server : server.slice(0, q.limit)));
    await feed.refresh();
    expect(feed.getState().jobs).toEqual([]);

    server = [job('a', 1)];
    await feed.checkNew();
    expect(feed.getState().jobs.map((j) => j.id)).toEqual(['a']);
    expect(calls.at(-1)).toMatchObject({ since: '2026-03-01T10:00:00.000Z', limit: 50 });

    server = [job('b', 2), job('a', 1, { title: 'edited' })];
    await feed.checkNew();
    expect(feed.getState().jobs.map((j) => [j.id, j.title])).toEqual([['a', 'edited']]);
    expect(feed.getState().pendingCount).toBe(1);

    feed.showPending();
    expect(feed.getState().jobs.map((j) => j.id)).toEqual(['b', 'a']);
    expect(feed.getState().pendingCount).toBe(0);
  });

  it('drops a job the server withdrew, from the feed and from the locally published list', async () => {
    let server: RawRecord[] = [job('a', 1), job('b', 2)];
    const { feed } = feedWith(() => page(server));
    storage.setItem(PUBLISHED_JOBS_KEY, JSON.stringify([{ id: 'a' }, { id: 'local_1' }]));
    const updated = vi.fn();
    window.addEventListener(COMPANY_ADS_UPDATED_EVENT, updated);
    await feed.refresh();

    server = [{ ...job('a', 3), status: 'deleted', isActive: false }];
    await feed.checkNew();
    expect(feed.getState().jobs.map((j) => j.id)).toEqual(['b']);
    expect(JSON.parse(storage.getItem(PUBLISHED_JOBS_KEY)!)).toEqual([{ id: 'local_1' }]);
    expect(updated).toHaveBeenCalledTimes(1);
    window.removeEventListener(COMPANY_ADS_UPDATED_EVENT, updated);
  });

  it('pages with the cursor, loads the rest on demand and never runs two loads at once', async () => {
    const all = Array.from({ length: 45 }, (_, i) => job(`j${i}`, 59 - i));
    const { feed, calls } = feedWith((q) => {
      const start = q.cursor ? Number(q.cursor) : 0;
      const end = start + (q.limit ?? 20);
      return page(all.slice(start, end), end < all.length ? String(end) : null);
    });
    await feed.refresh();
    expect(feed.getState().hasMore).toBe(true);
    const more = feed.loadMore();
    void feed.loadAllRemaining(); // busy: remembered and run when the page load ends
    void feed.refresh(); // busy: ignored
    await more;
    await vi.waitFor(() => expect(feed.getState().jobs).toHaveLength(45));
    expect(feed.getState().hasMore).toBe(false);
    expect(calls.map((c) => [c.limit, c.cursor ?? null])).toEqual([[20, null], [20, '20'], [50, '40']]);
  });

  it('keeps the cached jobs when the server is unreachable and recovers on the next check', async () => {
    storage.setItem(FEED_CACHE_KEY, JSON.stringify([{ id: 'cached', title: 'x' }, { id: 'dev-job-101' }]));
    let up = false;
    const { feed } = feedWith(() => {
      if (!up) throw new TypeError('Failed to fetch');
      return page([job('fresh', 5)]);
    });
    expect(feed.getState().jobs.map((j) => j.id)).toEqual(['cached']);
    await feed.refresh();
    expect(feed.getState()).toMatchObject({ status: 'error' });
    expect(feed.getState().jobs.map((j) => j.id)).toEqual(['cached']);
    up = true;
    await feed.checkNew();
    expect(feed.getState().status).toBe('idle');
    expect(feed.getState().jobs.map((j) => j.id)).toEqual(['fresh']);
  });

  it('caches at most 60 jobs without large inline images', async () => {
    const big = `data:image/png;base64,${'A'.repeat(5000)}`;
    const { feed } = feedWith(() => page(Array.from({ length: 20 }, (_, i) => job(`j${i}`, i, { logo: big }))));
    await feed.refresh();
    const cached = JSON.parse(storage.getItem(FEED_CACHE_KEY)!);
    expect(cached).toHaveLength(20);
    expect(cached[0].logo).toBe('');
  });
});
