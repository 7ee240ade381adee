// The local block list: listings, companies and users this device no longer wants to see. Entries are
// "<type>:<id>" (types job, school, company, user, any, *) or a bare id.
import { BLOCKED_TARGETS_KEY } from '../session/accountStorageKeys';
import { local } from '../shared/storage';

export const BLOCKED_TARGETS_EVENT = 'zelvo:blocked-targets-changed';

let cachedText: string | null | undefined;
let cachedList: string[] = [];

function readText(): string | null {
  return local.get(BLOCKED_TARGETS_KEY);
}

export function getBlockedTargets(): string[] {
  const text = readText();
  if (text === cachedText) return cachedList;
  cachedText = text;
  try {
    const parsed: unknown = text ? JSON.parse(text) : [];
    cachedList = Array.isArray(parsed) ? parsed.filter((v): v is string => typeof v === 'string') : [];
  } catch {
    cachedList = [];
  }
  return cachedList;
}

export function isBlocked(type: string | null | undefined, id: string | null | undefined): boolean {
  if (!id) return false;
  const list = getBlockedTargets();
  if (list.length === 0) return false;
  if (type) {
    return [`${type}:${id}`, `company:${id}`, `user:${id}`, `any:${id}`, `*:${id}`, id].some((entry) => list.includes(entry));
  }
  return list.some((entry) => entry === `any:${id}` || entry === `*:${id}` || entry === id || entry.endsWith(`:${id}`));
}

function write(list: string[]): void {
  // Storage full or unavailable: the change lives until reload.
  local.setJson(BLOCKED_TARGETS_KEY, list);
  cachedText = undefined;
  window.dispatchEvent(new CustomEvent(BLOCKED_TARGETS_EVENT, { detail: { blocked: list } }));
}

export function blockTarget(type: string, id: string): void {
  const entry = `${type}:${id}`;
  const list = getBlockedTargets();
  if (!list.includes(entry)) write([...list, entry]);
}

export function unblockTarget(type: string, id: string): void {
  const list = getBlockedTargets();
  const next = list.filter((e) => e !== `${type}:${id}` && e !== id);
  if (next.length !== list.length) write(next);
}
