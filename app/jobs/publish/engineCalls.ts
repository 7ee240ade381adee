// The listing rules the editor shares with the server, through the engine: one batched call per user action
// (a paste, a save) for quick fill, the salary range and the form's problems, and the derived fields of a
// listing about to be published. Nothing here is called from render code.
import { callEngine } from '../../platform/engine';
import type {
  JobPublishRules, ListingCheckScope, ListingDraftInput, ListingDraftResult, ListingFormInput, QuickPostSalary, SchoolPublishRules,
} from '../../platform/engineRecords';
import { fallbackCoordinates } from '../engineRules';
import type { AdKind } from './form';

export type { JobPublishRules, ListingDraftResult, SchoolPublishRules };

export function prepareDrafts(items: ListingDraftInput[]): ListingDraftResult[] {
  if (items.length === 0) return [];
  return callEngine('prepareListingDrafts', items);
}

/** The form's problems under the rules of a scope (the full editor or the quick form). */
export function formProblems(form: ListingFormInput, kind: AdKind, scope: ListingCheckScope): ListingDraftResult['problems'] {
  return prepareDrafts([{ form, kind, scope }])[0]?.problems ?? [];
}

export function jobPublishRules(form: ListingFormInput): JobPublishRules {
  return callEngine('jobPublishRules', form);
}

export function schoolPublishRules(form: ListingFormInput): SchoolPublishRules {
  return callEngine('schoolPublishRules', form);
}

export function quickPostSalary(minText: string, maxText: string): QuickPostSalary {
  return callEngine('quickPostSalary', minText, maxText);
}

export { fallbackCoordinates };
