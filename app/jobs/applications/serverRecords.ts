// Server application records -> `Application`, and the merge that keeps what only the device knows (the
// reward text, the referral token, the snapshot it sent) when the server copy replaces the local one.
import { idText, isDemoApplicationTarget, isDevId } from './ids';
import { listingRewardInfo } from './records';
import { isRecordObject, normalizeStatus, PHONE_VISIBLE_STATUSES, type Application, type RawRecord } from './types';

/** Set (non-enumerable, so never stored) on a mapped record whose server copy named no referrer at all. */
export const NO_REFERRER_FIELDS = '__noReferrerFields';

const text = (v: unknown): string => (typeof v === 'string' ? v.trim() : typeof v === 'number' && Number.isFinite(v) ? String(v) : '');

export function referralTokenFor(referrerId: string, kind: string, adId: string): string {
  return adId ? `SHK-${referrerId}::${kind}::${adId}` : referrerId;
}

export function localeDateText(iso: string): string {
  const d = new Date(iso);
  if (Number.isNaN(d.getTime())) return '';
  try {
    return d.toLocaleDateString();
  } catch {
    return iso.slice(0, 10);
  }
}

function applicantInfoOf(raw: RawRecord): Record<string, unknown> {
  const data = isRecordObject(raw.applicantData) ? raw.applicantData : {};
  const snapshot = isRecordObject(data.applicantInfo) ? data.applicantInfo : isRecordObject(raw.applicantSnapshot) ? raw.applicantSnapshot : {};
  const info: Record<string, unknown> = { ...snapshot };
  const userId = text(snapshot.userId) || text(raw.applicantId);
  if (userId) info.userId = userId;
  const fullName = text(snapshot.fullName) || text(data.name);
  if (fullName) info.fullName = fullName;
  const phone = text(snapshot.phone) || text(data.phone);
  if (phone) info.phone = phone;
  const email = text(snapshot.email) || text(data.email);
  if (email) info.email = email;
  const licenses = Array.isArray(info.driverLicenses) ? info.driverLicenses : [];
  if (licenses.length === 0 && text(data.license)) {
    info.driverLicenses = text(data.license).split(',').map((s) => s.trim()).filter(Boolean);
  }
  return info;
}

/** One server record; null for records without id and for fixture records. */
export function mapServerApplication(raw: unknown): Application | null {
  if (!isRecordObject(raw)) return null;
  const id = idText(raw.id);
  const targetId = idText(raw.targetId) || idText(raw.jobId) || idText(raw.schoolId);
  if (!id || isDevId(id) || isDemoApplicationTarget(targetId)) return null;

  const isSchool = raw.type === 'school' || raw.targetType === 'school' || raw.isSchool === true;
  const kind = isSchool ? 'school' : 'job';
  const target = isRecordObject(raw.target) ? raw.target : null;
  const data = isRecordObject(raw.applicantData) ? raw.applicantData : {};
  const status = normalizeStatus(raw.status);
  const createdAt = text(raw.createdAt) || text(raw.appliedAt);
  const reward = target ? listingRewardInfo({ ...target, ...(isSchool ? { isSchool: true } : {}) }) : null;

  const app: Application = {
    id,
    serverId: id,
    status,
    ownerId: text(raw.ownerId) || text(target?.ownerId) || text(target?.authorId) || text(target?.companyId) || null,
    applicantId: text(raw.applicantId) || null,
    appliedAt: createdAt,
    appliedDate: localeDateText(createdAt),
    updatedAt: text(raw.updatedAt) || createdAt,
    applicantInfo: applicantInfoOf(raw),
    branchId: text(raw.branchId) || null,
    branchName: text(raw.branchName) || null,
    interviewSchedule: isRecordObject(raw.interviewSchedule) ? raw.interviewSchedule : null,
    target,
    targetRemoved: !target || target.status === 'deleted',
    boundAdId: targetId,
    boundAdType: kind,
    enrollmentMeta: isRecordObject(raw.enrollmentMeta) ? raw.enrollmentMeta : isRecordObject(data.enrollmentMeta) ? data.enrollmentMeta : null,
    pendingSync: false,
  };

  if (isSchool) {
    app.isSchool = true;
    app.schoolId = targetId;
    const name = text(target?.name) || text(target?.schoolName) || text(raw.schoolName) || text(raw.company);
    app.schoolName = name;
    app.company = name;
    app.title = text(raw.title) || text(data.title) || text(target?.type) || text(target?.title);
    const fee = target && (typeof target.shoukaiFee === 'number' && target.shoukaiFee > 0 ? target.shoukaiFee : null);
    const amount = fee ? `¥${fee.toLocaleString('ja-JP')}` : reward?.amount || text(raw.shoukaiAmount);
    if (amount) app.shoukaiAmount = amount;
  } else {
    app.jobId = targetId;
    app.title = text(target?.title) || text(raw.title) || text(data.title);
    app.company = text(target?.company) || text(target?.companyName) || text(raw.company);
    const amount = reward?.amount || text(raw.shoukaiAmount);
    if (amount) app.shoukaiAmount = amount;
  }
  const logo = text(target?.logo) || text(raw.logo);
  if (logo) app.logo = logo;

  const shoukaiId = text(raw.shoukaiId) || text(raw.referrerId);
  app.shoukaiId = shoukaiId || null;
  app.referralToken = shoukaiId ? referralTokenFor(shoukaiId, kind, targetId) : null;
  if (!('shoukaiId' in raw) && !('referrerId' in raw)) {
    Object.defineProperty(app, NO_REFERRER_FIELDS, { value: true, enumerable: false, configurable: true });
  }
  const paid = typeof raw.shoukaiPaid === 'boolean' ? raw.shoukaiPaid : typeof raw.referralPaid === 'boolean' ? raw.referralPaid : undefined;
  if (paid !== undefined) {
    app.shoukaiPaid = paid;
    app.paid = paid;
  }
  app.hasShoukai = raw.hasShoukai === true || Boolean(reward?.hasReward) || Boolean(app.shoukaiAmount);

  // After an offer: the support organisation's case and the onboarding step it (or the company) recorded.
  const rsoCaseId = text(raw.rsoCaseId);
  if (rsoCaseId) app.rsoCaseId = rsoCaseId;
  if (isRecordObject(raw.rsoAssignment)) app.rsoAssignment = raw.rsoAssignment;
  if (raw.onboardingStep !== undefined && raw.onboardingStep !== null) app.onboardingStep = raw.onboardingStep;
  if (typeof raw.thirdPartySharingConsentGranted === 'boolean') app.thirdPartySharingConsentGranted = raw.thirdPartySharingConsentGranted;

  const phone = text(raw.targetPhone);
  if (phone && PHONE_VISIBLE_STATUSES.has(status)) app.targetPhone = phone;
  if (target && (target.authorVerified === true || target.verified === true)) {
    app.authorVerified = true;
    const at = text(target.authorVerifiedAt) || text(target.verifiedAt);
    if (at) app.authorVerifiedAt = at;
  }
  if (isRecordObject(raw.applicantLicense)) {
    app.applicantLicense = { type: text(raw.applicantLicense.type), status: text(raw.applicantLicense.status) };
  }
  return app;
}

export function mapServerApplications(list: unknown): Application[] {
  if (!Array.isArray(list)) return [];
  return list.map(mapServerApplication).filter((a): a is Application => a !== null);
}

const empty = (v: unknown) => v === undefined || v === null || v === '';
const FILLED_FROM_LOCAL = [
  'hasShoukai', 'shoukaiAmount', 'shoukaiPaid', 'paid', 'referralToken', 'ownerId', 'enrollmentMeta', 'boundAdType',
  'title', 'schoolName', 'company',
] as const;

/** One server record over its local counterpart (same server id, or same id). */
export function mergeServerRecord(server: Application, local: Application | undefined): Application {
  if (!local) return server;
  const out: Application = { ...server };
  if (NO_REFERRER_FIELDS in server) Object.defineProperty(out, NO_REFERRER_FIELDS, { value: true, enumerable: false, configurable: true });
  for (const field of FILLED_FROM_LOCAL) {
    if ((empty(out[field]) || (field === 'hasShoukai' && out.hasShoukai === false)) && !empty(local[field])) {
      (out as Record<string, unknown>)[field] = local[field];
    }
  }
  out.applicantInfo = { ...(local.applicantInfo ?? {}), ...(server.applicantInfo ?? {}) };
  if (typeof server.shoukaiPaid !== 'boolean' && typeof local.shoukaiPaid === 'boolean') {
    out.shoukaiPaid = local.shoukaiPaid;
    out.paid = local.shoukaiPaid;
  }
  if (!out.shoukaiId && NO_REFERRER_FIELDS in server && local.shoukaiId) {
    out.shoukaiId = local.shoukaiId;
    out.referralToken = local.referralToken ?? out.referralToken;
  }
  return out;
}

/** The server list with local knowledge laid in, plus local referred-by-me records the server did not send. */
export function mergeServerApplications(serverApps: readonly Application[], localApps: readonly Application[]): Application[] {
  const byKey = new Map<string, Application>();
  for (const local of localApps) {
    if (local.serverId) byKey.set(local.serverId, local);
    if (!byKey.has(local.id)) byKey.set(local.id, local);
  }
  const merged = serverApps.map((s) => mergeServerRecord(s, byKey.get(s.serverId ?? s.id) ?? byKey.get(s.id)));
  const serverIds = new Set(serverApps.flatMap((s) => [s.id, s.serverId].filter(Boolean) as string[]));
  for (const local of localApps) {
    if (local.isReferredByMe && !serverIds.has(local.serverId ?? local.id) && !serverIds.has(local.id)) merged.push(local);
  }
  return merged;
}
