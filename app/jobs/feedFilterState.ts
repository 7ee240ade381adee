// The feed's filter record, kept in session storage so filters survive tab switches and the screen
// being rebuilt within one browser session.
import { useEffect, useState } from 'react';
import type { SortOrder } from './feedFilter';

export const FEED_FILTERS_KEY = 'zelvo_driver_feed_filters_v1';

export interface FeedFilters {
  selectedPrefecture: string;
  selectedRadius: number;
  selectedStations: string[];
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
  selectedPrefecture: 'all', selectedRadius: 0, selectedStations: [], selectedCitiesList: [], selectedJobCategories: [],
  selectedSubcategories: [], selectedEmploymentTypes: [], selectedDurations: [], selectedTimeSlots: [], selectedFeatures: [],
  sortBy: 'newest', verifiedOnly: false,
};

const LIST_KEYS = [
  'selectedStations', 'selectedCitiesList', 'selectedJobCategories', 'selectedSubcategories', 'selectedEmploymentTypes',
  'selectedDurations', 'selectedTimeSlots', 'selectedFeatures',
] as const;

function stringList(v: unknown): string[] {
  return Array.isArray(v) ? v.filter((x): x is string => typeof x === 'string') : [];
}

/** The stored record; a different root prefecture discards the stored cities and stations. */
export function readFeedFilters(rootPrefecture?: string): FeedFilters {
  let stored: Record<string, unknown> = {};
  try {
    const parsed: unknown = JSON.parse(sessionStorage.getItem(FEED_FILTERS_KEY) ?? '{}');
    if (parsed && typeof parsed === 'object' && !Array.isArray(parsed)) stored = parsed as Record<string, unknown>;
  } catch {
    stored = {};
  }
  const f: FeedFilters = { ...DEFAULT_FILTERS };
  if (typeof stored.selectedPrefecture === 'string') f.selectedPrefecture = stored.selectedPrefecture;
  if (typeof stored.selectedRadius === 'number' && Number.isFinite(stored.selectedRadius)) f.selectedRadius = stored.selectedRadius;
  for (const key of LIST_KEYS) f[key] = stringList(stored[key]);
  if (stored.sortBy === 'salary_high' || stored.sortBy === 'salary_low') f.sortBy = stored.sortBy;
  f.verifiedOnly = stored.verifiedOnly === true;
  if (rootPrefecture !== undefined && rootPrefecture !== f.selectedPrefecture) {
    f.selectedCitiesList = [];
    f.selectedStations = [];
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
  try {
    if (isDefaultFilters(f)) sessionStorage.removeItem(FEED_FILTERS_KEY);
    else sessionStorage.setItem(FEED_FILTERS_KEY, JSON.stringify(f));
  } catch {
    /* session storage unavailable: filters last until the screen closes */
  }
}

export function useFeedFilters(rootPrefecture?: string) {
  const [filters, setFilters] = useState<FeedFilters>(() => readFeedFilters(rootPrefecture));
  useEffect(() => writeFeedFilters(filters), [filters]);
  return [filters, setFilters] as const;
}
