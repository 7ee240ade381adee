// The registration form while it is being filled, kept for this tab so a reload does not lose it. The
// password and the e-mail verification token are never written.
import { session } from '../../shared/storage';
import type { RegistrationForm } from './registrationRules';
import type { RoleChoice } from './authFlow';

export const SIGNUP_DRAFT_STORAGE_KEY = 'zelvo_signup_draft_v1';

export interface SignupDraft {
  choice: RoleChoice;
  form: Omit<RegistrationForm, 'password'>;
}

export function saveSignupDraft(choice: RoleChoice, form: RegistrationForm): void {
  const { password: _password, ...rest } = form;
  session.set(SIGNUP_DRAFT_STORAGE_KEY, JSON.stringify({ choice, form: rest }));
}

export function loadSignupDraft(): SignupDraft | null {
  try {
    const draft = JSON.parse(session.get(SIGNUP_DRAFT_STORAGE_KEY) ?? 'null') as SignupDraft | null;
    if (!draft || typeof draft !== 'object' || !draft.choice || !draft.form) return null;
    return draft;
  } catch {
    return null;
  }
}

export function clearSignupDraft(): void {
  session.remove(SIGNUP_DRAFT_STORAGE_KEY);
}
