// The trash of the profile area: a bounded set of listing keys ("ad_job:<id>", "ad_school:<id>") per account,
// plus the set deleted for good that the feed also reads.
import { PURGED_AD_IDS_KEY, PURGED_SCHOOLS_KEY, TRASHED_SCHOOLS_KEY } from '../../session/accountStorageKeys';
import { readUserDraft, writeUserDraft } from '../../session/drafts';
import { local } from '../../shared/storage';
import type { AdKind } from './form';

export const HIDDEN_SECTION = 'hidden_my_ads';
export const PURGED_SECTION = 'purged_my_ads';
const MAX_KEYS = 1000;
const MAX_KEY_LENGTH = 160;

export const adKey = (kind: AdKind, id: string) => `ad_${kind}:${id}`;

function clean(keys: Iterable<string>): string[] {
  const out = [...new Set([...keys].filter((k) => typeof k === 'string' && k.length > 0 && k.length <= MAX_KEY_LENGTH))];
  return out.slice(Math.max(0, out.length - MAX_KEYS));
}

export function readKeys(section: string, owner: string): Set<string> {
  const stored = readUserDraft<unknown>(section, [], owner);
  return new Set(Array.isArray(stored) ? clean(stored as string[]) : []);
}

export function writeKeys(section: string, owner: string, keys: Iterable<string>): void {
  writeUserDraft(section, clean(keys), owner);
}

export function addKeys(section: string, owner: string, keys: string[]): Set<string> {
  const next = readKeys(section, owner);
  for (const k of keys) next.add(k);
  writeKeys(section, owner, next);
  return next;
}

export function removeKeys(section: string, owner: string, keys: string[]): Set<string> {
  const next = readKeys(section, owner);
  for (const k of keys) next.delete(k);
  writeKeys(section, owner, next);
  return next;
}

const TRASHED_SCHOOLS = TRASHED_SCHOOLS_KEY;
const PURGED_SCHOOLS = PURGED_SCHOOLS_KEY;
const PURGED_IDS = `${PURGED_AD_IDS_KEY}:`;

function editIdList(key: string, add: string[], remove: string[] = []): void {
  const stored = local.getJson<unknown>(key, []);
  const set = new Set(Array.isArray(stored) ? (stored as unknown[]).map(String) : []);
  for (const id of remove) set.delete(id);
  for (const id of add) set.add(id);
  local.setJson(key, [...set]);
}

/** The academy reads the trashed school ids; it is rewritten from the hidden set. */
export function syncTrashedSchools(hidden: Set<string>): void {
  const ids = [...hidden].filter((k) => k.startsWith('ad_school:')).map((k) => k.slice('ad_school:'.length));
  local.setJson(TRASHED_SCHOOLS, ids);
}

export function recordPurged(owner: string, items: { kind: AdKind; id: string }[]): void {
  const keys = items.map((i) => adKey(i.kind, i.id));
  editIdList(`${PURGED_IDS}${owner}`, keys);
  addKeys(PURGED_SECTION, owner, keys);
  const schools = items.filter((i) => i.kind === 'school').map((i) => i.id);
  if (schools.length) {
    editIdList(PURGED_SCHOOLS, schools);
    editIdList(TRASHED_SCHOOLS, [], schools);
  }
}
