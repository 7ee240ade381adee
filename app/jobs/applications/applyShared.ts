// Steps the job and school apply flows share: the referral prompt, the quick-apply sheet, the optimistic
// local record, and sending it with the fate of each kind of failure.
import { reportApiIncident } from '../../api/incidents';
import { ENDPOINTS } from '../../api/config';
import { t } from '../../i18n';
import { session } from '../../shared/storage';
import { residesAbroad } from '../status';
import { postApplication } from './api';
import type { ApplicationPostBody } from './api';
import type { ApplicationsStore, LicenseChoice } from './applicationsStore';
import { classifyApplyFailure, missingItemsOf } from './failure';
import { LOCAL_ID_PREFIX } from './ids';
import { localeDateText, mergeServerRecord } from './serverRecords';
import { savePendingApply, type PendingApplyType } from './pendingApply';
import { applicantSnapshot, hasLicenseInfo, profileCompleteness } from './profile';
import { listingRewardInfo, type ListingRewardInfo } from './records';
import { normalizeReferrerId, parseReferralCode, referralForListing, REFERRER_ID_KEY } from './referral';
import { upsertLocalApp } from './storage';
import type { Application, ListingKind, RawRecord } from './types';

export const APPLY_REFUSED_TEXT = 'Ariza yuborishda xatolik yuz berdi';
/** Long enough to read a job title in any of the seven languages. */
export const APPLY_TOAST_MS = 5000;

/** Opens the referral-code prompt; an earlier open prompt is answered with cancellation first. */
export function askReferralCode(core: ApplicationsStore, listing: RawRecord): Promise<string | null> {
  core.getState().referralPrompt?.resolve(null);
  return new Promise((resolve) => {
    const prompt = {
      listing,
      resolve: (code: string | null) => {
        if (core.getState().referralPrompt === prompt) core.setState({ referralPrompt: null });
        resolve(code);
      },
    };
    core.setState({ referralPrompt: prompt });
  });
}

/** Asks whether to apply although the profile lacks some of the job's licences; false stops the apply. */
export function confirmMissingLicences(core: ApplicationsStore, listing: RawRecord, missing: string[]): Promise<boolean> {
  core.getState().licencePrompt?.resolve(false);
  return new Promise((resolve) => {
    const prompt = {
      listing,
      missing,
      resolve: (proceed: boolean) => {
        if (core.getState().licencePrompt === prompt) core.setState({ licencePrompt: null });
        resolve(proceed);
      },
    };
    core.setState({ licencePrompt: prompt });
  });
}

export interface ReferralChoice {
  referrerId: string | null;
  token: string | null;
}

/**
 * The referrer of a new application: a typed code when the prompt ran (null = the user cancelled),
 * else the stored link context, else the referrer id of the last opened link.
 */
export async function chooseReferral(
  core: ApplicationsStore,
  listing: RawRecord,
  given?: string | null,
): Promise<ReferralChoice | null> {
  const viewer = core.env.viewer();
  const applicant = viewer.userId;
  const fromContext = referralForListing(listing, applicant, core.env.now());
  let code: string | null | undefined = given;
  if (code === undefined && viewer.referralEnabled && (listingRewardInfo(listing).hasReward || fromContext)) {
    code = await askReferralCode(core, listing);
    if (code === null) return null;
  }
  if (code) {
    const parsed = parseReferralCode(code, listing, applicant);
    if (parsed.valid && !parsed.empty) return { referrerId: parsed.referrerId, token: parsed.token };
  }
  if (fromContext) return { referrerId: fromContext.referrerId, token: fromContext.token };
  const lastRef = normalizeReferrerId(session.get(REFERRER_ID_KEY));
  return lastRef && lastRef !== applicant ? { referrerId: lastRef, token: null } : { referrerId: null, token: null };
}

export function rememberAndSignIn(core: ApplicationsStore, type: PendingApplyType, item: RawRecord, opts: Record<string, unknown>): void {
  const pending = savePendingApply({ type, item, opts }, core.env.now());
  core.setState({ pending });
  core.env.navigation().requireSignIn();
}

function withoutOverride(opts: Record<string, unknown>): Record<string, unknown> {
  const { profileOverride: _p, ...rest } = opts;
  return rest;
}

/** Profile (and for jobs, licence) requirements; when unmet, remembers the intent and opens the sheet. */
export function openQuickApplyIfNeeded(
  core: ApplicationsStore,
  kind: ListingKind,
  target: RawRecord,
  profile: RawRecord,
  opts: Record<string, unknown>,
): boolean {
  const { missing, complete } = profileCompleteness(profile);
  const needsLicense = kind === 'job' && !hasLicenseInfo(profile);
  if (complete && !needsLicense) return false;
  const pending = savePendingApply({ type: kind, item: target, opts: withoutOverride(opts) }, core.env.now());
  const defaultLicense: LicenseChoice = residesAbroad(profile) ? 'foreign_gaimen' : 'futsu';
  core.setState({ pending, sheet: { mode: 'missing_fields', target, missing, needsLicense, defaultLicense } });
  return true;
}

/** "local_" + the time in ms; a later millisecond when two applications start in the same one. */
export function newLocalId(core: ApplicationsStore): string {
  const taken = new Set([...core.list('job'), ...core.list('school')].map((a) => a.id));
  let ms = core.env.now();
  while (taken.has(`${LOCAL_ID_PREFIX}${ms}`)) ms += 1;
  return `${LOCAL_ID_PREFIX}${ms}`;
}

export interface LocalApplicationParts {
  kind: ListingKind;
  targetId: string;
  reward: ListingRewardInfo;
  referral: ReferralChoice;
  userId: string | null;
  profile: RawRecord;
  logo: string;
  branchId: string | null;
  branchName: string | null;
}

/** What every new optimistic application starts with; each kind adds its own target and name fields. */
export function newLocalApplication(core: ApplicationsStore, parts: LocalApplicationParts): Application {
  const now = new Date(core.env.now()).toISOString();
  return {
    id: newLocalId(core),
    boundAdId: parts.targetId,
    boundAdType: parts.kind,
    ownerId: parts.reward.companyId || null,
    applicantId: parts.userId,
    logo: parts.logo,
    status: 'submitted',
    appliedAt: now,
    appliedDate: localeDateText(now),
    updatedAt: now,
    hasShoukai: parts.reward.hasReward,
    shoukaiAmount: parts.reward.amount || null,
    shoukaiId: parts.referral.referrerId,
    referralToken: parts.referral.token,
    shoukaiPaid: false,
    paid: false,
    branchId: parts.branchId,
    branchName: parts.branchName,
    applicantInfo: { ...applicantSnapshot(parts.profile), userId: parts.userId },
  };
}

/** Puts the new record first (dropping a retry-pending copy for the same listing) and mirrors it. */
export function showLocalRecord(core: ApplicationsStore, kind: ListingKind, record: Application, targetId: string): void {
  const sameTarget = (a: Application) => (kind === 'school' ? a.schoolId === targetId : a.jobId === targetId);
  core.setList(kind, (list) => [record, ...list.filter((a) => !(sameTarget(a) && a.pendingSync))]);
  upsertLocalApp(core.env.viewer().userId, kind, record);
}

function serverMessage(error: unknown): string {
  const data = (error as { data?: { error?: unknown } } | null)?.data;
  return typeof data?.error === 'string' ? data.error.trim() : '';
}

export interface SendHooks {
  /** Runs a reload of the lists (after "already applied"). */
  resync(): void;
}

/** POSTs the application and settles the local record; returns the server record on success. */
export async function sendApplication(
  core: ApplicationsStore,
  kind: ListingKind,
  local: Application,
  body: ApplicationPostBody,
  generation: number,
  hooks: SendHooks,
  listing: RawRecord,
): Promise<Application | null> {
  try {
    const server = await postApplication(body);
    if (!core.isCurrent(generation)) return null;
    const merged: Application = { ...mergeServerRecord(server, local), pendingSync: false };
    core.replaceRecord(kind, local.id, merged);
    // The sheets that led here have closed; without this the user cannot tell whether anything was sent.
    const name = merged.title || merged.schoolName || merged.company || '';
    core.showToast(`✓ ${t('applySent', '応募を送信しました：{{title}}', { title: name })}`, APPLY_TOAST_MS);
    return merged;
  } catch (error) {
    if (!core.isCurrent(generation)) return null;
    const action = classifyApplyFailure(error, kind, body.targetId);
    const current = core.list(kind).find((a) => a.id === local.id) ?? local;
    switch (action) {
      case 'residence': {
        core.removeRecord(kind, local.id);
        core.setState({ sheet: { mode: 'residence_blocked', target: listing, missing: [], needsLicense: false, defaultLicense: 'foreign_gaimen' } });
        break;
      }
      case 'prep':
        core.removeRecord(kind, local.id);
        core.setState({ prepModal: { missingItems: missingItemsOf(error), jobTitle: typeof listing.title === 'string' ? listing.title : '' } });
        break;
      case 'conflict':
        core.removeRecord(kind, local.id);
        hooks.resync();
        break;
      case 'refused':
        core.removeRecord(kind, local.id);
        core.env.alert(serverMessage(error) || APPLY_REFUSED_TEXT);
        break;
      case 'retry':
        core.replaceRecord(kind, local.id, { ...current, pendingSync: true });
        core.showToast(t('applyQueued', '通信できないため、まだ送信されていません。接続が戻ると自動で送信します。'), APPLY_TOAST_MS);
        break;
      case 'keep':
        core.showToast(t('applyNotSent', '応募を送信できませんでした。この端末に保存しています。'), APPLY_TOAST_MS);
        reportApiIncident({ url: ENDPOINTS.APPLICATIONS, status: (error as { status?: number }).status ?? 0, message: (error as Error)?.message, isUserAction: true });
        break;
    }
    return null;
  }
}
