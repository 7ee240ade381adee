// The state behind the applications context and the helpers every operation shares: both lists, the
// sheets and prompts the UI shows, the account generation (an answer that arrives after the account
// changed is dropped), and the local-apps mirror of each change.
import type { UserRole } from '../../session/types';
import type { PendingApply } from './pendingApply';
import { removeLocalApp, upsertLocalApp } from './storage';
import type { Application, ListingKind, RawRecord } from './types';

export interface Viewer {
  /** The signed-in account's id; null for guests and signed-out visitors. */
  userId: string | null;
  role: UserRole | null;
  profile: RawRecord;
  /** Every id the account's listings may carry as owner (user id, company id, account id). */
  accountIds: string[];
  isPreview: boolean;
  isImpersonating: boolean;
  referralEnabled: boolean;
}

export interface InAppNotification {
  id: string;
  type: string;
  company: string;
  title: string;
  date: string;
  unread: true;
}

/** What the provider cannot do itself; the shell passes these in. */
export interface ApplicationsNavigation {
  requireSignIn(): void;
  openJob(job: RawRecord): void;
  showApplications(): void;
  showInternationalFeed(): void;
  /** The active tab, or "profile:<sub-page>" on the profile tab (e.g. "profile:personalInfo"). */
  currentScreen: string;
  /** Switches to the academy tab with the school selected (enrollment choices follow by event). */
  openAcademySchool?(school: RawRecord): void;
  /** A listing already loaded by a visible list, to replace a remembered snapshot without a request. */
  findListing?(kind: ListingKind, id: string): RawRecord | null;
  /** In-app notification of a status change made by the company. */
  onNotification?(notification: InAppNotification): void;
}

export interface ApplicationsEnv {
  viewer(): Viewer;
  navigation(): ApplicationsNavigation;
  updateProfile(changes: RawRecord): Promise<unknown>;
  fetchListing(kind: ListingKind, id: string): Promise<RawRecord>;
  alert(message: string): void;
  now(): number;
}

export type LicenseChoice = 'futsu' | 'chugata' | 'oogata' | 'foreign_gaimen' | 'school_planned';

export interface ApplySheet {
  mode: 'missing_fields' | 'residence_blocked';
  target: RawRecord;
  missing: string[];
  needsLicense: boolean;
  defaultLicense: LicenseChoice;
}

export interface ReferralPrompt {
  listing: RawRecord;
  resolve(code: string | null): void;
}

/** The job asks for licences the driver's profile does not show: apply anyway (true) or not (false). */
export interface LicencePrompt {
  listing: RawRecord;
  missing: string[];
  resolve(proceed: boolean): void;
}

export interface ApplicationsState {
  jobApplications: Application[];
  schoolApplications: Application[];
  sheet: ApplySheet | null;
  branchPickerFor: RawRecord | null;
  prepModal: { missingItems: unknown[]; jobTitle: string } | null;
  toast: { text: string } | null;
  referralPrompt: ReferralPrompt | null;
  licencePrompt: LicencePrompt | null;
  pending: PendingApply | null;
}

export const EMPTY_STATE: ApplicationsState = {
  jobApplications: [],
  schoolApplications: [],
  sheet: null,
  branchPickerFor: null,
  prepModal: null,
  toast: null,
  referralPrompt: null,
  licencePrompt: null,
  pending: null,
};

export const listKey = (kind: ListingKind) => (kind === 'school' ? 'schoolApplications' : 'jobApplications');
export const kindOf = (app: Application): ListingKind => (app.isSchool ? 'school' : 'job');

export class ApplicationsStore {
  protected state: ApplicationsState = EMPTY_STATE;
  private listeners = new Set<() => void>();
  private generation = 0;
  private toastTimer: ReturnType<typeof setTimeout> | null = null;

  constructor(readonly env: ApplicationsEnv) {}

  getState = (): ApplicationsState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  setState(patch: Partial<ApplicationsState> | ((s: ApplicationsState) => Partial<ApplicationsState>)): void {
    const next = typeof patch === 'function' ? patch(this.state) : patch;
    this.state = { ...this.state, ...next };
    for (const listener of this.listeners) listener();
  }

  get currentGeneration(): number {
    return this.generation;
  }

  /** A new account (or role): every answer still on its way belongs to the previous one. */
  bumpGeneration(): number {
    this.generation += 1;
    return this.generation;
  }

  isCurrent(generation: number): boolean {
    return generation === this.generation;
  }

  list(kind: ListingKind): Application[] {
    return this.state[listKey(kind)];
  }

  setList(kind: ListingKind, update: (list: Application[]) => Application[]): void {
    this.setState((s) => ({ [listKey(kind)]: update(s[listKey(kind)]) }));
  }

  findById(id: string, kind?: ListingKind): { app: Application; kind: ListingKind } | null {
    const kinds: ListingKind[] = kind ? [kind] : ['job', 'school'];
    for (const k of kinds) {
      const app = this.list(k).find((a) => a.id === id || a.serverId === id);
      if (app) return { app, kind: k };
    }
    return null;
  }

  /** Replaces the record with `id` in memory and in the local-apps key. */
  replaceRecord(kind: ListingKind, id: string, next: Application): void {
    this.setList(kind, (list) => list.map((a) => (a.id === id ? next : a)));
    const userId = this.env.viewer().userId;
    if (next.id === id) upsertLocalApp(userId, kind, next);
    else removeLocalApp(userId, kind, id, next);
  }

  removeRecord(kind: ListingKind, id: string): void {
    this.setList(kind, (list) => list.filter((a) => a.id !== id));
    removeLocalApp(this.env.viewer().userId, kind, id);
  }

  showToast(text: string, ms: number): void {
    if (this.toastTimer) clearTimeout(this.toastTimer);
    this.setState({ toast: { text } });
    this.toastTimer = setTimeout(() => {
      this.toastTimer = null;
      this.setState({ toast: null });
    }, ms);
  }

  dispose(): void {
    if (this.toastTimer) clearTimeout(this.toastTimer);
    this.listeners.clear();
  }
}
