// Carrying a remembered intent (apply, save, share) through sign-in and profile completion, and the
// quick-apply sheet that completes the profile on the way.
import { canApplyFromResidence, residesAbroad } from '../status';
import type { ApplicationsStore, LicenseChoice } from './applicationsStore';
import { isDeviceOnlyListingId } from './ids';
import { clearPendingApply, isSlimSnapshot, type PendingApply } from './pendingApply';
import { hasLicenseInfo, isValidBirthDate, profileCompleteness } from './profile';
import type { SaveKind } from './saveShare';
import { isRecordObject, type ListingKind, type RawRecord } from './types';

export interface IntentDispatch {
  applyToJob(job: RawRecord, opts: Record<string, unknown>): Promise<void>;
  applyToSchool(school: RawRecord, opts: Record<string, unknown>, flags: Record<string, unknown>): Promise<void>;
  toggleSave(listing: RawRecord, kind: SaveKind): Promise<void>;
  share(listing: RawRecord, resuming: boolean): Promise<void>;
}

export interface QuickApplyValues {
  fullName?: string;
  birthDate?: string;
  phone?: string;
  address?: string;
  education?: string;
  license?: LicenseChoice | string;
}

export type QuickApplyResult = { ok: true } | { ok: false; error: 'required' | 'birthDate' };

const PROFILE_PAGES_WITH_FORMS = new Set(['profile:personalInfo', 'profile:resume', 'profile:resume_builder']);
const REDIRECTING_PAGES = new Set(['profile:main', 'profile:personalInfo', 'profile:resume']);

function kindOfIntent(pending: PendingApply): ListingKind {
  if (pending.type === 'school') return 'school';
  if (pending.type === 'save') return pending.opts.saveType === 'schools' ? 'school' : 'job';
  return pending.itemSnapshot?.isSchool === true ? 'school' : 'job';
}

function requirementsMet(pending: PendingApply, profile: RawRecord): boolean {
  if (pending.type === 'job') return profileCompleteness(profile).complete && hasLicenseInfo(profile);
  if (pending.type === 'school') return profileCompleteness(profile).complete;
  return true;
}

export function licenseChanges(choice: string): RawRecord {
  if (choice === 'foreign_gaimen') return { licenseOrigin: 'foreign_gaimen', licenseType: '外免切替予定' };
  if (choice === 'school_planned') return { licenseOrigin: 'school_planned', licenseType: '免許取得予定' };
  return { driverLicenses: [choice], licenseType: choice };
}

export class IntentResumer {
  private promptedFor: number | null = null;
  private busy = false;

  constructor(private readonly core: ApplicationsStore, private readonly dispatch: IntentDispatch) {}

  private drop(): void {
    clearPendingApply();
    this.core.setState({ pending: null });
  }

  /** Runs whenever the intent, the role, the profile or the screen changes. */
  async resume(): Promise<void> {
    const core = this.core;
    const pending = core.getState().pending;
    if (!pending || this.busy) return;
    const viewer = core.env.viewer();
    if (viewer.role === 'company' || viewer.role === 'agency') {
      this.drop();
      return;
    }
    if (viewer.role !== 'driver' || !(viewer.userId || viewer.isPreview)) return;
    this.busy = true;
    try {
      const kind = kindOfIntent(pending);
      const nav = core.env.navigation();
      let listing: RawRecord = pending.itemSnapshot ?? { id: pending.id };
      if (isSlimSnapshot(listing) || !pending.itemSnapshot) {
        const visible = nav.findListing?.(kind, pending.id);
        if (visible) listing = visible;
        else if (!isDeviceOnlyListingId(pending.id)) {
          try {
            const full = await core.env.fetchListing(kind, pending.id);
            if (isRecordObject(full)) listing = full;
          } catch {
            /* the snapshot is enough to apply; the server has the listing's details */
          }
        }
        if (core.getState().pending !== pending) return;
      }
      const profile = core.env.viewer().profile;
      if (pending.type === 'job' && !canApplyFromResidence(listing, profile)) {
        this.drop();
        core.setState({ sheet: { mode: 'residence_blocked', target: listing, missing: [], needsLicense: false, defaultLicense: 'foreign_gaimen' } });
        return;
      }
      if (core.getState().sheet) return;
      const screen = core.env.navigation().currentScreen;
      if (!requirementsMet(pending, profile)) {
        if (PROFILE_PAGES_WITH_FORMS.has(screen) || this.promptedFor === pending.savedAt) return;
        this.promptedFor = pending.savedAt;
        const { missing } = profileCompleteness(profile);
        const needsLicense = kind === 'job' && !hasLicenseInfo(profile);
        core.setState({ sheet: { mode: 'missing_fields', target: listing, missing, needsLicense, defaultLicense: residesAbroad(profile) ? 'foreign_gaimen' : 'futsu' } });
        return;
      }
      if (screen === 'profile:resume_builder') return;
      this.drop();
      await this.run(pending, listing, {});
    } finally {
      this.busy = false;
    }
  }

  private async run(pending: PendingApply, listing: RawRecord, extra: Record<string, unknown>): Promise<void> {
    const screen = this.core.env.navigation().currentScreen;
    switch (pending.type) {
      case 'job':
        await this.dispatch.applyToJob(listing, { ...pending.opts, ...(REDIRECTING_PAGES.has(screen) ? { redirectToApplications: true } : {}), ...extra });
        break;
      case 'school':
        await this.dispatch.applyToSchool(listing, pending.opts, { ...extra, openSheetOnly: pending.opts.openSheetOnly === true });
        break;
      case 'save':
        await this.dispatch.toggleSave(listing, pending.opts.saveType === 'schools' ? 'schools' : 'jobs');
        break;
      case 'shoukai':
        await this.dispatch.share(listing, true);
        break;
    }
  }

  /** Closing the missing-fields sheet also gives up the remembered intent. */
  closeSheet(): void {
    const sheet = this.core.getState().sheet;
    if (sheet?.mode === 'missing_fields') this.drop();
    this.core.setState({ sheet: null });
  }

  async submitQuickApply(values: QuickApplyValues): Promise<QuickApplyResult> {
    const core = this.core;
    const sheet = core.getState().sheet;
    if (!sheet || sheet.mode !== 'missing_fields') return { ok: false, error: 'required' };
    const value = (field: keyof QuickApplyValues) => (typeof values[field] === 'string' ? values[field]!.trim() : '');
    if (sheet.missing.some((field) => !value(field as keyof QuickApplyValues))) return { ok: false, error: 'required' };
    if (sheet.missing.includes('birthDate') && !isValidBirthDate(value('birthDate'))) return { ok: false, error: 'birthDate' };

    const profile = core.env.viewer().profile;
    const changes: RawRecord = {};
    for (const field of ['fullName', 'birthDate', 'phone'] as const) if (sheet.missing.includes(field)) changes[field] = value(field);
    if (sheet.missing.includes('address')) {
      changes.address = value('address');
      if (!Array.isArray(profile.addressHistory) || profile.addressHistory.length === 0) {
        changes.addressHistory = [{ address: value('address'), isCurrent: true }];
      }
    }
    if (sheet.missing.includes('education')) {
      changes.education = value('education');
      if (!Array.isArray(profile.educationHistory) || profile.educationHistory.length === 0) {
        const school = value('education');
        changes.educationHistory = [{ school, schoolName: school, major: '', degreeLevel: 'high_school', startDate: '', endDate: '', isCurrent: false }];
      }
    }
    if (sheet.needsLicense) Object.assign(changes, licenseChanges(value('license') || sheet.defaultLicense));

    const merged = { ...profile, ...changes };
    try {
      await core.env.updateProfile(changes);
    } catch (error) {
      // The application itself carries the entered data; the profile is saved again from the profile pages.
      console.warn('[applications] profile not saved:', (error as Error)?.message ?? error);
    }
    const pending = core.getState().pending;
    clearPendingApply();
    core.setState({ pending: null, sheet: null });
    const intent: PendingApply = pending ?? {
      type: sheet.target.isSchool === true ? 'school' : 'job',
      id: String(sheet.target.id ?? ''),
      savedAt: core.env.now(),
      opts: {},
      itemSnapshot: null,
    };
    await this.run(intent, sheet.target, { profileOverride: merged });
    return { ok: true };
  }
}
