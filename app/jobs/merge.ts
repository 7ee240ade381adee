// Newest-first order and merging of listing lists by id.
import { idOf } from './fields';

const collator = new Intl.Collator('en', { numeric: true });

function timeOf(record: { publishedAt?: unknown; createdAt?: unknown }): number {
  const value = record.publishedAt || record.createdAt;
  if (typeof value !== 'string' && typeof value !== 'number') return 0;
  const t = new Date(value).getTime();
  return Number.isFinite(t) ? t : 0;
}

/** Larger publication time first; equal times by id, descending in natural order ("j10" before "j9"). */
export function compareNewest(a: Record<string, unknown>, b: Record<string, unknown>): number {
  const diff = timeOf(b) - timeOf(a);
  if (diff !== 0) return diff;
  return collator.compare(idOf(b.id), idOf(a.id));
}

/**
 * Lays `incoming` over `existing` by id (a shallow merge, so fields only the older copy has survive),
 * drops records with isActive false, and sorts newest first.
 */
export function mergeListings<T extends Record<string, unknown>>(existing: T[], incoming: T[]): T[] {
  const byId = new Map<string, T>();
  for (const record of existing) {
    const id = idOf(record.id);
    if (id) byId.set(id, record);
  }
  for (const record of incoming) {
    const id = idOf(record.id);
    if (!id) continue;
    const before = byId.get(id);
    byId.set(id, before ? ({ ...before, ...record } as T) : record);
  }
  return [...byId.values()].filter((r) => r.isActive !== false).sort(compareNewest);
}
