// What a refused or failed application means for the record the device already shows.
import { isServerJobId, isServerSchoolId } from './ids';
import type { ListingKind } from './types';

export type ApplyFailureAction =
  /** The applicant lives abroad and the job is for residents of Japan: residence sheet. */
  | 'residence'
  /** Skilled-worker preparation is missing: preparation modal with the server's missing items. */
  | 'prep'
  /** Already applied: drop the local copy and reload the lists. */
  | 'conflict'
  /** Definitive refusal: drop the local copy and tell the user. */
  | 'refused'
  /** Transient failure for a listing the server knows: keep the record for a retry. */
  | 'retry'
  /** A listing the server cannot know (device-only ids): the local record stays as it is. */
  | 'keep';

const REFUSED_STATUSES = new Set([400, 403, 410, 413]);

function errorFacts(error: unknown): { status: number; code: string } {
  const e = (error ?? {}) as { status?: unknown; code?: unknown; data?: { code?: unknown } };
  return {
    status: typeof e.status === 'number' ? e.status : 0,
    code: typeof e.code === 'string' ? e.code : typeof e.data?.code === 'string' ? e.data.code : '',
  };
}

export function classifyApplyFailure(error: unknown, kind: ListingKind, targetId: string): ApplyFailureAction {
  const { status, code } = errorFacts(error);
  const serverTarget = kind === 'school' ? isServerSchoolId(targetId) : isServerJobId(targetId);
  if (kind === 'job') {
    if (code === 'JAPAN_RESIDENTS_ONLY') return 'residence';
    if (code === 'CANDIDATE_PREP_REQUIRED' || status === 422) return 'prep';
  }
  if (status === 409) return 'conflict';
  if (REFUSED_STATUSES.has(status) || status === 422 || (status === 404 && serverTarget)) return 'refused';
  return serverTarget ? 'retry' : 'keep';
}

/** A retried record is dropped on these answers and kept for the next run on any other failure. */
export function retryIsFinal(error: unknown): boolean {
  return [400, 403, 404, 409, 410].includes(errorFacts(error).status);
}

/** The preparation modal's list: from the error itself or from its body. */
export function missingItemsOf(error: unknown): unknown[] {
  const e = (error ?? {}) as { missingItems?: unknown; data?: { missingItems?: unknown } };
  if (Array.isArray(e.missingItems)) return e.missingItems;
  if (Array.isArray(e.data?.missingItems)) return e.data.missingItems;
  return [];
}
