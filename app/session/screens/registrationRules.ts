// Checks of the registration form, in the order the user is told about them, and the numbers Japanese
// companies and agencies register with.
import { isAcceptableBirthDate } from '../../i18n/dates';
import type { AuthTextKey } from './useAuthText';

/** A 13-digit corporate number: the first digit checks the other twelve. */
export function isValidCorporateNumber(value: string): boolean {
  const digits = String(value ?? '').normalize('NFKC').replace(/[\s-]/g, '');
  if (!/^\d{13}$/.test(digits)) return false;
  const base = digits.slice(1);
  let sum = 0;
  for (let n = 1; n <= 12; n += 1) {
    const digit = Number(base[12 - n]);
    sum += digit * (n % 2 === 1 ? 1 : 2);
  }
  return Number(digits[0]) === 9 - (sum % 9);
}

const DASHES = /[\u2010-\u2015\u2212\u30fc\uff0d\u2043\ufe63-]/g;

function normalizeLicenceNumber(value: string): string {
  return String(value ?? '').normalize('NFKC').replace(DASHES, '-').replace(/\s+/g, '');
}

/** Paid placement permits are written like 13-ユ-123456. */
export function isValidPlacementPermit(value: string): boolean {
  return /^\d{2}-ユ-\d{6}$/.test(normalizeLicenceNumber(value));
}

/** Registered support organisations are numbered like 19登-123456. */
export function isValidRsoNumber(value: string): boolean {
  return /^\d{2}登-\d{6}$/.test(normalizeLicenceNumber(value));
}

export function normalizedLicenceNumber(value: string): string {
  return normalizeLicenceNumber(value);
}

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

/** The first problem with the form, as a text key, or null when it can be sent. */
export function firstRegistrationProblem(form: RegistrationForm, role: RegistrationRole, emailVerified: boolean): AuthTextKey | null {
  if (!form.consentTerms) return 'termsRequired';
  if (!emailVerified) return 'emailNotVerified';
  if (form.password.length < 8) return 'passwordTooShort';
  if (role === 'driver') {
    if (!form.fullName.trim()) return 'nameRequired';
    if (!form.birthDate || !isAcceptableBirthDate(form.birthDate)) return 'birthDateInvalid';
    if (!form.phone.trim()) return 'phoneRequired';
    const zip = form.driverZipCode.normalize('NFKC').replace(/\D/g, '');
    if (form.residenceCountry === 'JP' && !form.address.trim() && zip.length !== 7) return 'addressRequired';
    return null;
  }
  if (role === 'company') {
    if (form.corporateNumber.trim() && !isValidCorporateNumber(form.corporateNumber)) return 'corporateNumberInvalid';
    return null;
  }
  if (!form.companyName.trim()) return 'agencyNameRequired';
  if (!isValidCorporateNumber(form.corporateNumber)) return 'corporateNumberInvalid';
  if (form.agencySubTypes.length === 0) return 'agencyLicenseRequired';
  if (form.agencySubTypes.includes('placement')) {
    if (!isValidPlacementPermit(form.mhlwPermitNumber)) return 'permitNumberInvalid';
    if (!form.mhlwPermitValidUntil) return 'permitExpiryRequired';
  }
  if (form.agencySubTypes.includes('rso')) {
    if (!isValidRsoNumber(form.isaRsoNumber)) return 'rsoNumberInvalid';
    if (form.supportedLanguages.length === 0) return 'supportedLanguagesRequired';
  }
  return null;
}
