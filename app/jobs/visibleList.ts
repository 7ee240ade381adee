// The job list the feed shows: the company's own jobs, the jobs this device published and has not yet
// seen from the server, and the feed — each id once, withdrawn, expired, purged and demo records left out.
import { idOf, isRecord } from './fields';
import { isDemoRecord } from './status';
import type { RawRecord } from './types';
import { PUBLISHED_SCHOOLS_KEY } from '../session/accountStorageKeys';
import { local } from '../shared/storage';

export { PUBLISHED_SCHOOLS_KEY };

export interface CompanyVerification {
  verified: boolean;
  verifiedAt?: string | null;
}

export interface VisibleListInput<T extends RawRecord> {
  own: T[];
  published: T[];
  feed: T[];
  role: string;
  /** Ids the user removed for good ("ad_job:<id>" / "ad_school:<id>"). */
  purged?: Set<string>;
  purgePrefix?: 'ad_job:' | 'ad_school:';
  companyVerification?: CompanyVerification | null;
  now?: number;
}

function hidden(record: RawRecord, purged: Set<string> | undefined, prefix: string, now: number): boolean {
  const id = idOf(record.id);
  if (!id || isDemoRecord(record)) return true;
  if (purged?.has(prefix + id)) return true;
  if (record.isActive === false || record.deleted === true || record.deletedAt) return true;
  if (typeof record.status === 'string' && record.status.trim() !== '' && record.status.trim().toLowerCase() !== 'active') return true;
  if (record.expiresAt) {
    const t = new Date(String(record.expiresAt)).getTime();
    if (Number.isFinite(t) && t <= now) return true;
  }
  return false;
}

export function buildVisibleListings<T extends RawRecord>(input: VisibleListInput<T>): T[] {
  const now = input.now ?? Date.now();
  const prefix = input.purgePrefix ?? 'ad_job:';
  const isCompany = input.role === 'company' || input.role === 'agency';
  const feedIds = new Set(input.feed.map((r) => idOf(r.id)));
  // While the feed has data, a published copy is shown only until the server lists it (or when it is a
  // local draft the server will never list).
  const published = input.feed.length
    ? input.published.filter((r) => {
        const id = idOf(r.id);
        return id.startsWith('local_') || id.startsWith('dev-') || feedIds.has(id);
      })
    : input.published;

  const seen = new Set<string>();
  const out: T[] = [];
  const add = (record: T, own: boolean) => {
    if (!isRecord(record) || hidden(record, input.purged, prefix, now)) return;
    const id = idOf(record.id);
    if (seen.has(id)) return;
    seen.add(id);
    if (own && input.companyVerification) {
      const verified = input.companyVerification.verified || record.authorVerified === true;
      out.push({ ...record, verified, verifiedAt: verified ? input.companyVerification.verifiedAt ?? record.verifiedAt ?? null : null });
    } else {
      out.push(record);
    }
  };
  if (isCompany) for (const r of input.own) add(r, true);
  for (const r of published) add(r, false);
  for (const r of input.feed) add(r, false);
  return out;
}

/** The locally published jobs (a device-wide mirror written by the publishing screens). */
export function readPublished(key: string): RawRecord[] {
  const parsed = local.getJson<unknown>(key, []);
  return Array.isArray(parsed) ? parsed.filter(isRecord) : [];
}
