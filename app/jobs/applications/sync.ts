// Bringing the device lists in line with the server: retry what is waiting, read the lists, keep what
// only this device knows. Runs are numbered; a run that ends after a newer one started changes nothing.
import { fetchApplications, postApplication } from './api';
import { applicationBody } from './applicantData';
import type { ApplicationsStore, InAppNotification, Viewer } from './applicationsStore';
import { retryIsFinal } from './failure';
import { isServerJobId, isServerSchoolId } from './ids';
import { mapServerApplications, mergeServerApplications, mergeServerRecord } from './serverRecords';
import { isLocallyPending, readLocalApps } from './storage';
import { targetIdOf, type Application, type ListingKind } from './types';

const NOTIFIED_STATUSES = new Set(['reviewed', 'reviewing', 'interview', 'accepted', 'hired', 'rejected']);
const SYNCED_ROLES = new Set(['driver', 'company', 'agency']);

const text = (v: unknown): string => (typeof v === 'string' ? v.trim() : '');

export class SyncRunner {
  private runNumber = 0;
  /** Records being re-sent, so overlapping runs never send one twice. */
  private retrying = new Set<string>();
  lastRunAt = 0;

  constructor(private readonly core: ApplicationsStore, private readonly applyInFlight: Set<string>) {}

  async run(): Promise<void> {
    const core = this.core;
    const viewer = core.env.viewer();
    if (!viewer.userId || !viewer.role || !SYNCED_ROLES.has(viewer.role) || viewer.isPreview) return;
    const run = ++this.runNumber;
    const generation = core.currentGeneration;
    this.lastRunAt = core.env.now();
    const isNewest = () => run === this.runNumber && core.isCurrent(generation);
    try {
      if (viewer.role === 'driver') await this.retryPending(viewer, generation);
      const server = mapServerApplications(await fetchApplications(false));
      let referred: Application[] = [];
      if (viewer.role === 'driver') {
        try {
          referred = mapServerApplications(await fetchApplications(true));
        } catch {
          referred = [];
        }
      }
      if (!isNewest()) return;
      const own = server.map((a) => a.id);
      const referredByMe = referred
        .filter((a) => a.shoukaiId === viewer.userId && a.applicantId !== viewer.userId && !own.includes(a.id))
        .map((a) => ({ ...a, isReferredByMe: true }));
      const all = [...server, ...referredByMe];
      if (viewer.role === 'driver') this.notifyStatusChanges(server, viewer);
      core.setState({
        jobApplications: this.rebuild('job', all.filter((a) => !a.isSchool), viewer),
        schoolApplications: this.rebuild('school', all.filter((a) => a.isSchool), viewer),
      });
    } catch (error) {
      console.warn('[applications] sync failed:', (error as Error)?.message ?? error);
      if (!isNewest()) return;
      core.setState((s) => ({
        jobApplications: withDeviceRecords(s.jobApplications, readLocalApps(viewer.userId, 'job'), viewer),
        schoolApplications: withDeviceRecords(s.schoolApplications, readLocalApps(viewer.userId, 'school'), viewer),
      }));
    }
  }

  /** Re-sends records a transient failure left waiting; a definitive refusal drops them. */
  private async retryPending(viewer: Viewer, generation: number): Promise<void> {
    const core = this.core;
    for (const kind of ['job', 'school'] as ListingKind[]) {
      const waiting = core
        .list(kind)
        .filter((a) => a.pendingSync && a.status !== 'withdrawn' && (kind === 'job' ? isServerJobId(a.jobId) : isServerSchoolId(a.schoolId)));
      for (const app of waiting) {
        const key = `${kind}:${targetIdOf(app)}`;
        if (this.retrying.has(key) || this.applyInFlight.has(key)) continue;
        this.retrying.add(key);
        try {
          const profile = { ...viewer.profile, ...(app.applicantInfo ?? {}) };
          const body = applicationBody({
            kind,
            targetId: targetIdOf(app),
            profile,
            referrerId: app.shoukaiId ?? null,
            title: kind === 'school' ? app.title : undefined,
            enrollmentMeta: app.enrollmentMeta ?? undefined,
            branchId: app.branchId,
            branchName: app.branchName,
          });
          const server = await postApplication(body);
          if (!core.isCurrent(generation)) return;
          core.replaceRecord(kind, app.id, { ...mergeServerRecord(server, app), pendingSync: false });
        } catch (error) {
          if (!core.isCurrent(generation)) return;
          if (retryIsFinal(error)) core.removeRecord(kind, app.id);
        } finally {
          this.retrying.delete(key);
        }
      }
    }
  }

  private notifyStatusChanges(server: Application[], viewer: Viewer): void {
    const notify = this.core.env.navigation().onNotification;
    if (!notify) return;
    const before = new Map<string, Application>();
    for (const app of [...this.core.list('job'), ...this.core.list('school')]) before.set(app.serverId ?? app.id, app);
    for (const app of server) {
      const previous = before.get(app.id);
      if (!previous || previous.status === app.status || !NOTIFIED_STATUSES.has(app.status)) continue;
      if (app.applicantId && app.applicantId !== viewer.userId) continue;
      const time = app.updatedAt ?? '';
      const notification: InAppNotification = {
        id: `${app.id}:${app.status}:${time}`,
        type: app.status,
        company: app.company ?? '',
        title: app.title || app.schoolName || '',
        date: time,
        unread: true,
      };
      notify(notification);
    }
  }

  private rebuild(kind: ListingKind, server: Application[], viewer: Viewer): Application[] {
    const current = this.core.list(kind);
    const merged = mergeServerApplications(server, current);
    const serverTargets = new Set(server.map(targetIdOf));
    const kept = current.filter((a) => isLocallyPending(a) && !serverTargets.has(targetIdOf(a)) && !merged.some((m) => m.id === a.id));
    return withDeviceRecords([...merged, ...kept], readLocalApps(viewer.userId, kind), viewer);
  }
}

/** Adds the device-only records of the local-apps key that belong in this account's lists. */
export function withDeviceRecords(list: Application[], deviceOnly: Application[], viewer: Viewer): Application[] {
  const ids = new Set(list.map((a) => a.id));
  const targets = new Set(list.filter((a) => !a.isReferredByMe).map(targetIdOf));
  const out = [...list];
  for (const app of deviceOnly) {
    if (ids.has(app.id)) continue;
    if (viewer.role === 'driver') {
      const applicant = app.applicantId ?? text(app.applicantInfo?.userId);
      if (applicant === viewer.userId) {
        if (targets.has(targetIdOf(app))) continue;
        out.push(app);
      } else if (app.shoukaiId === viewer.userId) {
        out.push({ ...app, isReferredByMe: true });
      }
    } else if (app.status !== 'withdrawn') {
      const owner = app.ownerId ?? '';
      const author = text(app.target?.authorId);
      if ((owner && viewer.accountIds.includes(owner)) || (!owner && author && viewer.accountIds.includes(author))) out.push(app);
    }
    ids.add(app.id);
  }
  return out;
}
