// Device copies of applications: the per-user store entries with the full lists (stripped of personal
// data), and the small "local apps" lists of records that exist only on this device until the server
// has them. Every access is guarded; unreadable lists read as empty.
import { GUEST_NAME } from '../../shared/guestProfile';
import { readUserDraft, writeUserDraft } from '../../session/drafts';
import { isImpersonating, isEndedImpersonationTab } from '../../session/impersonation';
import { LOCAL_APPLICATIONS_KEY, LOCAL_SCHOOL_APPLICATIONS_KEY } from '../../session/accountStorageKeys';
import { local } from '../../shared/storage';
import { idText, isDemoApplicationTarget, isDevId, isLocalId, isValidRecordId } from './ids';
import { isRecordObject, normalizeStatus, PHONE_VISIBLE_STATUSES, targetKey, type Application, type ListingKind } from './types';

export const LOCAL_APPS_PREFIX = `${LOCAL_APPLICATIONS_KEY}:`;
export const LOCAL_SCHOOL_APPS_PREFIX = `${LOCAL_SCHOOL_APPLICATIONS_KEY}:`;
export const STORE_SECTION = { job: 'applications', school: 'school_applications' } as const;

export const MAX_LOCAL_PENDING = 100;
export const MAX_STORED_APPLICATIONS = 2500;
const MAX_INLINE_IMAGE = 4096;

/** Only real accounts get per-user keys: not guests, not the guest placeholder name. */
export function isStorableUserId(userId: unknown): userId is string {
  const id = idText(userId);
  return id !== '' && id !== 'guest' && id !== 'anon' && id !== GUEST_NAME;
}

export function localAppsKey(userId: string, kind: ListingKind): string {
  return (kind === 'school' ? LOCAL_SCHOOL_APPS_PREFIX : LOCAL_APPS_PREFIX) + userId;
}

function dropLargeDataUrl(value: unknown): unknown {
  return typeof value === 'string' && value.startsWith('data:') && value.length > MAX_INLINE_IMAGE ? '' : value;
}

/** The stored form: no applicant snapshot, and the listing's phone only once the applicant may see it. */
export function stripApplication(app: Application): Application {
  const out: Application = { ...app };
  const phoneVisible = PHONE_VISIBLE_STATUSES.has(app.status);
  delete out.applicantInfo;
  if (!phoneVisible) delete out.targetPhone;
  if (isRecordObject(out.target)) {
    const target = { ...out.target };
    if (!phoneVisible) delete target.phone;
    if ('logo' in target) target.logo = dropLargeDataUrl(target.logo);
    if ('image' in target) target.image = dropLargeDataUrl(target.image);
    out.target = target;
  }
  if ('logo' in out) out.logo = dropLargeDataUrl(out.logo) as string;
  if ('image' in out) out.image = dropLargeDataUrl(out.image);
  return out;
}

function isDemoApplication(app: Record<string, unknown>): boolean {
  return isDevId(app.id) || isDemoApplicationTarget(app.jobId) || isDemoApplicationTarget(app.schoolId);
}

/** A stored list as trusted records: arrays only, valid ids, no fixtures, known statuses, bounded. */
export function sanitizeStoredList(value: unknown): Application[] {
  if (!Array.isArray(value)) return [];
  const out: Application[] = [];
  for (const entry of value) {
    if (out.length >= MAX_STORED_APPLICATIONS) break;
    if (!isRecordObject(entry) || !isValidRecordId(entry.id) || isDemoApplication(entry)) continue;
    out.push({ ...entry, id: String(entry.id), status: normalizeStatus(entry.status) } as Application);
  }
  return out;
}

export function isLocallyPending(app: Application | null | undefined): boolean {
  if (!app || !isValidRecordId(app.id) || isDemoApplication(app) || app.status === 'withdrawn') return false;
  const synced = Boolean(app.serverId) && app.pendingSync !== true;
  if (synced) return false;
  return app.pendingSync === true || (isLocalId(app.id) && !app.serverId);
}

/** Pending records only, newest first, one per id and per target, at most 100. */
function normalizeLocalList(list: Application[]): Application[] {
  const ids = new Set<string>();
  const targets = new Set<string>();
  const out: Application[] = [];
  const newestFirst = [...list].sort((a, b) => String(b.appliedAt ?? '').localeCompare(String(a.appliedAt ?? '')));
  for (const app of newestFirst) {
    if (!isLocallyPending(app)) continue;
    const target = targetKey(app);
    if (ids.has(app.id) || targets.has(target)) continue;
    ids.add(app.id);
    targets.add(target);
    out.push(stripApplication(app));
    if (out.length >= MAX_LOCAL_PENDING) break;
  }
  return out;
}

export function readLocalApps(userId: string | null | undefined, kind: ListingKind): Application[] {
  if (!isStorableUserId(userId)) return [];
  return sanitizeStoredList(local.getJson<unknown>(localAppsKey(userId, kind), []));
}

function writeLocalApps(userId: string, kind: ListingKind, list: Application[]): void {
  if (isImpersonating() || isEndedImpersonationTab()) return;
  const normalized = normalizeLocalList(list);
  if (normalized.length === 0) local.remove(localAppsKey(userId, kind));
  else local.setJson(localAppsKey(userId, kind), normalized);
}

/** A pending record replaces its entry (or goes first); a record no longer pending leaves the list. */
export function upsertLocalApp(userId: string | null | undefined, kind: ListingKind, app: Application): void {
  if (!isStorableUserId(userId)) return;
  const rest = readLocalApps(userId, kind).filter((a) => a.id !== app.id);
  writeLocalApps(userId, kind, isLocallyPending(app) ? [app, ...rest] : rest);
}

export function removeLocalApp(userId: string | null | undefined, kind: ListingKind, id: string, replacement?: Application): void {
  if (!isStorableUserId(userId)) return;
  const rest = readLocalApps(userId, kind).filter((a) => a.id !== id && (!replacement || a.id !== replacement.id));
  writeLocalApps(userId, kind, replacement && isLocallyPending(replacement) ? [replacement, ...rest] : rest);
}

export function readStoredLists(userId: string | null | undefined): { jobs: Application[]; schools: Application[] } {
  if (!isStorableUserId(userId)) return { jobs: [], schools: [] };
  return {
    jobs: sanitizeStoredList(readUserDraft<unknown>(STORE_SECTION.job, [], userId)),
    schools: sanitizeStoredList(readUserDraft<unknown>(STORE_SECTION.school, [], userId)),
  };
}

export function writeStoredLists(userId: string | null | undefined, jobs: Application[], schools: Application[]): void {
  if (!isStorableUserId(userId) || isImpersonating()) return;
  writeUserDraft(STORE_SECTION.job, jobs.slice(0, MAX_STORED_APPLICATIONS).map(stripApplication), userId);
  writeUserDraft(STORE_SECTION.school, schools.slice(0, MAX_STORED_APPLICATIONS).map(stripApplication), userId);
}
