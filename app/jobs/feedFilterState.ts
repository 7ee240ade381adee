// The feed's filter record, kept in session storage so filters survive tab switches and the screen
// being rebuilt within one browser session.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { SortOrder } from './feedFilter';
import { FEED_FILTERS_KEY } from '../session/accountStorageKeys';
import { session } from '../shared/storage';

export { FEED_FILTERS_KEY };

export interface FeedFilters {
  selectedPrefecture: string;
  selectedRadius: number;
  selectedStations: string[];
  /** Train lines picked from the line list (line names as the place tables write them). */
  selectedLines: string[];
  selectedCitiesList: string[];
  selectedJobCategories: string[];
  selectedSubcategories: string[];
  selectedEmploymentTypes: string[];
  selectedDurations: string[];
  selectedTimeSlots: string[];
  selectedFeatures: string[];
  sortBy: SortOrder;
  verifiedOnly: boolean;
}

export const DEFAULT_FILTERS: FeedFilters = {
  selectedPrefecture: 'all', selectedRadius: 0, selectedStations: [], selectedLines: [], selectedCitiesList: [], selectedJobCategories: [],
  selectedSubcategories: [], selectedEmploymentTypes: [], selectedDurations: [], selectedTimeSlots: [], selectedFeatures: [],
  sortBy: 'newest', verifiedOnly: false,
};

const LIST_KEYS = [
  'selectedStations', 'selectedLines', 'selectedCitiesList', 'selectedJobCategories', 'selectedSubcategories', 'selectedEmploymentTypes',
  'selectedDurations', 'selectedTimeSlots', 'selectedFeatures',
] as const;

function stringList(v: unknown): string[] {
  return Array.isArray(v) ? v.filter((x): x is string => typeof x === 'string') : [];
}

/** The stored record; a different root prefecture discards the stored cities and stations. */
export function readFeedFilters(rootPrefecture?: string): FeedFilters {
  let stored: Record<string, unknown> = {};
  const parsed = session.getJson<unknown>(FEED_FILTERS_KEY, {});
  if (parsed && typeof parsed === 'object' && !Array.isArray(parsed)) stored = parsed as Record<string, unknown>;
  const f: FeedFilters = { ...DEFAULT_FILTERS };
  if (typeof stored.selectedPrefecture === 'string') f.selectedPrefecture = stored.selectedPrefecture;
  if (typeof stored.selectedRadius === 'number' && Number.isFinite(stored.selectedRadius)) f.selectedRadius = stored.selectedRadius;
  for (const key of LIST_KEYS) f[key] = stringList(stored[key]);
  if (stored.sortBy === 'salary_high' || stored.sortBy === 'salary_low') f.sortBy = stored.sortBy;
  f.verifiedOnly = stored.verifiedOnly === true;
  if (rootPrefecture !== undefined && rootPrefecture !== f.selectedPrefecture) {
    f.selectedCitiesList = [];
    f.selectedStations = [];
    f.selectedLines = [];
  }
  return f;
}

export function isDefaultFilters(f: FeedFilters): boolean {
  return (
    f.selectedPrefecture === 'all' && f.selectedRadius === 0 && LIST_KEYS.every((k) => f[k].length === 0) &&
    f.sortBy === 'newest' && !f.verifiedOnly
  );
}

export function writeFeedFilters(f: FeedFilters): void {
  // Session storage unavailable: filters last until the screen closes.
  if (isDefaultFilters(f)) session.remove(FEED_FILTERS_KEY);
  else session.setJson(FEED_FILTERS_KEY, f);
}

/**
 * The filters the application root keeps for the jobs tab, so leaving the tab (or the feed being
 * rebuilt) never loses them: the session-stored record plus the filters the root owns outright.
 */
export interface FeedRootFilters {
  filters: FeedFilters;
  licenses: string[];
  langLevel: string;
  benefits: string[];
  minSalary: number;
  city: string;
  stationQuery: string;
  onlyNearStation: boolean;
}

export function emptyFeedRootFilters(): FeedRootFilters {
  return { filters: DEFAULT_FILTERS, licenses: [], langLevel: 'all', benefits: [], minSalary: 0, city: 'all', stationQuery: '', onlyNearStation: false };
}

/** At start-up: the record of this browser session (a reload keeps the place and chip filters). */
export function initialFeedRootFilters(): FeedRootFilters {
  return { ...emptyFeedRootFilters(), filters: readFeedFilters() };
}

type Update<T> = T | ((current: T) => T);

/** The record held by whoever owns it (the root), else by the screen itself; written back to the session. */
export function useFeedFilters(
  rootPrefecture?: string,
  owned?: { filters: FeedFilters; setFilters: (f: FeedFilters) => void },
) {
  const [local, setLocal] = useState<FeedFilters>(() => owned?.filters ?? readFeedFilters(rootPrefecture));
  const filters = owned?.filters ?? local;
  // Several updates in one event (a reset, a toggle after a patch) must build on each other, not on
  // the value of the last render.
  const latest = useRef(filters);
  latest.current = filters;
  const ownedSetter = owned?.setFilters;
  const setFilters = useCallback(
    (update: Update<FeedFilters>) => {
      const next = typeof update === 'function' ? update(latest.current) : update;
      latest.current = next;
      if (ownedSetter) ownedSetter(next);
      else setLocal(next);
    },
    [ownedSetter],
  );
  useEffect(() => writeFeedFilters(filters), [filters]);
  return [filters, setFilters] as const;
}
