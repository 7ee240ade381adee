// Private notes around interviews, kept on the device per account. A company's copy and a driver's copy
// hold different fields; whatever belongs to the other side is stripped on every read and write, so a
// shared device or a copied store never shows one side's private notes to the other.
import { mapEngine } from '../../../platform/engine';
import {
  APP_INTERVIEW_META_KEY,
  COMPANY_HR_META_KEY,
  DRIVER_APP_MEMO_KEY,
  INTERVIEW_META_KEY,
} from '../../../session/accountStorageKeys';
import { local } from '../../../shared/storage';

export const META_EVENT = 'zelvo-interview-meta-updated';
const COMPANY_PREFIX = `${COMPANY_HR_META_KEY}:`;
const DRIVER_PREFIX = `${DRIVER_APP_MEMO_KEY}:`;
const LEGACY_KEYS = [INTERVIEW_META_KEY, APP_INTERVIEW_META_KEY];

export type MetaSide = 'company' | 'driver';

export interface CallLog {
  at?: string;
  note?: string;
  [extra: string]: unknown;
}

export interface InterviewMetaEntry {
  schedule?: Record<string, unknown>;
  callLogs?: CallLog[];
  lastQuickReply?: { presetKey: string; text: string; at: string };
  rating?: number;
  hrNote?: string;
  tags?: string[];
  driverPersonalMemo?: string;
}

export type InterviewMeta = Record<string, InterviewMetaEntry>;

export function metaKey(side: MetaSide, accountId: string): string {
  return (side === 'company' ? COMPANY_PREFIX : DRIVER_PREFIX) + accountId;
}

export function stripForSide(meta: unknown, side: MetaSide): InterviewMeta {
  const out: InterviewMeta = {};
  if (!meta || typeof meta !== 'object' || Array.isArray(meta)) return out;
  const entries = Object.entries(meta as Record<string, unknown>).filter(
    (e): e is [string, Record<string, unknown>] => !!e[1] && typeof e[1] === 'object' && !Array.isArray(e[1]),
  );
  // The engine's field list is the one the server's copy of the notes obeys as well; one crossing for all.
  const stripped = mapEngine('interviewMetaForSide', entries.map(([, raw]) => [raw, side]));
  entries.forEach(([id], i) => {
    out[id] = stripped[i] as InterviewMetaEntry;
  });
  return out;
}

export function readMeta(side: MetaSide, accountId: string | null): InterviewMeta {
  if (!accountId) return {};
  return stripForSide(local.getJson<unknown>(metaKey(side, accountId), {}), side);
}

/** Stores the whole object (stripped) and tells every open page. */
export function writeMeta(side: MetaSide, accountId: string | null, meta: InterviewMeta): void {
  if (!accountId) return;
  local.setJson(metaKey(side, accountId), stripForSide(meta, side));
  try {
    window.dispatchEvent(new CustomEvent(META_EVENT, { detail: { side, accountId } }));
  } catch {
    /* no window (tests without a DOM) */
  }
}

export function updateEntry(side: MetaSide, accountId: string | null, appId: string, patch: Partial<InterviewMetaEntry>): InterviewMeta {
  const meta = readMeta(side, accountId);
  meta[appId] = { ...(meta[appId] ?? {}), ...patch };
  writeMeta(side, accountId, meta);
  return meta;
}

/** Puts one application's notes in place as a whole (the server's copy when it wins). */
export function replaceEntry(side: MetaSide, accountId: string | null, appId: string, entry: InterviewMetaEntry): InterviewMeta {
  const meta = readMeta(side, accountId);
  meta[appId] = entry;
  writeMeta(side, accountId, meta);
  return readMeta(side, accountId);
}

/** Every schedule the home summary may use: the account's own store first, the legacy keys last. */
export function summaryMeta(side: MetaSide, accountId: string | null): InterviewMeta {
  const merged: InterviewMeta = {};
  for (const key of LEGACY_KEYS) Object.assign(merged, stripForSide(local.getJson<unknown>(key, {}), side));
  Object.assign(merged, readMeta(side, accountId));
  return merged;
}
