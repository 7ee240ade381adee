// The listing rules shared with the server, through the engine module: salary amounts, prefecture from
// address text, fallback coordinates, the feed's text filters and search text, the payload validators.
// Lists cross in one call each. Before the module is loaded (or if it failed to load) the single-value
// helpers give neutral answers, so normalization never throws.
import { callEngine, engineReady } from '../platform/engine';
import type { FeedCriteria, PayloadVerdict } from '../platform/engineRecords';
import type { RawRecord } from './types';

export const MAP_DEFAULT = { lat: 35.6812, lng: 139.7671 };

function safe<T>(fallback: T, run: () => T): T {
  if (!engineReady()) return fallback;
  try {
    return run();
  } catch {
    return fallback;
  }
}

/** The yen amount a salary or price text states; 0 when none ("2025年度採用" states none). */
export function parseSalaryAmount(text: unknown, mode: 'feed' | 'price' = 'feed'): number {
  if (typeof text !== 'string' && typeof text !== 'number') return 0;
  return safe(0, () => callEngine('parseSalaryAmount', text, mode));
}

export function monthlySalaryEquivalent(job: RawRecord): number {
  return safe(0, () => callEngine('monthlySalaryEquivalent', job));
}

export function monthlySalaryEquivalents(jobs: RawRecord[]): number[] {
  if (jobs.length === 0) return [];
  return safe(jobs.map(() => 0), () => callEngine('monthlySalaryEquivalents', jobs));
}

/** Capitalised prefecture id named in an address ("横浜市…" -> "Kanagawa"), or "". */
export function prefectureFromText(text: string): string {
  if (!text) return '';
  return safe('', () => callEngine('prefectureFromText', text));
}

export function fallbackCoordinates(prefecture: string, city: string): { lat: number; lng: number } {
  return safe(MAP_DEFAULT, () => callEngine('fallbackCoordinates', prefecture, city));
}

export type { FeedCriteria } from '../platform/engineRecords';

/** The feed's text filters over a whole list; the jobs that pass, in order. */
export function hasFeedCriteria(c: FeedCriteria): boolean {
  const some = (l?: string[]) => !!l && l.some((v) => v && v !== 'all');
  return (
    (!!c.segment && c.segment !== 'all') || (!!c.langLevel && c.langLevel !== 'all') || (c.minSalary ?? 0) > 0 ||
    some(c.licenses) || some(c.benefits) || some(c.categories) || some(c.subcategories) || some(c.employmentTypes) ||
    some(c.durations) || some(c.timeSlots) || some(c.features)
  );
}

// Verdicts of the current criteria per job id + updatedAt: typing in the search box changes only the
// text, so the same jobs are not sent to the engine again on every keystroke.
let verdictCriteria = '';
let verdicts = new Map<string, boolean>();
const VERDICT_LIMIT = 20_000;

export function filterByFeedCriteria<T extends RawRecord>(jobs: T[], criteria: FeedCriteria): T[] {
  // Nothing selected: no crossing into the engine at all.
  if (jobs.length === 0 || !hasFeedCriteria(criteria)) return jobs;
  const criteriaKey = JSON.stringify(criteria);
  if (criteriaKey !== verdictCriteria || verdicts.size > VERDICT_LIMIT) {
    verdictCriteria = criteriaKey;
    verdicts = new Map();
  }
  const keyOf = (job: T) => (job.id != null ? `${String(job.id)}\u0000${String(job.updatedAt ?? job.publishedAt ?? '')}` : '');
  const unknown = jobs.filter((job) => !verdicts.has(keyOf(job)) || !keyOf(job));
  if (unknown.length) {
    const passed = safe<number[] | null>(null, () => callEngine('filterFeedCriteria', unknown, criteria));
    if (!passed) return jobs;
    const ok = new Set(passed);
    unknown.forEach((job, i) => {
      const key = keyOf(job);
      if (key) verdicts.set(key, ok.has(i));
    });
    if (unknown.some((job) => !keyOf(job))) {
      // Records without id cannot be remembered: judge them from this answer only.
      const fresh = new Map(unknown.map((job, i) => [job, ok.has(i)]));
      return jobs.filter((job) => (keyOf(job) ? verdicts.get(keyOf(job)) : fresh.get(job)));
    }
  }
  return jobs.filter((job) => verdicts.get(keyOf(job)));
}

/** Search texts of many jobs in one call (title, company, places in the language and English, description…). */
export function feedSearchHaystacks(jobs: RawRecord[], language: string): string[] {
  if (jobs.length === 0) return [];
  return safe(jobs.map((j) => `${j.title ?? ''} ${j.company ?? ''}`.toLowerCase()), () =>
    callEngine('feedSearchHaystacks', jobs, language),
  );
}

export type { PayloadVerdict, ValidationError } from '../platform/engineRecords';

function newId(prefix: string): string {
  const random = Array.from({ length: 6 }, () => Math.floor(Math.random() * 36).toString(36)).join('');
  return `${prefix}_${Date.now()}_${random}`;
}

export function validateJobPayload(payload: unknown): PayloadVerdict {
  return callEngine('validateJobPayload', payload ?? null, newId('job'), new Date().toISOString());
}

export function validateSchoolPayload(payload: unknown): PayloadVerdict {
  return callEngine('validateSchoolPayload', payload ?? null, newId('school'), new Date().toISOString());
}
