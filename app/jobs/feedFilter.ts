// The feed predicate over the whole visible list: block list, verified-only, agency chips, search text,
// location and the text filters, then the chosen order. Search texts are cached per id, updatedAt and
// language, so a keystroke re-filters thousands of jobs without rebuilding them.
import { filterByLocation } from './places';
import type { LocationMatchOptions } from './places';
import { feedSearchHaystacks, filterByFeedCriteria, monthlySalaryEquivalents, type FeedCriteria } from './engineRules';
import { isBlocked } from './blockList';
import { compareNewest } from './merge';
import { isOwnListing, isVerifiedListing } from './status';
import { idOf } from './fields';
import type { JobListing, RawRecord } from './types';

export type SortOrder = 'newest' | 'salary_high' | 'salary_low';
export type AgencyFilter = 'all' | 'pitch_welcome' | 'own_mandates';

export interface FeedFilterInput {
  query: string;
  language: string;
  verifiedOnly: boolean;
  role: string;
  profile: RawRecord | null;
  agencyFilter: AgencyFilter;
  criteria: FeedCriteria;
  location: LocationMatchOptions;
  sortBy: SortOrder;
}

const HAYSTACK_LIMIT = 10_000;
const haystacks = new Map<string, string>();

function haystackKey(job: JobListing, language: string): string {
  return `${job.id}\u0000${job.updatedAt ?? job.publishedAt ?? ''}\u0000${language}`;
}

/** Search texts of the jobs, built in one engine call for the ones not cached yet. */
export function searchTextsOf(jobs: JobListing[], language: string): string[] {
  const missing: JobListing[] = [];
  for (const job of jobs) if (!haystacks.has(haystackKey(job, language))) missing.push(job);
  if (missing.length) {
    if (haystacks.size + missing.length > HAYSTACK_LIMIT) haystacks.clear();
    const built = feedSearchHaystacks(missing, language);
    missing.forEach((job, i) => haystacks.set(haystackKey(job, language), built[i] ?? ''));
  }
  return jobs.map((job) => haystacks.get(haystackKey(job, language)) ?? '');
}

let warmGeneration = 0;

/**
 * Builds the search texts of the jobs in small batches while the page is idle, so the first keystroke
 * does not wait for thousands of them. A newer call (new list or language) replaces an older one.
 */
export function warmSearchTexts(jobs: JobListing[], language: string, batch = 150): void {
  const generation = ++warmGeneration;
  let next = 0;
  const idle: (fn: () => void) => void =
    typeof requestIdleCallback === 'function' ? (fn) => requestIdleCallback(fn, { timeout: 500 }) : (fn) => setTimeout(fn, 16);
  const step = () => {
    if (generation !== warmGeneration || next >= jobs.length) return;
    searchTextsOf(jobs.slice(next, next + batch), language);
    next += batch;
    idle(step);
  };
  idle(step);
}

const normalizeSearch = (s: string) => s.normalize('NFKC').replace(/[ヶヵ]/gu, 'ケ').toLowerCase().trim();

export function searchTokens(query: string): string[] {
  return normalizeSearch(query).split(/[\s,、・/／]+/u).filter(Boolean);
}

function agencyPasses(job: JobListing, filter: AgencyFilter, role: string, profile: RawRecord | null): boolean {
  if (role !== 'agency' || filter === 'all') return true;
  if (filter === 'pitch_welcome') return job.acceptsAgencyPitches === true;
  const mine = [profile?.accountId, profile?.userId, profile?.id].map(idOf).filter(Boolean);
  return isOwnListing(job, profile) || (!!job.agencyUserId && mine.includes(job.agencyUserId));
}

function hasLocationFilter(o: LocationMatchOptions): boolean {
  return (
    (!!o.selectedPrefecture && o.selectedPrefecture !== 'all') ||
    !!o.selectedCities?.length || !!o.selectedCitiesList?.length || !!o.selectedStations?.length ||
    !!o.selectedLines?.length || !!o.stationQuery?.trim() || !!o.onlyNearStation || (!!o.userCoords && !!o.maxRadiusKm)
  );
}

export function filterFeedJobs(jobs: JobListing[], f: FeedFilterInput): JobListing[] {
  let list = jobs.filter(
    (job) =>
      !isBlocked('job', job.id) &&
      !(job.authorId && isBlocked('company', job.authorId)) &&
      (!f.verifiedOnly || isVerifiedListing(job)) &&
      agencyPasses(job, f.agencyFilter, f.role, f.profile),
  );
  const tokens = searchTokens(f.query);
  if (tokens.length) {
    const texts = searchTextsOf(list, f.language);
    list = list.filter((job, i) => {
      const own = normalizeSearch(`${job.title} ${job.company}`);
      const text = texts[i];
      return tokens.every((t) => text.includes(t) || own.includes(t));
    });
  }
  if (hasLocationFilter(f.location)) {
    try {
      list = filterByLocation(list, f.location);
    } catch (error) {
      // Only when the engine module could not be loaded at all: the list stays unfiltered by place.
      console.warn('[jobs] place filter unavailable', error);
    }
  }
  list = filterByFeedCriteria(list, f.criteria);
  return sortJobs(list, f.sortBy);
}

export function sortJobs(jobs: JobListing[], sortBy: SortOrder): JobListing[] {
  if (sortBy === 'newest') return [...jobs].sort(compareNewest);
  const monthly = monthlySalaryEquivalents(jobs);
  const order = jobs.map((job, i) => ({ job, pay: monthly[i] ?? 0 }));
  order.sort((a, b) => (sortBy === 'salary_high' ? b.pay - a.pay : a.pay - b.pay) || compareNewest(a.job, b.job));
  return order.map((o) => o.job);
}
