// The driving-school list: a full load on start and whenever the company's listings change, then
// incremental change loads every minute. Results of a load that a newer load overtook are discarded.
import { useSyncExternalStore } from 'react';
import { fetchSchoolsPage, type SchoolsPageQuery } from './api';
import { idOf, isRecord } from './fields';
import { COMPANY_ADS_UPDATED_EVENT } from './jobFeed';
import { normalizeSchoolListing } from './normalize';
import { isInactiveListing } from './status';
import { PUBLISHED_SCHOOLS_KEY } from './visibleList';
import { localStorageArea } from '../shared/storage';
import type { ListingPage, RawRecord, SchoolListing } from './types';

const PAGE_SIZE = 50;
const MAX_PAGES = 10;
const CHECK_INTERVAL_MS = 60_000;
const VISIBLE_AGAIN_MIN_MS = 30_000;

export interface SchoolListDeps {
  fetchPage?: (query: SchoolsPageQuery) => Promise<ListingPage<RawRecord>>;
  storage?: Storage | null;
  isVisible?: () => boolean;
}

export interface SchoolListState {
  schools: SchoolListing[];
  loaded: boolean;
}

export class SchoolList {
  private state: SchoolListState = { schools: [], loaded: false };
  private listeners = new Set<() => void>();
  private watermark: string | null = null;
  private generation = 0;
  private lastLoad = 0;
  private stopped = false;
  private readonly fetchPage: (query: SchoolsPageQuery) => Promise<ListingPage<RawRecord>>;
  private readonly storage: Storage | null;
  private readonly isVisible: () => boolean;
  private stopTimers: (() => void) | null = null;
  /** Called with the ids the server withdrew, so the root can close an open school or drop own copies. */
  onRemoved: ((ids: Set<string>) => void) | null = null;

  constructor(deps: SchoolListDeps = {}) {
    this.fetchPage = deps.fetchPage ?? fetchSchoolsPage;
    this.storage = deps.storage === undefined ? localStorageArea() : deps.storage;
    this.isVisible = deps.isVisible ?? (() => typeof document === 'undefined' || document.visibilityState !== 'hidden');
  }

  getState = (): SchoolListState => this.state;
  subscribe = (l: () => void): (() => void) => {
    this.listeners.add(l);
    return () => this.listeners.delete(l);
  };
  private set(patch: Partial<SchoolListState>): void {
    this.state = { ...this.state, ...patch };
    for (const l of this.listeners) l();
  }

  private async loadPages(since: string | null): Promise<{ items: RawRecord[]; watermark: string | null }> {
    const items: RawRecord[] = [];
    const seen = new Set<string>();
    let cursor: string | null = null;
    let watermark: string | null = null;
    for (let n = 0; n < MAX_PAGES; n++) {
      const page: ListingPage<RawRecord> = await this.fetchPage({ limit: PAGE_SIZE, cursor, since });
      if (n === 0) watermark = page.serverTime;
      for (const item of page.items) {
        const id = idOf(item.id);
        if (id && !seen.has(id)) {
          seen.add(id);
          items.push(item);
        }
      }
      if (!page.items.length || !page.nextCursor || page.nextCursor === cursor) break;
      cursor = page.nextCursor;
    }
    if (!watermark) {
      for (const item of items) {
        const t = [item.updatedAt, item.publishedAt, item.createdAt].find((v) => typeof v === 'string' && v) as string | undefined;
        if (t && (!watermark || t > watermark)) watermark = t;
      }
    }
    return { items, watermark };
  }

  async fullLoad(): Promise<void> {
    const generation = ++this.generation;
    this.lastLoad = Date.now();
    try {
      const { items, watermark } = await this.loadPages(null);
      if (generation !== this.generation || this.stopped) return;
      this.watermark = watermark ?? this.watermark;
      const schools = items.filter((s) => !isInactiveListing(s)).map((s) => normalizeSchoolListing(s)).filter((s): s is SchoolListing => !!s);
      this.set({ schools, loaded: true });
    } catch {
      /* the list keeps what it had; the next load tries again */
    }
  }

  async incrementalLoad(): Promise<void> {
    if (!this.watermark) return this.fullLoad();
    const generation = ++this.generation;
    this.lastLoad = Date.now();
    try {
      const { items, watermark } = await this.loadPages(this.watermark);
      if (generation !== this.generation || this.stopped) return;
      this.watermark = watermark ?? this.watermark;
      const removed = new Set<string>();
      const updates = new Map<string, SchoolListing>();
      for (const item of items) {
        if (isInactiveListing(item)) removed.add(idOf(item.id));
        else {
          const school = normalizeSchoolListing(item);
          if (school) updates.set(school.id, school);
        }
      }
      if (!removed.size && !updates.size) return;
      const kept = this.state.schools.filter((s) => !removed.has(s.id)).map((s) => (updates.has(s.id) ? { ...s, ...updates.get(s.id)! } : s));
      const known = new Set(kept.map((s) => s.id));
      const added = [...updates.values()].filter((s) => !known.has(s.id));
      this.set({ schools: [...added, ...kept] });
      if (removed.size) {
        this.dropFromPublished(removed);
        this.onRemoved?.(removed);
      }
    } catch {
      /* silent: the next check tries again */
    }
  }

  private dropFromPublished(removed: Set<string>): void {
    try {
      const parsed: unknown = JSON.parse(this.storage?.getItem(PUBLISHED_SCHOOLS_KEY) ?? '[]');
      if (!Array.isArray(parsed)) return;
      const kept = parsed.filter((s) => !(isRecord(s) && removed.has(idOf(s.id))));
      if (kept.length !== parsed.length) this.storage?.setItem(PUBLISHED_SCHOOLS_KEY, JSON.stringify(kept));
    } catch {
      /* unreadable mirror: nothing to drop */
    }
  }

  start(): void {
    void this.fullLoad();
    if (this.stopTimers || typeof window === 'undefined') return;
    const interval = window.setInterval(() => {
      if (this.isVisible()) void this.incrementalLoad();
    }, CHECK_INTERVAL_MS);
    const again = () => {
      if (this.isVisible() && Date.now() - this.lastLoad >= VISIBLE_AGAIN_MIN_MS) void this.incrementalLoad();
    };
    const changed = () => void this.fullLoad();
    window.addEventListener('online', again);
    document.addEventListener('visibilitychange', again);
    window.addEventListener(COMPANY_ADS_UPDATED_EVENT, changed);
    this.stopTimers = () => {
      window.clearInterval(interval);
      window.removeEventListener('online', again);
      document.removeEventListener('visibilitychange', again);
      window.removeEventListener(COMPANY_ADS_UPDATED_EVENT, changed);
    };
  }

  /** Tears the list down: loads still running are discarded. */
  stop(): void {
    this.stopped = true;
    this.generation++;
    this.stopTimers?.();
    this.stopTimers = null;
  }
}

export function useSchoolList(list: SchoolList): SchoolListState {
  return useSyncExternalStore(list.subscribe, list.getState, list.getState);
}
