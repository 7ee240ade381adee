// Which listings are shown, and with which badge: demo records, inactive listings, verification.
import { GUEST_NAME } from '../shared/guestProfile';
import { callEngine, engineReady } from '../platform/engine';
import { DEMO_EMAILS, DEMO_RECORD_IDS, DEMO_USER_IDS } from './config';
import { idOf, isRecord, objectAt, str } from './fields';
import type { RawRecord, VerificationSummary } from './types';

const DEMO_RECORD_ID_SET = new Set([
  'dev-job-101', 'dev-job-102', 'dev-job-103', 'dev-log-job-1', 'dev-log-job-2', 'dev-school-201', 'dev-school-202',
  'dev-saved-job-1', 'dev-saved-job-2', 'dev-saved-school-1',
]);
const DEMO_USER_ID_SET = new Set(['dev-driver-01', 'dev-logistics-01', 'dev-school-01']);
const DEMO_RECORD_PATTERN = /^dev-(job|log-job|school|saved-job|saved-school)-\d+$/i;
const DEMO_USER_PATTERN = /^dev-(driver|logistics|school)-\d+$/i;

// isDemoRecord and isInactiveListing are the engine's rules (core/listings/status) written again in
// TypeScript, on purpose: they gate every listing the app receives, and a feed page can arrive before the
// engine module has loaded, when a neutral answer would put demo or deleted listings on screen. They must
// not drift: listings.test.ts runs the engine's golden tables (core/golden/listings.json) against them.

/** Fixture and review records: dropped wherever listings or applications are loaded. */
export function isDemoRecord(record: unknown): boolean {
  if (!isRecord(record)) return false;
  if (record.isSeed === true || record.isDevSeed === true) return true;
  for (const key of ['id', 'jobId', 'schoolId']) {
    const id = idOf(record[key]);
    if (id && (DEMO_RECORD_ID_SET.has(id) || DEMO_RECORD_IDS.includes(id) || DEMO_RECORD_PATTERN.test(id))) return true;
  }
  for (const key of ['authorId', 'companyId', 'ownerId']) {
    const id = idOf(record[key]);
    if (id && (DEMO_USER_ID_SET.has(id) || DEMO_USER_IDS.includes(id) || DEMO_USER_PATTERN.test(id))) return true;
  }
  if (DEMO_EMAILS.length) {
    const email = (str(record.email) || str(objectAt(record, 'contact').email)).toLowerCase();
    if (email && DEMO_EMAILS.includes(email)) return true;
  }
  return false;
}

const INACTIVE_STATUSES = new Set(['deleted', 'trashed', 'archived', 'paused', 'hidden', 'closed', 'rejected', 'inactive']);

export function isInactiveListing(record: unknown): boolean {
  if (!isRecord(record)) return true;
  if (record.isActive === false || record.deleted === true) return true;
  const deletedAt = record.deletedAt;
  if (deletedAt !== undefined && deletedAt !== null && deletedAt !== false && deletedAt !== '') return true;
  return INACTIVE_STATUSES.has(str(record.status).toLowerCase());
}

function contractVerified(raw: RawRecord): boolean {
  return raw.isContractVerified === true || raw.verificationStatus === 'verified' || raw.companyVerified === true;
}

/** A corporate-registry check alone never yields the badge: the contract check must stand behind it. */
export function verificationSummary(raw: RawRecord): VerificationSummary {
  const status = raw.verificationStatus;
  const barred = raw.isContractVerified === false || (typeof status === 'string' && status !== '' && status !== 'verified');
  const isContractVerified = !barred && contractVerified(raw);
  const corporateNumberVerified = raw.corporateNumberVerified === true || raw.registryChecked === true;
  const verified = !barred && !(corporateNumberVerified && !isContractVerified) && (isContractVerified || raw.authorVerified === true);
  const verifiedAt = verified ? str(raw.authorVerifiedAt) || str(raw.verifiedAt) || null : null;
  return { verified, isContractVerified, corporateNumberVerified, verifiedAt };
}

export function isVerifiedListing(listing: RawRecord): boolean {
  const status = listing.verificationStatus;
  if (!(status === undefined || status === null || status === '' || status === 'verified')) return false;
  const contract = contractVerified(listing);
  if ((listing.corporateNumberVerified === true || listing.registryChecked === true) && !contract) return false;
  if (listing.isContractVerified === false && listing.verified !== true) return false;
  return contract || listing.authorVerified === true || listing.verified === true;
}

export function verifiedBadgeDate(listing: RawRecord): string | null {
  return str(listing.authorVerifiedAt) || str(listing.verifiedAt) || null;
}

// ---- residence and ownership ---------------------------------------------------------------------------------

// The residence rule is the server's own (it refuses with JAPAN_RESIDENTS_ONLY), taken from the engine.
// Only the two fields the rule reads cross into it, so cards can ask per render without copying whole
// listings. Before the engine has loaded the answers are neutral (nobody counts as abroad): the server
// still checks every application.
function residenceOf(profile: RawRecord | null | undefined): RawRecord {
  return { residenceCountry: typeof profile?.residenceCountry === 'string' ? profile.residenceCountry : '' };
}

export function residesAbroad(profile: RawRecord | null | undefined): boolean {
  if (!engineReady()) return false;
  try {
    return callEngine('residesAbroad', residenceOf(profile));
  } catch {
    return false;
  }
}

/** Jobs that are not international take applications only from people living in Japan. */
export function canApplyFromResidence(job: RawRecord, profile: RawRecord | null | undefined): boolean {
  if (!engineReady()) return true;
  try {
    return callEngine('canApplyFromResidence', { isInternational: job?.isInternational === true }, residenceOf(profile));
  } catch {
    return true;
  }
}

function ids(record: RawRecord, keys: string[]): string[] {
  return keys.map((k) => idOf(record[k])).filter(Boolean);
}

/** The signed-in company's own listing (by ids; by name only when the listing carries no owner ids). */
export function isOwnListing(listing: RawRecord, profile: RawRecord | null | undefined, nameKeys = ['company']): boolean {
  if (listing.isMine === true) return true;
  if (!profile) return false;
  const mine = ids(profile, ['accountId', 'userId', 'companyId', 'id']);
  const owners = ids(listing, ['companyId', 'authorId', 'ownerId']);
  if (owners.length) return mine.length > 0 && owners.some((o) => mine.includes(o));
  const names = [str(profile.companyName), str(profile.fullName)].filter((n) => n && n !== GUEST_NAME);
  return nameKeys.some((k) => {
    const name = str(listing[k]);
    return name !== '' && names.includes(name);
  });
}
