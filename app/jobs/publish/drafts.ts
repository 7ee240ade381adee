// The unsent form of a new listing, kept per account and kind so it opens again with the next new ad of
// that kind and never leaks into another kind.
import { local } from '../../shared/storage';
import type { AdForm } from './form';

export const DRAFT_PREFIX = 'zelvo_company_ad_draft_v1:';
export const DRAFT_DELAY_MS = 300;

export type DraftKind = 'job' | 'job_intl' | 'school';

export function draftKindOf(form: Pick<AdForm, 'kind' | 'isInternational'>): DraftKind {
  if (form.kind === 'school') return 'school';
  return form.isInternational ? 'job_intl' : 'job';
}

export function draftOwner(profile: Record<string, unknown>, userId: string | null): string {
  const pick = [profile.accountId, userId, profile.userId, profile.id, profile.email].find((v) => typeof v === 'string' && v);
  return (pick as string | undefined) ?? 'anon';
}

export const draftKey = (owner: string, kind: DraftKind) => `${DRAFT_PREFIX}${owner}:${kind}`;

/** Worth keeping only when the company wrote something of its own. */
export function hasDraftContent(form: AdForm): boolean {
  const filled = (v: unknown) => typeof v === 'string' && v.trim() !== '';
  return (
    [form.title, form.salary, form.description, form.nearestStation, form.workplaceScopeOfChange, form.dutiesScopeOfChange, form.renewalLimitText].some(filled) ||
    form.branches.length > 0
  );
}

/** Writes (or, with nothing of its own, removes) the draft of a new listing; edits of existing ones are never drafts. */
export function saveDraft(owner: string, form: AdForm): void {
  if (form.id) return;
  const key = draftKey(owner, draftKindOf(form));
  if (hasDraftContent(form)) local.setJson(key, form);
  else local.remove(key);
}

export function loadDraft(owner: string, kind: DraftKind): AdForm | null {
  const stored = local.getJson<AdForm | null>(draftKey(owner, kind), null);
  if (!stored || typeof stored !== 'object' || stored.id) return null;
  return stored;
}

export function deleteDraft(owner: string, kind: DraftKind): void {
  local.remove(draftKey(owner, kind));
}
