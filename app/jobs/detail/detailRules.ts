// The small decisions of the job detail screen, kept apart from the markup so they can be read (and
// tested) on their own: who may call, which branch the viewer applied to, what the map link searches.
import { MAP_SEARCH_URL } from '../config';
import { normalizePhone } from '../phoneUtils';
import type { JobListing, ListingBranch, RawRecord } from '../types';

/** Reception styles that publish the number to everyone; anything else keeps it for interview-stage applicants. */
function isPublicPhoneMode(mode: string): boolean {
  return mode === '' || mode === 'public';
}

export interface CallRule {
  /** The number to dial (normalized), or '' when there is none the viewer may use. */
  number: string;
  allowed: boolean;
  /** Whether a call button is worth showing at all (a number exists or one will be revealed later). */
  shown: boolean;
}

/**
 * The job's own phone, else (once the viewer's application reached the interview stage) the phone the
 * server hands out with that application. A private number stays locked until then.
 */
export function callRule(job: Pick<JobListing, 'phone' | 'phoneMode'>, ownApplication: RawRecord | null, interviewStage: boolean): CallRule {
  const targetPhone = interviewStage && ownApplication && typeof ownApplication.targetPhone === 'string' ? ownApplication.targetPhone : '';
  const number = normalizePhone(job.phone) || normalizePhone(targetPhone);
  const allowed = number !== '' && (isPublicPhoneMode(job.phoneMode) || interviewStage);
  const shown = number !== '' || !isPublicPhoneMode(job.phoneMode);
  return { number: allowed ? number : '', allowed, shown };
}

/**
 * A listing past its end date: the server marks it "expired" when answering, and a copy read before
 * that still carries the date itself. Such a listing can be read but takes no applications.
 */
export function listingHasEnded(job: Pick<JobListing, 'status' | 'expiresAt'>, now: number = Date.now()): boolean {
  if (job.status.trim().toLowerCase() === 'expired') return true;
  if (!job.expiresAt) return false;
  const at = new Date(job.expiresAt).getTime();
  return Number.isFinite(at) && at <= now;
}

/** Guests only ever see a public number; pressing it asks them to sign in first. */
export function guestMayCall(job: Pick<JobListing, 'phone' | 'phoneMode'>): boolean {
  return normalizePhone(job.phone) !== '' && job.phoneMode !== 'interview_only';
}

/** A branch's own phone is hidden on interview-only listings until the viewer may see the listing's phone. */
export function branchPhoneShown(job: Pick<JobListing, 'phoneMode'>, branch: ListingBranch, viewerMaySeePhone: boolean): string | null {
  if (job.phoneMode === 'interview_only' && !viewerMaySeePhone) return null;
  return branch.phonePublic === false ? null : branch.phone || null;
}

/** The branch the viewer's application names, matched by name first, then by id. */
export function appliedBranch(ownApplication: RawRecord | null, branches: ListingBranch[]): string {
  if (!ownApplication) return '';
  const name = typeof ownApplication.branchName === 'string' ? ownApplication.branchName : '';
  const id = typeof ownApplication.branchId === 'string' || typeof ownApplication.branchId === 'number' ? String(ownApplication.branchId) : '';
  const byName = name ? branches.find((b) => b.name === name) : undefined;
  const byId = id ? branches.find((b) => b.id === id) : undefined;
  return (byName ?? byId)?.name || name;
}

/**
 * What the address link searches: the first two comma-separated parts of the full address (street
 * numbers and rooms stay off the map), else its first three words, else the listed location.
 */
export function addressSearchText(job: Pick<JobListing, 'fullAddress' | 'location'>): string {
  const full = job.fullAddress.trim();
  if (full) {
    const parts = full.split(/[,、，]/).map((p) => p.trim()).filter(Boolean);
    if (parts.length > 1) return parts.slice(0, 2).join(', ');
    return full.split(/\s+/).slice(0, 3).join(' ');
  }
  return job.location.trim();
}

export function mapSearchLink(text: string): string {
  return MAP_SEARCH_URL + encodeURIComponent(text);
}

// Coded values as listings store them, and the table key each is shown through where the two differ.
const VALUE_KEYS: Record<string, string> = {
  shift: 'shiftWork',
  insurance_full: 'ins_full', insurance_employment: 'ins_koyo', insurance_none: 'ins_none',
  housing_dorm: 'hou_dorm', housing_rent: 'hou_rent', housing_move: 'hou_move', housing_none: 'hou_none',
  lic_futsu: 'lic_futsu_opt', lic_junchugata: 'lic_junchugata', lic_jun_chugata: 'lic_junchugata', lic_chugata: 'lic_chugata_opt',
  lic_oogata: 'lic_oogata_opt', lic_tokushu: 'lic_tokushu_opt', lic_kenin: 'lic_kenin', lic_forklift: 'lic_forklift_opt',
  lic_none: 'lic_none_opt',
  time_day: 'wh_day', time_night: 'wh_night', time_shift: 'wh_shift', time_flex: 'wh_flex',
};

/** The translation key a stored code value is displayed through (the value itself unless mapped). */
export function codeValueKey(value: string): string {
  return VALUE_KEYS[value] ?? value;
}

/** Values that mean "not offered" and are left out of the facts rather than shown as a fact. */
export const HIDDEN_FACT_VALUES = new Set(['bonus_none', 'foreigners_none', 'housing_none']);

/** Agency fee cap as agencies and the owner see it: yen and/or percent. */
export function feeCapText(job: Pick<JobListing, 'maxAgencyFeeYen' | 'maxAgencyFeePercent'>): string {
  const parts: string[] = [];
  if (job.maxAgencyFeeYen) parts.push(`¥${job.maxAgencyFeeYen.toLocaleString('ja-JP')}`);
  if (job.maxAgencyFeePercent) parts.push(`${job.maxAgencyFeePercent}%`);
  return parts.join(' / ');
}

/** The agency's supported languages, upper-cased and joined for the channel card. */
export function agencyLanguages(disclosure: Record<string, unknown> | null): string {
  const raw = disclosure?.supportedLanguages ?? disclosure?.languages;
  const list = Array.isArray(raw) ? raw : typeof raw === 'string' ? raw.split(/[,、\s]+/) : [];
  return list.filter((l): l is string => typeof l === 'string' && l.trim() !== '').map((l) => l.trim().toUpperCase()).join(' · ');
}

export function isAgencyListing(job: Pick<JobListing, 'listingSource' | 'postedByRole' | 'agencyDisclosure'>): boolean {
  return job.listingSource === 'agency' || job.postedByRole === 'agency' || !!job.agencyDisclosure;
}
