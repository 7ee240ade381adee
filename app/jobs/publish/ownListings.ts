// The account's own listings as the page shows them: normalized owner copies (private branch phones kept),
// replaced in place after a save and put first when new.
import { normalizeJobListing, normalizeSchoolListing } from '../normalize';
import type { AdKind } from './form';

export type OwnListing = Record<string, unknown> & { id: string; kind: AdKind; status: string };

export function toOwnListing(kind: AdKind, raw: Record<string, unknown>): OwnListing | null {
  const normalized = kind === 'school' ? normalizeSchoolListing(raw, { isMine: true }) : normalizeJobListing(raw, { keepPrivatePhones: true });
  if (!normalized) return null;
  return { ...raw, ...normalized, kind, isMine: true, status: String(normalized.status || 'active') } as OwnListing;
}

/** The saved record replaces its older copy, or goes first. */
export function upsertOwn(list: readonly OwnListing[], record: OwnListing): OwnListing[] {
  const at = list.findIndex((l) => l.id === record.id && l.kind === record.kind);
  if (at < 0) return [record, ...list];
  const next = [...list];
  next[at] = record;
  return next;
}

export const ADS_UPDATED_EVENT = 'zelvo-company-ads-updated';

export function announceAdsUpdated(): void {
  try {
    window.dispatchEvent(new CustomEvent(ADS_UPDATED_EVENT));
  } catch {
    /* no window */
  }
}
