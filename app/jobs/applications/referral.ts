// Referrals: the context captured from an opened share link (valid 7 days, bound to one listing), and the
// code a driver types or pastes (a share link, a "SHK-" token or a plain referrer id).
import { API_BASE, PUBLIC_WEB_ORIGIN } from '../../api/config';
import { REFERRAL_CONTEXT_KEY, REFERRER_ID_KEY } from '../../session/accountStorageKeys';
import { isImpersonating } from '../../session/impersonation';
import { local, session } from '../../shared/storage';
import { referralTokenFor } from './serverRecords';
import { listingRewardInfo } from './records';
import { isRecordObject, type ListingKind, type RawRecord } from './types';

export { REFERRER_ID_KEY, REFERRAL_CONTEXT_KEY };
export const REFERRAL_CONTEXT_TTL_MS = 604_800_000;

const text = (v: unknown): string => (typeof v === 'string' ? v.trim() : typeof v === 'number' && Number.isFinite(v) ? String(v) : '');

/** "#zelvo-u1 " -> "u1": people paste ids with the prefixes the share sheet shows. */
export function normalizeReferrerId(value: unknown): string {
  return text(value).replace(/^#/, '').replace(/^zelvo-/i, '').trim();
}

export interface ReferralContext {
  referrerId: string;
  referrerName: string;
  adType: string;
  adId: string;
  companyId: string;
  companyName: string;
  capturedByUserId: string;
  capturedAt: string;
}

export interface ReferralLinkInput {
  ref: string;
  adType?: string | null;
  adId?: string | null;
  companyId?: string | null;
  referrerName?: string | null;
  companyName?: string | null;
}

/** Called when the app is opened with a `ref` parameter (the deep-link reader hands its findings here). */
export function captureReferralContext(input: ReferralLinkInput, capturedByUserId: string | null, now: number = Date.now()): ReferralContext | null {
  const referrerId = normalizeReferrerId(input.ref);
  if (!referrerId) return null;
  session.set(REFERRER_ID_KEY, text(input.ref));
  const context: ReferralContext = {
    referrerId,
    referrerName: text(input.referrerName),
    adType: text(input.adType),
    adId: text(input.adId),
    companyId: text(input.companyId),
    companyName: text(input.companyName),
    capturedByUserId: text(capturedByUserId),
    capturedAt: new Date(now).toISOString(),
  };
  if (isImpersonating()) return context;
  const json = JSON.stringify(context);
  session.set(REFERRAL_CONTEXT_KEY, json);
  local.set(REFERRAL_CONTEXT_KEY, json);
  return context;
}

/** Reads both the full record and the short form ({ref, adType, adId, companyId, at}) older builds wrote. */
function parseContext(raw: string | null): ReferralContext | null {
  if (!raw) return null;
  let value: unknown;
  try {
    value = JSON.parse(raw);
  } catch {
    return null;
  }
  if (!isRecordObject(value)) return null;
  const referrerId = normalizeReferrerId(value.referrerId ?? value.ref);
  if (!referrerId) return null;
  const at = typeof value.at === 'number' ? new Date(value.at).toISOString() : text(value.capturedAt);
  return {
    referrerId,
    referrerName: text(value.referrerName),
    adType: text(value.adType),
    adId: text(value.adId),
    companyId: text(value.companyId),
    companyName: text(value.companyName),
    capturedByUserId: text(value.capturedByUserId),
    capturedAt: at,
  };
}

export function clearReferralContext(): void {
  session.remove(REFERRAL_CONTEXT_KEY);
  local.remove(REFERRAL_CONTEXT_KEY);
}

/** The stored context while it is younger than 7 days; an older or unreadable one is deleted. */
export function readReferralContext(now: number = Date.now()): ReferralContext | null {
  const context = parseContext(session.get(REFERRAL_CONTEXT_KEY)) ?? parseContext(local.get(REFERRAL_CONTEXT_KEY));
  if (!context) return null;
  const at = Date.parse(context.capturedAt);
  if (!Number.isFinite(at) || now - at > REFERRAL_CONTEXT_TTL_MS) {
    clearReferralContext();
    return null;
  }
  return context;
}

const differs = (a: string, b: string) => a !== '' && b !== '' && a !== b;

/** The referral the stored context gives for this listing and applicant, or null when it does not apply. */
export function referralForListing(
  listing: RawRecord,
  applicantId: string | null | undefined,
  now: number = Date.now(),
): { referrerId: string; token: string } | null {
  const context = readReferralContext(now);
  if (!context) return null;
  const applicant = text(applicantId);
  if (applicant && context.referrerId === applicant) return null;
  if (context.capturedByUserId && context.capturedByUserId !== applicant) return null;
  const info = listingRewardInfo(listing);
  if (differs(context.adType, info.adType) || differs(context.adId, info.adId) || differs(context.companyId, info.companyId)) return null;
  return { referrerId: context.referrerId, token: referralTokenFor(context.referrerId, info.adType, info.adId) };
}

// ---- typed or pasted codes ------------------------------------------------------------------------------

export type ReferralCodeProblem = 'invalid_referrer_id' | 'invalid_format' | 'self_referral' | 'ad_mismatch' | 'company_mismatch';

export type ReferralCodeResult =
  | { valid: true; empty: true; referrerId: ''; token: '' }
  | { valid: true; empty: false; referrerId: string; token: string }
  | { valid: false; reason: ReferralCodeProblem; expected?: { adType: ListingKind; adId: string } };

function hostOf(url: string): string {
  try {
    return new URL(url).host.toLowerCase();
  } catch {
    return '';
  }
}

/** The web domains whose links are share links: the public site and the backend's share pages. */
export function ownWebDomains(): string[] {
  return [hostOf(PUBLIC_WEB_ORIGIN), hostOf(API_BASE)].filter(Boolean);
}

function looksLikeLink(value: string): boolean {
  const lower = value.toLowerCase();
  if (lower.includes('ref=') || lower.includes('://') || /^(https?|zelvo):/.test(lower)) return true;
  return ownWebDomains().some((domain) => lower.includes(domain));
}

interface ParsedCode {
  referrer: string;
  adType: string;
  adId: string;
  companyId: string;
}

function parseLink(value: string): ParsedCode | null {
  let params: URLSearchParams;
  let path = '';
  try {
    const url = new URL(/^[a-z][a-z0-9+.-]*:/i.test(value) ? value : `https://${value.replace(/^\/+/, '')}`);
    params = url.searchParams;
    path = url.pathname;
    if (!params.has('ref') && value.includes('ref=')) throw new Error('query only');
  } catch {
    const query = value.includes('?') ? value.slice(value.indexOf('?') + 1) : value;
    params = new URLSearchParams(query.split('#')[0]);
  }
  const ref = params.get('ref');
  if (!ref) return null;
  const fromPath = /\/(job|school)\/([^/?#]+)/i.exec(path);
  let adId = text(params.get('adId'));
  if (!adId && fromPath) {
    try {
      adId = decodeURIComponent(fromPath[2]);
    } catch {
      adId = fromPath[2];
    }
  }
  return {
    referrer: ref,
    adType: text(params.get('adType')) || (fromPath ? fromPath[1].toLowerCase() : ''),
    adId,
    companyId: text(params.get('companyId')),
  };
}

function parseToken(value: string): ParsedCode {
  const parts = value.replace(/^SHK-/i, '').split('::').map((p) => p.trim());
  if (parts.length >= 3) return { referrer: parts[0], adType: parts[1], adId: parts.slice(2).join('::'), companyId: '' };
  return { referrer: parts[0] ?? '', adType: '', adId: parts[1] ?? '', companyId: '' };
}

export function parseReferralCode(input: unknown, listing: RawRecord | null | undefined, applicantId: unknown): ReferralCodeResult {
  const value = text(input);
  if (!value) return { valid: true, empty: true, referrerId: '', token: '' };
  let parsed: ParsedCode;
  if (looksLikeLink(value)) {
    const link = parseLink(value);
    if (!link) return { valid: false, reason: 'invalid_referrer_id' };
    parsed = link;
  } else if (value.includes('::')) {
    parsed = parseToken(value);
  } else {
    parsed = { referrer: value, adType: '', adId: '', companyId: '' };
  }
  const referrerId = normalizeReferrerId(parsed.referrer);
  if (!referrerId) return { valid: false, reason: 'invalid_format' };
  if (referrerId === normalizeReferrerId(applicantId)) return { valid: false, reason: 'self_referral' };
  const info = listing ? listingRewardInfo(listing) : null;
  if (info && (differs(parsed.adType, info.adType) || differs(parsed.adId, info.adId))) {
    return { valid: false, reason: 'ad_mismatch', expected: { adType: info.adType, adId: info.adId } };
  }
  if (info && differs(parsed.companyId, info.companyId)) return { valid: false, reason: 'company_mismatch' };
  const adType = info?.adType ?? (parsed.adType || 'job');
  const adId = info?.adId || parsed.adId;
  return { valid: true, empty: false, referrerId, token: referralTokenFor(referrerId, adType, adId) };
}
