// Per-user local store: JSON values under "zelvo_draft:<section>:<owner>". Other parts keep their drafts and
// offline copies here. Nothing is read or written while an administrator is viewing someone's account.
import { isEndedImpersonationTab, isImpersonating } from './impersonation';
import { local } from '../shared/storage';
import { getStoredUserId } from './tokens';

export const DRAFT_PREFIX = 'zelvo_draft:';

export function currentDraftOwner(): string {
  return getStoredUserId() ?? 'anon';
}

export function draftKey(section: string, owner: string = currentDraftOwner()): string {
  return `${DRAFT_PREFIX}${section}:${owner || 'anon'}`;
}

function storeDisabled(): boolean {
  return isImpersonating() || isEndedImpersonationTab();
}

export function readUserDraft<T>(section: string, fallback: T, owner?: string): T {
  if (storeDisabled()) return fallback;
  return local.getJson<T>(draftKey(section, owner), fallback);
}

/** Returns whether the value was stored. */
export function writeUserDraft(section: string, value: unknown, owner?: string): boolean {
  if (storeDisabled()) return false;
  return local.setJson(draftKey(section, owner), value);
}

export function removeUserDraft(section: string, owner?: string): void {
  if (storeDisabled()) return;
  local.remove(draftKey(section, owner));
}

/** The owner part of a store key, or null for other keys. */
export function draftOwnerOf(key: string): string | null {
  if (!key.startsWith(DRAFT_PREFIX)) return null;
  const rest = key.slice(DRAFT_PREFIX.length);
  const colon = rest.indexOf(':');
  return colon < 0 ? null : rest.slice(colon + 1);
}

export function draftSectionOf(key: string): string | null {
  if (!key.startsWith(DRAFT_PREFIX)) return null;
  const rest = key.slice(DRAFT_PREFIX.length);
  const colon = rest.indexOf(':');
  return colon < 0 ? null : rest.slice(0, colon);
}

export function removeDraftsWhere(predicate: (key: string) => boolean): void {
  for (const key of local.keys()) if (key.startsWith(DRAFT_PREFIX) && predicate(key)) local.remove(key);
}

export function clearAnonymousDrafts(): void {
  removeDraftsWhere((key) => {
    const owner = draftOwnerOf(key);
    return owner === 'anon' || owner === 'guest';
  });
}
