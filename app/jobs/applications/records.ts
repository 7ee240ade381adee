// Questions screens ask about a list of applications: has the viewer applied, which record is theirs, has
// it reached the interview, where does its referral reward stand.
import { idText } from './ids';
import type { Application, ListingKind, RawRecord } from './types';

function forTarget(app: Application, id: string): boolean {
  return idText(app.jobId) === id || idText(app.schoolId) === id;
}

/** Counts only the viewer's own, sent, living applications: a retry-pending record is not "applied" yet. */
export function hasAppliedTo(apps: readonly Application[] | null | undefined, targetId: unknown): boolean {
  const id = idText(targetId);
  if (!id || !apps) return false;
  return apps.some(
    (a) => forTarget(a, id) && !a.isSimulatedReferral && !a.isReferredByMe && !a.pendingSync && a.status !== 'withdrawn',
  );
}

/** The viewer's record for a job: the first living one, else the first of any status. */
export function ownApplicationFor(apps: readonly Application[] | null | undefined, jobId: unknown): Application | null {
  const id = idText(jobId);
  if (!id || !apps) return null;
  const own = apps.filter((a) => idText(a.jobId) === id && !a.isSimulatedReferral && !a.isReferredByMe);
  return own.find((a) => a.status !== 'withdrawn') ?? own[0] ?? null;
}

function hasSchedule(app: Application): boolean {
  if (app.interviewSlot) return true;
  const s = app.interviewSchedule;
  if (!s || typeof s !== 'object') return false;
  return Boolean(s.date || s.time || (Array.isArray(s.proposedSlots) && s.proposedSlots.length > 0));
}

export function isInterviewStage(app: Application | null | undefined): boolean {
  if (!app || app.status === 'rejected' || app.status === 'withdrawn') return false;
  return app.status === 'interview' || app.status === 'accepted' || app.status === 'hired' || hasSchedule(app);
}

export type ReferralRewardState = 'no_reward' | 'paid' | 'eligible_unpaid' | 'ineligible_closed' | 'awaiting_acceptance';

export function referralRewardState(app: Application): ReferralRewardState {
  if (!app.shoukaiId || !app.hasShoukai) return 'no_reward';
  if (app.shoukaiPaid || app.paid) return 'paid';
  if (app.status === 'accepted' || app.status === 'hired') return 'eligible_unpaid';
  if (app.status === 'rejected' || app.status === 'withdrawn') return 'ineligible_closed';
  return 'awaiting_acceptance';
}

export interface ListingRewardInfo {
  adType: ListingKind;
  adId: string;
  title: string;
  companyId: string;
  companyName: string;
  hasReward: boolean;
  /** The amount as shown ("¥30,000" or the listing's own text); "" without a reward. */
  amount: string;
}

const text = (v: unknown): string => (typeof v === 'string' ? v.trim() : typeof v === 'number' && Number.isFinite(v) ? String(v) : '');
const NO_REWARD_TEXTS = new Set(['0', '¥0', 'no', "Yo'q", 'Yo‘q', 'Yoʻq']);

export function listingKind(listing: RawRecord): ListingKind {
  if (listing.isSchool === true || text(listing.schoolId) || text(listing.schoolName)) return 'school';
  const courses = Array.isArray(listing.courses) && listing.courses.length > 0;
  if (courses && !text(listing.company)) return 'school';
  if (text(listing.name) && (courses || text(listing.price)) && !text(listing.title)) return 'school';
  return 'job';
}

function shownAmount(raw: string): string {
  return /^\d+$/.test(raw) ? `¥${Number(raw).toLocaleString('ja-JP')}` : raw;
}

export function listingRewardInfo(listing: RawRecord): ListingRewardInfo {
  const adType = listingKind(listing);
  const fee = typeof listing.shoukaiFee === 'number' ? listing.shoukaiFee : Number(text(listing.shoukaiFee) || NaN);
  const amountText = text(listing.shoukaiAmount) || text(listing.shoukai);
  const switchedOff = listing.hasShoukai === false || listing.hasShoukai === 'no';
  const byText = amountText !== '' && !NO_REWARD_TEXTS.has(amountText);
  const byFee = Number.isFinite(fee) && fee > 0;
  const hasReward = !switchedOff && (byFee || byText);
  let amount = '';
  if (hasReward) amount = byText ? shownAmount(amountText) : `¥${Math.round(fee).toLocaleString('ja-JP')}`;
  return {
    adType,
    adId: text(listing.id),
    title: text(listing.title) || text(listing.name),
    companyId: text(listing.ownerId) || text(listing.authorId) || text(listing.companyId),
    companyName: text(listing.company) || text(listing.companyName) || text(listing.schoolName) || text(listing.name),
    hasReward,
    amount,
  };
}
