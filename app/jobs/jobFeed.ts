// The job feed store: one instance for the application's lifetime. It starts from the device cache,
// loads pages from the backend, checks for new and withdrawn jobs every minute, and holds new jobs in a
// "pending" list while the reader is looking at the feed, so the list never jumps under their finger.
import { useSyncExternalStore } from 'react';
import { fetchJobsPage, type JobsPageQuery } from './api';
import { idOf, isRecord } from './fields';
import { mergeListings } from './merge';
import { normalizeJobListing } from './normalize';
import { isDemoRecord } from './status';
import type { JobListing, ListingPage, RawRecord } from './types';
import { FEED_CACHE_KEY, PUBLISHED_JOBS_KEY } from '../session/accountStorageKeys';
import { localStorageArea } from '../shared/storage';

export { FEED_CACHE_KEY, PUBLISHED_JOBS_KEY };
export const COMPANY_ADS_UPDATED_EVENT = 'zelvo-company-ads-updated';
const CACHE_LIMIT = 60;
const INLINE_IMAGE_LIMIT = 4096;
const PAGE_SIZE = 20;
const FULL_PAGE_SIZE = 50;
const FULL_LOAD_MAX_PAGES = 50;
const CHECK_PAGE_SIZE = 50;
const CHECK_MAX_REQUESTS = 5;
const CHECK_INTERVAL_MS = 60_000;
const VISIBLE_AGAIN_MIN_MS = 30_000;

export type FeedStatus = 'idle' | 'loading' | 'error';

export interface JobFeedState {
  jobs: JobListing[];
  pending: JobListing[];
  pendingCount: number;
  hasMore: boolean;
  status: FeedStatus;
  isOnline: boolean;
}

export interface JobFeedDeps {
  fetchPage?: (query: JobsPageQuery) => Promise<ListingPage<RawRecord>>;
  storage?: Storage | null;
  isVisible?: () => boolean;
}

function defaultStorage(): Storage | null {
  return localStorageArea();
}

function readJsonArray(storage: Storage | null, key: string): unknown[] {
  try {
    const text = storage?.getItem(key);
    const parsed: unknown = text ? JSON.parse(text) : [];
    return Array.isArray(parsed) ? parsed : [];
  } catch {
    return [];
  }
}

function writeJson(storage: Storage | null, key: string, value: unknown): void {
  try {
    storage?.setItem(key, JSON.stringify(value));
  } catch {
    /* quota or private mode: the cache is an optimisation only */
  }
}

function cacheCopy(job: JobListing): JobListing {
  const large = (v: unknown) => typeof v === 'string' && v.startsWith('data:') && v.length > INLINE_IMAGE_LIMIT;
  if (!large(job.logo) && !large(job.image)) return job;
  return { ...job, logo: large(job.logo) ? '' : job.logo, image: large(job.image) ? '' : job.image };
}

function normalizeAll(items: RawRecord[]): JobListing[] {
  const out: JobListing[] = [];
  for (const item of items) {
    if (isDemoRecord(item)) continue;
    const job = normalizeJobListing(item);
    if (job) out.push(job);
  }
  return out;
}

function layOver(list: JobListing[], removed: Set<string>, updates: Map<string, JobListing>): JobListing[] {
  return list.filter((j) => !removed.has(j.id)).map((j) => (updates.has(j.id) ? { ...j, ...updates.get(j.id)! } : j));
}

export class JobFeed {
  private state: JobFeedState;
  private listeners = new Set<() => void>();
  private busy = false;
  private fullLoadRequested = false;
  private cursor: string | null = null;
  private legacy = false;
  private watermark: string | null = null;
  private lastCheck = 0;
  private readonly fetchPage: (query: JobsPageQuery) => Promise<ListingPage<RawRecord>>;
  private readonly storage: Storage | null;
  private readonly isVisible: () => boolean;
  private stopTimers: (() => void) | null = null;

  constructor(deps: JobFeedDeps = {}) {
    this.fetchPage = deps.fetchPage ?? fetchJobsPage;
    this.storage = deps.storage === undefined ? defaultStorage() : deps.storage;
    this.isVisible = deps.isVisible ?? (() => typeof document === 'undefined' || document.visibilityState !== 'hidden');
    const cached = readJsonArray(this.storage, FEED_CACHE_KEY).filter(
      (j): j is JobListing => isRecord(j) && !!idOf(j.id) && !isDemoRecord(j),
    );
    this.state = {
      jobs: cached,
      pending: [],
      pendingCount: 0,
      hasMore: false,
      status: 'idle',
      isOnline: typeof navigator === 'undefined' ? true : navigator.onLine !== false,
    };
  }

  // ---- observation ---------------------------------------------------------------------------------------------

  getState = (): JobFeedState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private set(patch: Partial<JobFeedState>): void {
    const next = { ...this.state, ...patch };
    next.pendingCount = next.pending.length;
    const jobsChanged = next.jobs !== this.state.jobs;
    this.state = next;
    if (jobsChanged) writeJson(this.storage, FEED_CACHE_KEY, next.jobs.slice(0, CACHE_LIMIT).map(cacheCopy));
    for (const l of this.listeners) l();
  }

  // ---- loading -------------------------------------------------------------------------------------------------

  private updateWatermark(page: ListingPage<RawRecord>, fresh: JobListing[]): void {
    if (page.serverTime) {
      this.watermark = page.serverTime;
      return;
    }
    let best = this.watermark;
    for (const job of [...fresh, ...this.state.jobs]) {
      const t = job.updatedAt || job.publishedAt;
      if (t && (!best || t > best)) best = t;
    }
    this.watermark = best;
  }

  async refresh(): Promise<void> {
    if (this.busy) return;
    this.busy = true;
    this.set({ status: 'loading' });
    try {
      const page = await this.fetchPage({ limit: PAGE_SIZE });
      const jobs = normalizeAll(page.items);
      this.legacy = page.legacy;
      this.cursor = page.nextCursor;
      this.updateWatermark(page, jobs);
      this.set({ jobs: mergeListings([], jobs), pending: [], hasMore: !!page.nextCursor, status: 'idle' });
    } catch {
      this.set({ status: 'error' });
    } finally {
      this.busy = false;
    }
    this.runRequestedFullLoad();
  }

  async loadMore(): Promise<void> {
    if (this.busy || !this.cursor) return;
    this.busy = true;
    this.set({ status: 'loading' });
    try {
      const page = await this.fetchPage({ limit: PAGE_SIZE, cursor: this.cursor });
      const jobs = normalizeAll(page.items);
      this.cursor = page.nextCursor && page.nextCursor !== this.cursor ? page.nextCursor : null;
      this.updateWatermark(page, jobs);
      this.set({ jobs: mergeListings(this.state.jobs, jobs), hasMore: !!this.cursor, status: 'idle' });
    } catch {
      this.set({ status: 'error' });
    } finally {
      this.busy = false;
    }
    this.runRequestedFullLoad();
  }

  /** Loads every remaining page (bounded), so filters see the whole list. Also `ensureAllLoaded`. */
  async loadAllRemaining(): Promise<void> {
    if (!this.cursor) return;
    if (this.busy) {
      this.fullLoadRequested = true;
      return;
    }
    this.busy = true;
    this.set({ status: 'loading' });
    try {
      for (let n = 0; n < FULL_LOAD_MAX_PAGES && this.cursor; n++) {
        const used: string = this.cursor;
        const page = await this.fetchPage({ limit: FULL_PAGE_SIZE, cursor: used });
        const jobs = normalizeAll(page.items);
        this.cursor = page.nextCursor && page.nextCursor !== used ? page.nextCursor : null;
        this.updateWatermark(page, jobs);
        this.set({ jobs: mergeListings(this.state.jobs, jobs), hasMore: !!this.cursor });
      }
      this.set({ status: 'idle' });
    } catch {
      this.set({ status: 'error' });
    } finally {
      this.busy = false;
    }
  }

  ensureAllLoaded = (): Promise<void> => this.loadAllRemaining();

  private runRequestedFullLoad(): void {
    if (!this.fullLoadRequested) return;
    this.fullLoadRequested = false;
    void this.loadAllRemaining();
  }

  // ---- new and withdrawn jobs ----------------------------------------------------------------------------------

  async checkNew(): Promise<void> {
    if (!this.state.isOnline || !this.isVisible() || this.busy) return;
    this.lastCheck = Date.now();
    // After a failed load the next check is a full refresh, so the feed recovers when the server returns.
    if (this.state.status === 'error') return this.refresh();
    try {
      const raw: RawRecord[] = [];
      let lastPage: ListingPage<RawRecord> | null = null;
      if (!this.legacy && this.watermark) {
        let cursor: string | null = null;
        for (let n = 0; n < CHECK_MAX_REQUESTS; n++) {
          const page: ListingPage<RawRecord> = await this.fetchPage({ since: this.watermark, limit: CHECK_PAGE_SIZE, cursor });
          raw.push(...page.items);
          lastPage = page;
          if (page.legacy || !page.nextCursor || page.nextCursor === cursor) break;
          cursor = page.nextCursor;
        }
      } else {
        lastPage = await this.fetchPage({ limit: CHECK_PAGE_SIZE });
        raw.push(...lastPage.items);
      }

      const removed = new Set<string>();
      const fresh: JobListing[] = [];
      for (const item of raw) {
        const id = idOf(item.id);
        if (!id) continue;
        const status = typeof item.status === 'string' ? item.status.trim().toLowerCase() : 'active';
        if (item.isActive === false || (status !== '' && status !== 'active')) {
          removed.add(id);
          continue;
        }
        if (isDemoRecord(item)) continue;
        const job = normalizeJobListing(item);
        if (!job) continue;
        if (!job.isActive) removed.add(id);
        else fresh.push(job);
      }
      if (lastPage) this.updateWatermark(lastPage, fresh);

      const known = new Set([...this.state.jobs, ...this.state.pending].map((j) => j.id));
      const updates = new Map<string, JobListing>();
      const added: JobListing[] = [];
      for (const job of fresh) {
        if (known.has(job.id)) updates.set(job.id, job);
        else added.push(job);
      }

      if (removed.size) this.dropFromPublished(removed);

      let jobs = this.state.jobs;
      let pending = this.state.pending;
      if (removed.size || updates.size) {
        jobs = layOver(jobs, removed, updates);
        if (pending.length) pending = layOver(pending, removed, updates);
      }
      if (added.length) {
        if (jobs.length === 0) jobs = mergeListings(jobs, added);
        else pending = mergeListings(pending, added);
      }
      if (jobs !== this.state.jobs || pending !== this.state.pending) this.set({ jobs, pending });
    } catch {
      /* a failed check changes nothing; the next one tries again */
    }
  }

  private dropFromPublished(removed: Set<string>): void {
    const list = readJsonArray(this.storage, PUBLISHED_JOBS_KEY);
    const kept = list.filter((j) => !(isRecord(j) && removed.has(idOf(j.id))));
    if (kept.length === list.length) return;
    writeJson(this.storage, PUBLISHED_JOBS_KEY, kept);
    if (typeof window !== 'undefined') window.dispatchEvent(new Event(COMPANY_ADS_UPDATED_EVENT));
  }

  /** Shows the waiting jobs; the screen brings its list to the top (only it knows what scrolls it). */
  showPending(): void {
    if (this.state.pending.length) this.set({ jobs: mergeListings(this.state.jobs, this.state.pending), pending: [] });
  }

  // ---- life cycle ----------------------------------------------------------------------------------------------

  /** Refreshes at once and starts the minute checks and the online/visibility listeners. */
  start(): void {
    void this.refresh();
    if (this.stopTimers || typeof window === 'undefined') return;
    const interval = window.setInterval(() => {
      if (this.isVisible()) void this.checkNew();
    }, CHECK_INTERVAL_MS);
    const online = () => {
      this.set({ isOnline: true });
      void this.checkNew();
    };
    const offline = () => this.set({ isOnline: false });
    const visible = () => {
      if (this.isVisible() && Date.now() - this.lastCheck >= VISIBLE_AGAIN_MIN_MS) void this.checkNew();
    };
    window.addEventListener('online', online);
    window.addEventListener('offline', offline);
    document.addEventListener('visibilitychange', visible);
    this.stopTimers = () => {
      window.clearInterval(interval);
      window.removeEventListener('online', online);
      window.removeEventListener('offline', offline);
      document.removeEventListener('visibilitychange', visible);
    };
  }

  stop(): void {
    this.stopTimers?.();
    this.stopTimers = null;
  }
}

let shared: JobFeed | null = null;

/** The application's feed (created and started on first use). */
export function getJobFeed(): JobFeed {
  if (!shared) {
    shared = new JobFeed();
    shared.start();
  }
  return shared;
}

export function useJobFeed(feed: JobFeed): JobFeedState {
  return useSyncExternalStore(feed.subscribe, feed.getState, feed.getState);
}
