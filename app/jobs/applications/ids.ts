// What an id says about a record: device-only ("local_"), fixture ("dev-"), or issued by the server
// ("job_", "school_"/"sch_") — the apply and retry rules depend on it.
import { isDemoRecord } from '../status';

export const LOCAL_ID_PREFIX = 'local_';

export function idText(value: unknown): string {
  if (typeof value === 'string') return value.trim();
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return '';
}

export const isLocalId = (id: unknown): boolean => idText(id).startsWith(LOCAL_ID_PREFIX);
export const isDevId = (id: unknown): boolean => idText(id).startsWith('dev-');

/** Ids that are never sent to the server: fixtures and listings published only on this device. */
export const isDeviceOnlyListingId = (id: unknown): boolean => isDevId(id) || isLocalId(id);

export const isServerJobId = (id: unknown): boolean => idText(id).startsWith('job_');
export const isServerSchoolId = (id: unknown): boolean => /^(school_|sch_)/.test(idText(id));

/** Fixture records: "dev-" ids or targets, and the fixed demo listings of the feed. */
export function isDemoApplicationTarget(targetId: unknown): boolean {
  const id = idText(targetId);
  if (!id) return false;
  return id.startsWith('dev-') || isDemoRecord({ id });
}

/** A stored record's id: a finite number or a string of 1 to 128 characters. */
export function isValidRecordId(id: unknown): boolean {
  if (typeof id === 'number') return Number.isFinite(id);
  return typeof id === 'string' && id.length >= 1 && id.length <= 128;
}
