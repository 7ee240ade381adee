// The sign-up form's checks and the numbers Japanese companies and agencies register with. The rules
// live in the shared engine (the backend applies the very same ones), so these are thin calls into it:
// the whole form crosses in one call, and the first problem comes back as the text key to show.
import { callEngine, loadEngine } from '../../platform/engine';
import type { AuthTextKey } from './useAuthText';

export type RegistrationRole = 'driver' | 'company' | 'agency';

export interface RegistrationForm {
  email: string;
  password: string;
  fullName: string;
  companyName: string;
  contactPerson: string;
  phone: string;
  birthDate: string;
  residenceCountry: string;
  nationalityCode: string;
  driverZipCode: string;
  address: string;
  corporateNumber: string;
  agencySubTypes: string[];
  mhlwPermitNumber: string;
  mhlwPermitValidUntil: string;
  isaRsoNumber: string;
  supportedLanguages: string[];
  consentTerms: boolean;
  consentLabor: boolean;
  consentVisa: boolean;
  consentMarketing: boolean;
}

export function emptyRegistrationForm(email = ''): RegistrationForm {
  return {
    email,
    password: '',
    fullName: '',
    companyName: '',
    contactPerson: '',
    phone: '',
    birthDate: '',
    residenceCountry: 'JP',
    nationalityCode: '',
    driverZipCode: '',
    address: '',
    corporateNumber: '',
    agencySubTypes: [],
    mhlwPermitNumber: '',
    mhlwPermitValidUntil: '',
    isaRsoNumber: '',
    supportedLanguages: [],
    consentTerms: false,
    consentLabor: false,
    consentVisa: false,
    consentMarketing: false,
  };
}

/** The engine's names for the form's problems, and the text each one shows. */
export const PROBLEM_TEXT_KEYS = {
  roleInvalid: 'registerErrorMsg',
  termsRequired: 'termsRequired',
  emailNotVerified: 'emailNotVerified',
  passwordTooShort: 'passwordTooShort',
  // The registration form has no text of its own for this; the recovery step's says the same.
  passwordTooLong: 'newPasswordTooLong',
  nameRequired: 'nameRequired',
  birthDateInvalid: 'birthDateInvalid',
  phoneRequired: 'phoneRequired',
  addressRequired: 'addressRequired',
  corporateNumberInvalid: 'corporateNumberInvalid',
  agencyNameRequired: 'agencyNameRequired',
  agencyLicenseRequired: 'agencyLicenseRequired',
  permitNumberInvalid: 'permitNumberInvalid',
  permitExpiryRequired: 'permitExpiryRequired',
  rsoNumberInvalid: 'rsoNumberInvalid',
  supportedLanguagesRequired: 'supportedLanguagesRequired',
} as const satisfies Record<string, AuthTextKey>;

export type RegistrationProblem = keyof typeof PROBLEM_TEXT_KEYS;

/**
 * The first problem with the form, as a text key, or null when it can be sent. Waits for the engine
 * if it is still loading (only on a very quick first submit); rejects when it cannot be loaded.
 */
export async function firstRegistrationProblem(
  form: RegistrationForm,
  role: RegistrationRole,
  emailVerified: boolean,
  now: number = Date.now(),
): Promise<AuthTextKey | null> {
  await loadEngine();
  const problem = callEngine('registrationProblem', form, role, emailVerified, now);
  if (problem === null) return null;
  // A name this build does not know still stops the form rather than letting it through.
  return PROBLEM_TEXT_KEYS[problem] ?? 'registerErrorMsg';
}

// The single checks below are synchronous and need the engine loaded, as it is once
// firstRegistrationProblem has answered (the payload is built only after that).

/** A 13-digit corporate number whose first digit checks the other twelve (full width, spaces, dashes allowed). */
export function isValidCorporateNumber(value: string): boolean {
  return callEngine('isValidCorporateNumber', String(value ?? ''));
}

/** Paid placement permits are written like 13-ユ-123456. */
export function isValidPlacementPermit(value: string): boolean {
  return callEngine('isValidPlacementPermit', String(value ?? ''));
}

/** Registered support organisations are numbered like 19登-123456. */
export function isValidRsoNumber(value: string): boolean {
  return callEngine('isValidRsoNumber', String(value ?? ''));
}

/** A permit or registration number as it is stored: compatibility forms and dash look-alikes folded, no spaces. */
export function normalizedLicenceNumber(value: string): string {
  return callEngine('normalizePermitText', String(value ?? ''));
}
