// Which applications a page shows and under which pipeline tab: the company's received ones (by owner or,
// without one, by its own listing ids), the driver's own ones; trash and purge sets applied.
import type { Application } from '../types';
import type { InterviewMeta } from './interviewMeta';

export const PIPELINE_TABS = ['all', 'submitted', 'processing', 'accepted', 'rejected'] as const;
export type PipelineTab = (typeof PIPELINE_TABS)[number];

const TAB_OF: Record<string, PipelineTab> = {
  submitted: 'submitted',
  reviewed: 'processing',
  reviewing: 'processing',
  interview: 'processing',
  accepted: 'accepted',
  hired: 'accepted',
  rejected: 'rejected',
};

export function tabOf(status: string): PipelineTab | null {
  return TAB_OF[status] ?? null;
}

export function inTab(app: Application, tab: PipelineTab): boolean {
  return tab === 'all' || tabOf(app.status) === tab;
}

export function tabCounts(apps: readonly Application[]): Record<PipelineTab, number> {
  const counts: Record<PipelineTab, number> = { all: apps.length, submitted: 0, processing: 0, accepted: 0, rejected: 0 };
  for (const app of apps) {
    const tab = tabOf(app.status);
    if (tab) counts[tab] += 1;
  }
  return counts;
}

export const WITHDRAWABLE = new Set(['submitted', 'reviewing', 'reviewed', 'interview']);

export function entryKey(app: Application): string {
  const school = app.isSchool || (!!app.schoolId && !app.jobId);
  return school ? `school:${app.id}` : `job:${app.id}`;
}

const str = (v: unknown) => (typeof v === 'string' || typeof v === 'number' ? String(v) : '');

function ownerIds(app: Application): string[] {
  const target = (app.target ?? {}) as Record<string, unknown>;
  return [app.ownerId, app.agencyUserId, target.ownerId, target.authorId, target.agencyUserId].map(str).filter(Boolean);
}

export interface ListInput {
  role: 'company' | 'agency' | 'driver';
  accountIds: string[];
  ownListingIds: Set<string>;
  jobApplications: readonly Application[];
  schoolApplications: readonly Application[];
  hidden: Set<string>;
  purged: Set<string>;
}

function belongsToCompany(app: Application, accountIds: Set<string>, ownListingIds: Set<string>): boolean {
  const owners = ownerIds(app);
  if (owners.length) return owners.some((id) => accountIds.has(id));
  const listing = str(app.jobId) || str(app.schoolId);
  return !!listing && ownListingIds.has(listing);
}

function appliedTime(app: Application, driver: boolean): number {
  const raw = app.appliedAt || (driver ? app.appliedDate : undefined);
  const t = raw ? new Date(raw).getTime() : NaN;
  return Number.isFinite(t) ? t : 0;
}

/** The visible list and the trash drawer's list. */
export function buildLists(input: ListInput): { visible: Application[]; trashed: Application[] } {
  const accountIds = new Set(input.accountIds.filter(Boolean));
  const driver = input.role === 'driver';
  const seen = new Set<string>();
  const all: Application[] = [];
  const schoolApps = input.schoolApplications.map((app) => {
    const meta = (app.enrollmentMeta ?? {}) as Record<string, unknown>;
    return { ...app, isSchool: true as const, company: app.schoolName || app.company, title: str(meta.courseLabel) || app.title };
  });
  for (const app of [...input.jobApplications, ...schoolApps]) {
    if (app.isSimulatedReferral) continue;
    if (driver ? app.isReferredByMe : !belongsToCompany(app, accountIds, input.ownListingIds)) continue;
    const key = entryKey(app);
    if (seen.has(key) || input.purged.has(key)) continue;
    seen.add(key);
    all.push(app);
  }
  // Each date is read once, not once per comparison: thousands of applications sort in a few milliseconds.
  const keyed = all.map((app) => ({ app, at: appliedTime(app, driver), key: entryKey(app) }));
  keyed.sort((a, b) => b.at - a.at);
  return { visible: keyed.filter((k) => !input.hidden.has(k.key)).map((k) => k.app), trashed: keyed.filter((k) => input.hidden.has(k.key)).map((k) => k.app) };
}

export interface HomeSummary {
  total: number;
  withInterview: number;
  fresh: number;
  next: { appId: string; date: string; time: string } | null;
}

/** The home card: counts of the account's applications and the earliest scheduled interview. */
export function homeSummary(apps: readonly Application[], meta: InterviewMeta): HomeSummary {
  const withSchedule = (app: Application) => {
    const fromMeta = meta[app.id]?.schedule as { date?: string; time?: string } | undefined;
    const schedule = fromMeta?.date ? fromMeta : app.interviewSchedule ?? undefined;
    return { appId: app.id, date: str(schedule?.date), time: str(schedule?.time) };
  };
  const interviews = apps.filter((a) => a.status === 'interview' || meta[a.id]?.schedule).map(withSchedule);
  interviews.sort((a, b) => (a.date ? (b.date ? `${a.date} ${a.time}`.localeCompare(`${b.date} ${b.time}`) : -1) : b.date ? 1 : 0));
  return {
    total: apps.length,
    withInterview: interviews.length,
    fresh: apps.filter((a) => a.status === 'submitted').length,
    next: interviews[0] ?? null,
  };
}
