// The action a guest started before signing in (apply, save, share), remembered across the sign-in:
// a copy in this tab's session storage (2 h) and a backup in local storage (30 min) for a web view that
// was restarted in between. Never kept in an administrator's view-as session.
import { isImpersonating } from '../../session/impersonation';
import { local, session } from '../../shared/storage';
import { idText } from './ids';
import { isRecordObject, type RawRecord } from './types';

export const PENDING_APPLY_KEY = 'zelvo_pending_apply_v1';
export const PENDING_APPLY_BACKUP_KEY = 'zelvo_pending_apply_backup_v1';
export const SESSION_COPY_TTL_MS = 2 * 60 * 60 * 1000;
export const BACKUP_TTL_MS = 30 * 60 * 1000;
const FUTURE_TOLERANCE_MS = 60_000;
const MAX_INLINE_IMAGE = 8192;

export type PendingApplyType = 'job' | 'school' | 'save' | 'shoukai';
const TYPES = new Set<string>(['job', 'school', 'save', 'shoukai']);

export interface PendingApply {
  type: PendingApplyType;
  id: string;
  branchId?: string | null;
  branchName?: string | null;
  savedAt: number;
  opts: Record<string, unknown>;
  itemSnapshot: RawRecord | null;
}

const SNAPSHOT_FIELDS = [
  'id', 'title', 'name', 'type', 'company', 'schoolName', 'ownerId', 'authorId', 'companyId', 'logo', 'image',
  'isInternational', 'hasShoukai', 'shoukaiFee', 'shoukaiAmount', 'shoukai', 'hiringScope', 'branches', 'email', 'isSchool',
];

/** Enough of the listing to resume: the full record is read again when the intent is dispatched. */
export function slimSnapshot(listing: RawRecord | null | undefined): RawRecord | null {
  if (!isRecordObject(listing)) return null;
  const out: RawRecord = {};
  for (const field of SNAPSHOT_FIELDS) {
    if (!(field in listing)) continue;
    const value = listing[field];
    if ((field === 'logo' || field === 'image') && typeof value === 'string' && value.startsWith('data:') && value.length > MAX_INLINE_IMAGE) continue;
    out[field] = value;
  }
  out._slimmed = true;
  return out;
}

export function isSlimSnapshot(listing: unknown): boolean {
  return isRecordObject(listing) && listing._slimmed === true;
}

export function clearPendingApply(): void {
  session.remove(PENDING_APPLY_KEY);
  local.remove(PENDING_APPLY_BACKUP_KEY);
}

export function savePendingApply(
  input: { type: PendingApplyType; item: RawRecord | null | undefined; opts?: Record<string, unknown> },
  now: number = Date.now(),
): PendingApply | null {
  if (isImpersonating()) return null;
  const id = idText(input.item?.id);
  if (!TYPES.has(input.type) || !id) {
    clearPendingApply();
    return null;
  }
  const { promptedCompleteProfile: _dropped, ...opts } = input.opts ?? {};
  const record: PendingApply = {
    type: input.type,
    id,
    branchId: (opts.branchId as string | undefined) ?? null,
    branchName: (opts.branchName as string | undefined) ?? null,
    savedAt: now,
    opts,
    itemSnapshot: slimSnapshot(input.item),
  };
  const text = JSON.stringify(record);
  session.set(PENDING_APPLY_KEY, text);
  local.set(PENDING_APPLY_BACKUP_KEY, text);
  return record;
}

function readValid(text: string | null, ttlMs: number, now: number): PendingApply | null {
  if (!text) return null;
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  if (!isRecordObject(value) || !TYPES.has(String(value.type)) || !idText(value.id)) return null;
  const savedAt = Number(value.savedAt);
  if (!Number.isFinite(savedAt) || now - savedAt > ttlMs || savedAt - now > FUTURE_TOLERANCE_MS) return null;
  return {
    type: value.type as PendingApplyType,
    id: idText(value.id),
    branchId: (value.branchId as string | null | undefined) ?? null,
    branchName: (value.branchName as string | null | undefined) ?? null,
    savedAt,
    opts: isRecordObject(value.opts) ? value.opts : {},
    itemSnapshot: isRecordObject(value.itemSnapshot) ? value.itemSnapshot : null,
  };
}

/** The session copy, else the backup; an expired, future-dated or malformed record is deleted. */
export function loadPendingApply(now: number = Date.now()): PendingApply | null {
  if (isImpersonating()) return null;
  const fromSession = readValid(session.get(PENDING_APPLY_KEY), SESSION_COPY_TTL_MS, now);
  if (fromSession) return fromSession;
  session.remove(PENDING_APPLY_KEY);
  const fromBackup = readValid(local.get(PENDING_APPLY_BACKUP_KEY), BACKUP_TTL_MS, now);
  if (!fromBackup) local.remove(PENDING_APPLY_BACKUP_KEY);
  return fromBackup;
}
