// Status changes (by the listing's owner), withdrawals (by the applicant) and paid referral rewards: each
// changes the device copy at once and rolls it back when the server refuses.
import { ENDPOINTS } from '../../api/config';
import { reportApiIncident } from '../../api/incidents';
import { notifyCompany, patchApplication } from './api';
import { type ApplicationsStore } from './applicationsStore';
import { isDeviceOnlyListingId } from './ids';
import { upsertLocalApp } from './storage';
import { PHONE_VISIBLE_STATUSES, type Application, type ApplicationStatus, type InterviewSchedule, type ListingKind } from './types';

const NOTIFIED_STATUSES = new Set(['accepted', 'interview', 'reviewed', 'rejected']);

export interface StatusChangeOptions {
  interviewSchedule?: InterviewSchedule | null;
  isSchool?: boolean;
  appType?: ListingKind;
}

function serverIdOf(app: Application): string {
  return app.serverId || app.id;
}

function kindHint(opts: StatusChangeOptions): ListingKind | undefined {
  if (opts.isSchool === true || opts.appType === 'school') return 'school';
  if (opts.isSchool === false || opts.appType === 'job') return 'job';
  return undefined;
}

/** Sets a record in memory and mirrors it to the local-apps key (which keeps only pending records). */
function put(core: ApplicationsStore, kind: ListingKind, next: Application): void {
  core.setList(kind, (list) => list.map((a) => (a.id === next.id ? next : a)));
  upsertLocalApp(core.env.viewer().userId, kind, next);
}

function logFailure(url: string, error: unknown): void {
  const e = error as { status?: number; message?: string };
  reportApiIncident({ url, status: typeof e?.status === 'number' ? e.status : 0, message: e?.message, isUserAction: true });
  console.warn('[applications] change not saved:', e?.message ?? error);
}

export async function changeApplicationStatus(
  core: ApplicationsStore,
  id: string,
  status: ApplicationStatus,
  opts: StatusChangeOptions = {},
): Promise<Application | boolean> {
  const found = core.findById(id, kindHint(opts));
  if (!found) return false;
  const { app: before, kind } = found;
  const schedule = opts.interviewSchedule;
  if (before.status === status && !schedule) return true;
  const generation = core.currentGeneration;
  const optimistic: Application = { ...before, status, updatedAt: new Date(core.env.now()).toISOString() };
  if (schedule) optimistic.interviewSchedule = schedule;
  put(core, kind, optimistic);
  if (isDeviceOnlyListingId(serverIdOf(before))) return true;

  const url = `${ENDPOINTS.APPLICATIONS}/${serverIdOf(before)}`;
  let answer: Application | null;
  try {
    answer = await patchApplication(serverIdOf(before), { status, ...(schedule ? { interviewSchedule: schedule } : {}) });
  } catch (error) {
    if (core.isCurrent(generation)) put(core, kind, before);
    logFailure(url, error);
    return false;
  }
  if (!core.isCurrent(generation)) return answer ?? true;
  const current = core.list(kind).find((a) => a.id === before.id) ?? optimistic;
  const next: Application = { ...current };
  if (answer) {
    next.status = answer.status;
    if (answer.updatedAt) next.updatedAt = answer.updatedAt;
    if (answer.title) next.title = answer.title;
    if (answer.enrollmentMeta) next.enrollmentMeta = answer.enrollmentMeta;
    if (answer.target) next.target = answer.target;
    if (answer.interviewSchedule) next.interviewSchedule = answer.interviewSchedule;
    if (answer.targetPhone) next.targetPhone = answer.targetPhone;
    else if (!PHONE_VISIBLE_STATUSES.has(next.status)) delete next.targetPhone;
  }
  put(core, kind, next);

  const role = core.env.viewer().role;
  if ((role === 'company' || role === 'agency') && NOTIFIED_STATUSES.has(status)) {
    const info = next.applicantInfo ?? {};
    void notifyCompany({
      type: 'application_status_update',
      applicationId: serverIdOf(next),
      status,
      applicantName: (typeof info.fullName === 'string' && info.fullName) || 'Haydovchi',
      companyName: next.company ?? '',
      jobTitle: next.title ?? '',
    });
  }
  return answer ?? true;
}

export async function withdrawApplication(core: ApplicationsStore, app: Application | null | undefined): Promise<boolean> {
  if (!app) return false;
  const found = core.findById(app.id, app.isSchool ? 'school' : 'job');
  if (!found) return false;
  const { app: before, kind } = found;
  const generation = core.currentGeneration;
  put(core, kind, { ...before, status: 'withdrawn', updatedAt: new Date(core.env.now()).toISOString() });
  if (!before.serverId || isDeviceOnlyListingId(serverIdOf(before))) return true;
  try {
    await patchApplication(serverIdOf(before), { status: 'withdrawn' });
    return true;
  } catch (error) {
    if (core.isCurrent(generation)) {
      const current = core.list(kind).find((a) => a.id === before.id);
      if (current) put(core, kind, { ...current, status: before.status || 'submitted', updatedAt: before.updatedAt });
    }
    logFailure(`${ENDPOINTS.APPLICATIONS}/${serverIdOf(before)}`, error);
    return false;
  }
}

export async function markReferralPaid(core: ApplicationsStore, id: string, kind: ListingKind = 'job'): Promise<boolean> {
  const found = core.findById(id, kind) ?? core.findById(id, kind === 'job' ? 'school' : 'job');
  if (!found) return false;
  const { app: before, kind: listKind } = found;
  const generation = core.currentGeneration;
  put(core, listKind, { ...before, shoukaiPaid: true, paid: true });
  if (isDeviceOnlyListingId(serverIdOf(before))) return true;
  try {
    await patchApplication(serverIdOf(before), { shoukaiPaid: true });
    return true;
  } catch (error) {
    if (core.isCurrent(generation)) {
      const current = core.list(listKind).find((a) => a.id === before.id);
      const paid = Boolean(before.shoukaiPaid);
      if (current) put(core, listKind, { ...current, shoukaiPaid: paid, paid });
    }
    logFailure(`${ENDPOINTS.APPLICATIONS}/${serverIdOf(before)}`, error);
    return false;
  }
}
