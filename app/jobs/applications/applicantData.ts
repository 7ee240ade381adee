// The request body of an application: who applies (name, contact, licence) and the snapshot of the profile.
import type { ApplicationPostBody } from './api';
import { applicantSnapshot } from './profile';
import type { ListingKind, RawRecord } from './types';

const MAX_LICENSE_TEXT = 100;
const text = (v: unknown): string => (typeof v === 'string' ? v.trim() : '');

export function licenseText(profile: RawRecord): string {
  const list = Array.isArray(profile.driverLicenses) ? profile.driverLicenses.filter((l) => typeof l === 'string' && l.trim()) : [];
  const joined = list.length ? list.join(',') : text(profile.license) || text(profile.licenseType);
  return joined.slice(0, MAX_LICENSE_TEXT);
}

export function applicationBody(input: {
  kind: ListingKind;
  targetId: string;
  profile: RawRecord;
  referrerId: string | null;
  title?: string;
  enrollmentMeta?: Record<string, unknown>;
  branchId?: string | null;
  branchName?: string | null;
}): ApplicationPostBody {
  const { profile } = input;
  const snapshot = applicantSnapshot(profile);
  const body: ApplicationPostBody = {
    type: input.kind,
    targetId: input.targetId,
    applicantData: {
      name: text(profile.name) || text(profile.fullName),
      phone: text(profile.phone),
      email: text(profile.email),
      license: licenseText(profile),
    },
    referrerId: input.referrerId,
  };
  if (input.title) body.applicantData.title = input.title;
  if (input.enrollmentMeta) body.applicantData.enrollmentMeta = input.enrollmentMeta;
  if (Object.keys(snapshot).length) body.applicantData.applicantInfo = snapshot;
  if (input.branchId || input.branchName) {
    if (input.branchId) body.branchId = input.branchId;
    if (input.branchName) body.branchName = input.branchName;
  }
  return body;
}
