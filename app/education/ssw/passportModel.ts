// The Document Passport's facts and what the rules make of them. The facts the candidate edits live in the
// draft's `candidatePassport`; the classification reads the profile the server also reads, with the
// draft and then the passport over it, so the screen shows what the server will decide once the profile
// carries the same facts (each change is also reported to the host, which stores it in the profile).
import { callEngineBatch, EngineError } from '../../platform/engine';
import type { CandidateTrackResult, FactualSheet } from '../../platform/engineRecords';
import type { PrepDraft } from './prepDraft';
import { OVERSEAS_VISA, VISA_OPTIONS } from './visaOptions';

export type PassportFacts = Record<string, unknown>;

const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);

// Bookkeeping of the draft, not facts about the candidate.
const DRAFT_ONLY = new Set(['candidatePassport', 'companyWizardAnswers', 'lastImportedFrom', 'lastImportedAt', 'sharedMeta', 'updatedAt']);

/** The flat facts: the profile, then the draft's own facts, then the passport, later ones winning. */
export function passportFacts(profile: Record<string, unknown> | null | undefined, draft: PrepDraft): PassportFacts {
  const facts: PassportFacts = { ...(isRecord(profile) ? profile : {}) };
  for (const [key, value] of Object.entries(draft)) if (!DRAFT_ONLY.has(key)) facts[key] = value;
  if (isRecord(draft.candidatePassport)) Object.assign(facts, draft.candidatePassport);
  return facts;
}

/** The facts a passport change writes: choosing a status of residence also says where the candidate lives. */
export function passportChange(field: string, value: unknown): PassportFacts {
  if (field === 'visaStatus') {
    const option = VISA_OPTIONS.find((o) => o.value === value);
    if (!option || value === '') return { visaStatus: '', residesInJapan: false };
    return { visaStatus: option.value, residesInJapan: option.inJapan };
  }
  if (field === 'japaneseLicenseClass') {
    const licenceClass = typeof value === 'string' && value ? value : 'none';
    return { japaneseLicenseClass: licenceClass, hasJapaneseLicense: licenceClass !== 'none' };
  }
  if (field === 'stayDaysConfirmed') {
    const text = String(value ?? '').trim();
    const days = Number(text);
    return { stayDaysConfirmed: text === '' || !Number.isFinite(days) || days < 0 ? null : Math.floor(days) };
  }
  return { [field]: value };
}

/** The visa choice the passport shows for stored facts (the overseas choice for a candidate abroad without one). */
export function visaChoiceOf(facts: PassportFacts): string {
  const visa = typeof facts.visaStatus === 'string' ? facts.visaStatus : '';
  if (VISA_OPTIONS.some((o) => o.value === visa)) return visa;
  return facts.residesInJapan === false && visa === '' ? OVERSEAS_VISA : visa;
}

export interface PassportEvaluation {
  track: CandidateTrackResult;
  sheet: FactualSheet;
}

/** Track and factual sheet in one crossing into the engine; null when the engine cannot answer. */
export function evaluatePassport(facts: PassportFacts, nowMillis: number): PassportEvaluation | null {
  const options = { nowMillis };
  const [track, sheet] = callEngineBatch([
    { fn: 'classifyCandidateTrack', args: [facts, options] },
    { fn: 'buildFactualSheet', args: [facts, options] },
  ]);
  if (track instanceof EngineError || sheet instanceof EngineError) return null;
  return { track: track as CandidateTrackResult, sheet: sheet as FactualSheet };
}
