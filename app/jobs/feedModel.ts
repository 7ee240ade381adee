// Every filter of the jobs tab in one place: each one held by the application root when it passes it
// in (so a tab switch keeps it), else by the screen. The reset and the "is anything filtered" test see
// them all, hidden ones (the segment a home card chose) included.
import { useCallback, useState } from 'react';
import type { AgencyFilter, FeedFilterInput } from './feedFilter';
import { DEFAULT_FILTERS, useFeedFilters, type FeedFilters } from './feedFilterState';
import type { RawRecord } from './types';

type Setter<T> = (v: T) => void;

/** What the root may hold; each value comes with its setter or not at all. */
export interface RootFilterProps {
  searchQuery?: string;
  setSearchQuery?: Setter<string>;
  activeSegment?: string;
  setActiveSegment?: Setter<string>;
  selectedPrefecture?: string;
  setSelectedPrefecture?: Setter<string>;
  filters?: FeedFilters;
  setFilters?: Setter<FeedFilters>;
  selectedLicenses?: string[];
  setSelectedLicenses?: Setter<string[]>;
  selectedLangLevel?: string;
  setSelectedLangLevel?: Setter<string>;
  selectedBenefits?: string[];
  setSelectedBenefits?: Setter<string[]>;
  minSalary?: number;
  setMinSalary?: Setter<number>;
  selectedCity?: string;
  setSelectedCity?: Setter<string>;
  stationQuery?: string;
  setStationQuery?: Setter<string>;
  onlyNearStation?: boolean;
  setOnlyNearStation?: Setter<boolean>;
}

/** A prop with its setter, or local state when the root does not own it (a value alone is a start value). */
function useOwned<T>(value: T | undefined, setter: Setter<T> | undefined, initial: T): [T, Setter<T>] {
  const [local, setLocal] = useState<T>(value ?? initial);
  return value !== undefined && setter ? [value, setter] : [local, setLocal];
}

export interface FeedFilterModel {
  query: string;
  setQuery: Setter<string>;
  segment: string;
  setSegment: Setter<string>;
  /** The chosen prefecture id, or "all". */
  prefecture: string;
  choosePrefecture: Setter<string>;
  filters: FeedFilters;
  patch: (p: Partial<FeedFilters>) => void;
  toggle: (key: ListKey, id: string) => void;
  licenses: string[];
  setLicenses: Setter<string[]>;
  langLevel: string;
  setLangLevel: Setter<string>;
  benefits: string[];
  setBenefits: Setter<string[]>;
  minSalary: number;
  setMinSalary: Setter<number>;
  /** The root's single city (links may set one) plus the cities picked in the tree. */
  cities: string[];
  removeCity: Setter<string>;
  stationQuery: string;
  setStationQuery: Setter<string>;
  nearStation: boolean;
  setNearStation: Setter<boolean>;
  agencyFilter: AgencyFilter;
  setAgencyFilter: Setter<AgencyFilter>;
  /** Anything narrows the list (the sort does not). */
  active: boolean;
  reset: () => void;
}

export type ListKey = {
  [K in keyof FeedFilters]: FeedFilters[K] extends string[] ? K : never;
}[keyof FeedFilters];

export const toggled = (list: string[], id: string) => (list.includes(id) ? list.filter((x) => x !== id) : [...list, id]);

export function useFeedFilterModel(props: RootFilterProps): FeedFilterModel {
  const [query, setQuery] = useOwned(props.searchQuery, props.setSearchQuery, '');
  const [segment, setSegment] = useOwned(props.activeSegment, props.setActiveSegment, 'all');
  const [rootPrefecture, setRootPrefecture] = useOwned(props.selectedPrefecture, props.setSelectedPrefecture, 'all');
  const [licenses, setLicenses] = useOwned(props.selectedLicenses, props.setSelectedLicenses, [] as string[]);
  const [langLevel, setLangLevel] = useOwned(props.selectedLangLevel, props.setSelectedLangLevel, 'all');
  const [benefits, setBenefits] = useOwned(props.selectedBenefits, props.setSelectedBenefits, [] as string[]);
  const [minSalary, setMinSalary] = useOwned(props.minSalary, props.setMinSalary, 0);
  const [city, setCity] = useOwned(props.selectedCity, props.setSelectedCity, 'all');
  const [stationQuery, setStationQuery] = useOwned(props.stationQuery, props.setStationQuery, '');
  const [nearStation, setNearStation] = useOwned(props.onlyNearStation, props.setOnlyNearStation, false);
  const owned = props.filters && props.setFilters ? { filters: props.filters, setFilters: props.setFilters } : undefined;
  const [filters, setFilters] = useFeedFilters(props.selectedPrefecture, owned);
  const [agencyFilter, setAgencyFilter] = useState<AgencyFilter>('all');

  const patch = useCallback((p: Partial<FeedFilters>) => setFilters((f) => ({ ...f, ...p })), [setFilters]);
  const toggle = useCallback(
    (key: ListKey, id: string) => setFilters((f) => ({ ...f, [key]: toggled(f[key], id) })),
    [setFilters],
  );
  const prefecture = rootPrefecture !== 'all' ? rootPrefecture : filters.selectedPrefecture;
  const cities = [...(city && city !== 'all' ? [city] : []), ...filters.selectedCitiesList];

  // Cities, lines and stations belong to a prefecture: a new prefecture starts them afresh.
  const choosePrefecture = (p: string) => {
    setRootPrefecture(p);
    setCity('all');
    patch({ selectedPrefecture: p, selectedCitiesList: [], selectedStations: [], selectedLines: [] });
  };
  const removeCity = (value: string) => {
    if (value === city) setCity('all');
    setFilters((f) => ({ ...f, selectedCitiesList: f.selectedCitiesList.filter((c) => c !== value) }));
  };

  const lists = [
    licenses, benefits, cities, filters.selectedStations, filters.selectedLines, filters.selectedJobCategories,
    filters.selectedSubcategories, filters.selectedEmploymentTypes, filters.selectedDurations, filters.selectedTimeSlots,
    filters.selectedFeatures,
  ];
  const active =
    !!query.trim() || segment !== 'all' || prefecture !== 'all' || langLevel !== 'all' || minSalary > 0 || !!stationQuery.trim() ||
    nearStation || filters.selectedRadius > 0 || filters.verifiedOnly || agencyFilter !== 'all' || lists.some((l) => l.length > 0);

  const reset = () => {
    setFilters(DEFAULT_FILTERS);
    setQuery('');
    setSegment('all');
    setRootPrefecture('all');
    setLicenses([]);
    setLangLevel('all');
    setBenefits([]);
    setMinSalary(0);
    setCity('all');
    setStationQuery('');
    setNearStation(false);
    setAgencyFilter('all');
  };

  return {
    query, setQuery, segment, setSegment, prefecture, choosePrefecture, filters, patch, toggle, licenses, setLicenses, langLevel,
    setLangLevel, benefits, setBenefits, minSalary, setMinSalary, cities, removeCity, stationQuery, setStationQuery, nearStation,
    setNearStation, agencyFilter, setAgencyFilter, active, reset,
  };
}

/** The predicate's input for the model: the list, the new-jobs pill and the map all use the same one. */
export function feedFilterInput(
  m: FeedFilterModel,
  ctx: { language: string; role: string; profile: RawRecord | null; position: { lat: number; lng: number } | null },
): FeedFilterInput {
  const f = m.filters;
  return {
    query: m.query, language: ctx.language, verifiedOnly: f.verifiedOnly, role: ctx.role, profile: ctx.profile,
    agencyFilter: m.agencyFilter, sortBy: f.sortBy,
    criteria: {
      segment: m.segment, licenses: m.licenses, langLevel: m.langLevel, benefits: m.benefits, minSalary: m.minSalary,
      categories: f.selectedJobCategories, subcategories: f.selectedSubcategories, employmentTypes: f.selectedEmploymentTypes,
      durations: f.selectedDurations, timeSlots: f.selectedTimeSlots, features: f.selectedFeatures,
    },
    location: {
      selectedPrefecture: m.prefecture, selectedCities: m.cities, selectedStations: f.selectedStations, selectedLines: f.selectedLines,
      stationQuery: m.stationQuery, onlyNearStation: m.nearStation,
      userCoords: f.selectedRadius > 0 ? ctx.position : null, maxRadiusKm: f.selectedRadius,
    },
  };
}
