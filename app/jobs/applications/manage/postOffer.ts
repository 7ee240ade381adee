// After an offer: the five onboarding steps of a hire, the registered support organisation (RSO) and its
// case, and whether the candidate allowed the visa paperwork to be shared. The step lives on the RSO case
// when there is one (so the organisation sees it too), else on this device.
import { API_BASE } from '../../../api';
import { apiRequest } from '../../../api/request';
import { readJsonBody } from '../../../api/timedFetch';
import { local } from '../../../shared/storage';
import type { Application } from '../types';

export const POST_OFFER_STEP_KEY = 'zelvo_post_offer_step_';

export const ONBOARDING_STEPS = [
  { number: 1, key: 'docs_prep', label: { key: 'onboardDocsPrep', def: '① 書類準備' } },
  { number: 2, key: 'visa_filing', label: { key: 'onboardVisaFiling', def: '② 在留資格申請' } },
  { number: 3, key: 'arrival', label: { key: 'onboardArrival', def: '③ 入国・到着' } },
  { number: 4, key: 'gaimen_training', label: { key: 'onboardGaimenTraining', def: '④ 外免切替・研修' } },
  { number: 5, key: 'first_dispatch', label: { key: 'onboardFirstDispatch', def: '⑤ 初乗務' } },
] as const;

type Json = Record<string, unknown>;
const obj = (v: unknown): Json | null => (v && typeof v === 'object' && !Array.isArray(v) ? (v as Json) : null);
const text = (v: unknown) => (typeof v === 'string' ? v.trim() : typeof v === 'number' && Number.isFinite(v) ? String(v) : '');

/** A step as a number 1–5, from a number, a numeric text or a step key; anything else is no step. */
export function stepNumber(value: unknown): number | null {
  const byKey = ONBOARDING_STEPS.find((s) => s.key === value);
  if (byKey) return byKey.number;
  const n = typeof value === 'number' ? value : typeof value === 'string' && /^\d$/.test(value.trim()) ? Number(value) : NaN;
  return Number.isInteger(n) && n >= 1 && n <= 5 ? n : null;
}

/** The RSO case attached to the application (its assignment record, or the case itself). */
export function rsoCaseOf(app: Application): Json | null {
  return obj(app.rsoAssignment) ?? obj(app.rsoCase) ?? obj(obj(app.assignedRso)?.case);
}

export function rsoCaseIdOf(app: Application): string | null {
  const own = text(app.rsoCaseId);
  if (own) return own;
  const c = rsoCaseOf(app);
  return text(c?.id) || text(c?.caseId) || null;
}

export function deviceStep(appId: string): number | null {
  return stepNumber(local.get(POST_OFFER_STEP_KEY + appId));
}

export function storeDeviceStep(appId: string, step: number): void {
  local.set(POST_OFFER_STEP_KEY + appId, String(step));
}

/** The application's own step, else its RSO case's, else this device's, else done for a hire and 1 otherwise. */
export function currentStep(app: Application): number {
  const own = stepNumber(app.onboardingStep);
  if (own) return own;
  const c = rsoCaseOf(app);
  const fromCase = c ? stepNumber(c.statusStep) ?? stepNumber(c.currentStep) ?? stepNumber(c.stepNumber) : null;
  if (fromCase) return fromCase;
  return deviceStep(app.id) ?? (app.status === 'hired' ? 5 : 1);
}

/** "支援機関: name (number)" parts of the assigned organisation, when there is one. */
export function rsoOrganisation(app: Application): { name: string; number: string } | null {
  const c = rsoCaseOf(app) ?? obj(app.assignedRso);
  const name = text(c?.name) || text(c?.agencyName) || text(c?.rsoName);
  return name ? { name, number: text(c?.isaRsoNumber) || text(c?.registrationNumber) } : null;
}

/**
 * The candidate allowed the visa paperwork to be shared with other parties (the Act on the Protection of
 * Personal Information, article 27): at least one consent given and none refused, on the application or in
 * the applicant's snapshot.
 */
export function visaDraftConsent(app: Application): boolean {
  const snapshot = obj(app.applicantInfo) ?? {};
  const flags = [app.thirdPartySharingConsentGranted, snapshot.thirdPartySharingConsentGranted, snapshot.consentThirdPartyVisaExport, obj(snapshot.sswConsents)?.thirdPartySharingConsentGranted];
  return flags.some((f) => f === true) && !flags.some((f) => f === false);
}

export interface VerifiedRso {
  id: string;
  name: string;
  isaRsoNumber: string;
}

export type Answer<T> = { ok: true; value: T } | { ok: false; status: number; message: string };

async function call(path: string, init: RequestInit): Promise<Answer<Json>> {
  try {
    const response = await apiRequest(`${API_BASE}${path}`, { ...init, headers: { 'Content-Type': 'application/json', Accept: 'application/json' }, isUserAction: init.method !== 'GET' });
    const data = await readJsonBody(response);
    if (!response.ok) return { ok: false, status: response.status, message: text(data.error) || text(data.message) || `HTTP ${response.status}` };
    return { ok: true, value: data };
  } catch (error) {
    return { ok: false, status: 0, message: (error as Error)?.message ?? String(error) };
  }
}

export async function loadVerifiedRsos(): Promise<Answer<VerifiedRso[]>> {
  const answer = await call('/api/agencies/verified?subType=rso', { method: 'GET' });
  if (!answer.ok) return answer;
  const list = Array.isArray(answer.value.agencies) ? (answer.value.agencies as unknown[]) : [];
  return {
    ok: true,
    value: list.map(obj).filter((a): a is Json => !!a && text(a.id) !== '').map((a) => ({ id: text(a.id), name: text(a.name) || text(a.id), isaRsoNumber: text(a.isaRsoNumber) })),
  };
}

export function assignRso(applicationId: string, agencyId: string): Promise<Answer<Json>> {
  return call(`/api/applications/${encodeURIComponent(applicationId)}/assign-rso`, { method: 'POST', body: JSON.stringify({ agencyId }) });
}

export function moveRsoCase(caseId: string, applicationId: string, step: number): Promise<Answer<Json>> {
  const stepKey = ONBOARDING_STEPS[step - 1]?.key ?? '';
  return call(`/api/agency/rso-cases/${encodeURIComponent(caseId)}`, {
    method: 'PATCH',
    body: JSON.stringify({ statusStep: step, currentStep: step, stepNumber: step, stepKey, applicationId }),
  });
}
