// The shapes the shell root hands to its layout and screens.
import type { FeedRootFilters } from '../jobs/feedFilterState';
import type { ListingType, StudyTab } from './deepLinks';

export interface StudioRequest {
  open: boolean;
  tab: StudyTab;
  char: string;
  query: string;
}

export interface SelectedSchool {
  id: string;
  /** The listing as the opener had it; the detail reads the current one by its id. */
  record?: Record<string, unknown>;
}

export interface SelectedJob {
  id: string | number;
  title?: string;
}

export interface ListingRequest {
  type: ListingType;
  id: string;
  /** Grows with every request so the same listing can be asked for twice. */
  seq: number;
}

export interface SearchState {
  jobText: string;
  jobSegment: string;
  prefecture: string;
  academyText: string;
  /** Every other filter of the jobs tab, kept here so a tab switch does not reset them. */
  feed: FeedRootFilters;
}
