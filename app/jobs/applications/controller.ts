// One object per provider: the state, every operation of the applications context, and the account
// changes, syncs and persistence the provider triggers.
import { applyToJob as applyJobFlow, type ApplyJobOptions } from './applyJob';
import { applyToSchool as applySchoolFlow, type ApplySchoolFlags } from './applySchool';
import { ApplicationsStore, type ApplicationsEnv } from './applicationsStore';
import { IntentResumer, type QuickApplyResult, type QuickApplyValues } from './pendingIntent';
import { loadPendingApply } from './pendingApply';
import { share as shareFlow, toggleSave as toggleSaveFlow, type SaveKind } from './saveShare';
import { changeApplicationStatus, markReferralPaid, withdrawApplication, type StatusChangeOptions } from './statusChanges';
import { readLocalApps, readStoredLists, writeStoredLists } from './storage';
import { SyncRunner, withDeviceRecords } from './sync';
import type { Application, ApplicationStatus, ListingKind, RawRecord } from './types';

export const PERSIST_DELAY_MS = 350;
export const VISIBLE_RESYNC_AFTER_MS = 30_000;

export class ApplicationsController extends ApplicationsStore {
  private readonly inFlight = new Set<string>();
  readonly sync: SyncRunner;
  private readonly intents: IntentResumer;
  private persistTimer: ReturnType<typeof setTimeout> | null = null;
  /** The account whose lists the scheduled write belongs to (the viewer may have changed since). */
  private persistUserId: string | null = null;
  private persistedLists: [Application[], Application[]] | null = null;

  constructor(env: ApplicationsEnv) {
    super(env);
    this.sync = new SyncRunner(this, this.inFlight);
    this.intents = new IntentResumer(this, {
      applyToJob: (job, opts) => this.applyToJob(job, opts),
      applyToSchool: (school, opts, flags) => this.applyToSchool(school, opts, flags),
      toggleSave: (listing, kind) => this.toggleSave(listing, kind),
      share: (listing, resuming) => this.share(listing, resuming),
    });
    this.setState({ pending: loadPendingApply(env.now()) });
  }

  private readonly hooks = { resync: () => void this.syncApplications() };

  // ---- operations ------------------------------------------------------------------------------------

  applyToJob = (job: RawRecord | null | undefined, opts: ApplyJobOptions = {}): Promise<void> =>
    applyJobFlow(this, job, opts, this.hooks, this.inFlight);

  applyToSchool = (school: RawRecord | null | undefined, opts: RawRecord = {}, flags: ApplySchoolFlags = {}): Promise<void> =>
    applySchoolFlow(this, school, opts, flags, this.hooks, this.inFlight);

  changeApplicationStatus = (id: string, status: ApplicationStatus, opts?: StatusChangeOptions) => changeApplicationStatus(this, id, status, opts);
  withdrawApplication = (app: Application | null | undefined) => withdrawApplication(this, app);
  markReferralPaid = (id: string, kind: ListingKind = 'job') => markReferralPaid(this, id, kind);
  toggleSave = (listing: RawRecord | null | undefined, kind: SaveKind) => toggleSaveFlow(this, listing, kind);
  share = (listing: RawRecord | null | undefined, resuming = false) => shareFlow(this, listing, resuming);
  syncApplications = (): Promise<void> => this.sync.run();
  resumePendingIntent = (): Promise<void> => this.intents.resume();
  closeSheet = (): void => this.intents.closeSheet();
  submitQuickApply = (values: QuickApplyValues): Promise<QuickApplyResult> => this.intents.submitQuickApply(values);
  closeBranchPicker = (): void => this.setState({ branchPickerFor: null });
  closePrepModal = (): void => this.setState({ prepModal: null });
  dismissToast = (): void => this.setState({ toast: null });

  /** The residence sheet's button: close the sheet and show the jobs open to applicants abroad. */
  showInternationalJobs = (): void => {
    this.setState({ sheet: null });
    this.env.navigation().showInternationalFeed();
  };

  // ---- account, sync triggers, persistence -----------------------------------------------------------

  /** A new user or role: drop answers for the previous one, load this account's lists, then sync. */
  onAccountChange(): void {
    this.bumpGeneration();
    this.flushPersist();
    const viewer = this.env.viewer();
    this.inFlight.clear();
    this.state.referralPrompt?.resolve(null);
    this.state.licencePrompt?.resolve(false);
    if (!viewer.userId || !viewer.role || viewer.role === 'guest') {
      this.persistedLists = null;
      this.setState({ jobApplications: [], schoolApplications: [], branchPickerFor: null, prepModal: null, referralPrompt: null });
      return;
    }
    const stored = readStoredLists(viewer.userId);
    const jobs = withDeviceRecords(stored.jobs, readLocalApps(viewer.userId, 'job'), viewer);
    const schools = withDeviceRecords(stored.schools, readLocalApps(viewer.userId, 'school'), viewer);
    this.persistedLists = [jobs, schools];
    this.setState({ jobApplications: jobs, schoolApplications: schools, referralPrompt: null });
    void this.syncApplications();
  }

  /** The document became visible: sync again when the last run is at least 30 s old. */
  onVisible(): void {
    if (this.env.now() - this.sync.lastRunAt >= VISIBLE_RESYNC_AFTER_MS) void this.syncApplications();
  }

  /** Called after every state change: writes both lists 350 ms after they last changed. */
  schedulePersist(): void {
    const { jobApplications, schoolApplications } = this.state;
    if (this.persistedLists && this.persistedLists[0] === jobApplications && this.persistedLists[1] === schoolApplications) return;
    const viewer = this.env.viewer();
    if (!viewer.userId || viewer.isImpersonating || !['driver', 'company', 'agency'].includes(String(viewer.role))) return;
    if (this.persistTimer) clearTimeout(this.persistTimer);
    const userId = viewer.userId;
    this.persistUserId = userId;
    this.persistTimer = setTimeout(() => {
      this.persistTimer = null;
      this.persistNow(userId);
    }, PERSIST_DELAY_MS);
  }

  private persistNow(userId: string): void {
    const { jobApplications, schoolApplications } = this.state;
    this.persistedLists = [jobApplications, schoolApplications];
    writeStoredLists(userId, jobApplications, schoolApplications);
  }

  /** Writes a pending change at once (before the account changes or the provider goes away). */
  flushPersist(): void {
    if (!this.persistTimer) return;
    clearTimeout(this.persistTimer);
    this.persistTimer = null;
    if (this.persistUserId) this.persistNow(this.persistUserId);
  }

  override dispose(): void {
    this.flushPersist();
    this.state.referralPrompt?.resolve(null);
    this.state.licencePrompt?.resolve(false);
    super.dispose();
  }
}
