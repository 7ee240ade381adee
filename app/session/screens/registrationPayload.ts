// Builds the body of the registration request from the form of the chosen role.
import { toKatakanaReading } from '../katakanaReading';
import type { CompanyType } from '../types';
import { isValidCorporateNumber, normalizedLicenceNumber, type RegistrationForm, type RegistrationRole } from './registrationRules';

export const CONSENT_VERSION = '2026.1';

// Countries most of our drivers come from, then the rest of the usual sending countries.
export const NATIONALITY_CODES = ['UZ', 'VN', 'NP', 'CN', 'PH', 'ID', 'MM', 'LK', 'BD', 'IN', 'KG', 'KZ', 'TJ', 'MN', 'RU', 'BR', 'PE', 'TH', 'KH', 'PK', 'JP'];

export const AGENCY_LANGUAGE_CODES = ['ja', 'en', 'uz', 'ru', 'vi', 'zh', 'ne', 'id', 'my', 'tl'];

export function countryName(code: string, locale: string): string {
  try {
    return new Intl.DisplayNames([locale], { type: 'region' }).of(code) ?? code;
  } catch {
    return code;
  }
}

export interface PayloadContext {
  role: RegistrationRole;
  companyType?: CompanyType;
  verificationToken?: string;
  /** The role's name in the UI language: a company account without a name is called by it. */
  roleName: string;
  locale: string;
}

function digitsOnly(value: string): string {
  return value.normalize('NFKC').replace(/\D/g, '');
}

export function buildRegistrationPayload(form: RegistrationForm, ctx: PayloadContext): Record<string, unknown> {
  const email = form.email.trim().toLowerCase();
  const phone = form.phone.trim();
  const consents = {
    terms: form.consentTerms,
    privacy: form.consentTerms,
    labor: form.consentLabor,
    visa: form.consentVisa,
    marketing: form.consentMarketing,
    version: CONSENT_VERSION,
  };
  const base: Record<string, unknown> = { email, phone, password: form.password, role: ctx.role, consents };
  if (ctx.verificationToken) base.verificationToken = ctx.verificationToken;

  if (ctx.role === 'driver') {
    const inJapan = form.residenceCountry === 'JP';
    const profileData: Record<string, unknown> = {
      fullName: form.fullName.trim() || 'Zelvo User',
      email,
      phone,
      isEmailVerified: true,
      birthDate: form.birthDate,
      residenceCountry: form.residenceCountry,
      visaStatus: inJapan ? '' : 'overseas_applicant',
      driverLicenses: [],
      techCertificates: [],
      workHistory: [],
      addressHistory: [],
      educationHistory: [],
      address: form.address.trim(),
    };
    // Japanese employers read a foreign name by its katakana; a name in kanji has no reading to guess.
    const furigana = toKatakanaReading(form.fullName);
    if (furigana) profileData.furigana = furigana;
    if (form.nationalityCode) {
      profileData.nationalityCode = form.nationalityCode;
      profileData.nationality = countryName(form.nationalityCode, ctx.locale);
    }
    const zip = digitsOnly(form.driverZipCode);
    if (inJapan && zip) profileData.postalCode = zip;
    return { ...base, fullName: form.fullName.trim() || 'Zelvo User', profileData };
  }

  const name = form.companyName.trim() || ctx.roleName;
  const corporateNumber = digitsOnly(form.corporateNumber);
  const checkDigitValid = corporateNumber ? isValidCorporateNumber(corporateNumber) : false;
  const shared: Record<string, unknown> = {
    fullName: name,
    companyName: name,
    email,
    isEmailVerified: true,
    companyAddress: form.address.trim(),
    address: form.address.trim(),
    contactPerson: form.contactPerson.trim(),
    companyPhone: phone,
    phone,
    corporateNumber,
    checkDigitValid,
    registryChecked: false,
  };
  const companyZip = digitsOnly(form.driverZipCode);
  if (companyZip.length === 7) shared.companyPostalCode = companyZip;

  if (ctx.role === 'company') {
    const profileData = { ...shared, companyType: ctx.companyType ?? 'logistics', isContractVerified: false };
    return { ...base, fullName: name, profileData };
  }

  const subTypes = form.agencySubTypes.filter((t) => t === 'placement' || t === 'rso');
  const agencyProfile: Record<string, unknown> = {
    corpNumber: corporateNumber,
    agencyName: name,
    agencySubTypes: subTypes,
    address: form.address.trim(),
    phone,
    verifiedByAdmin: false,
  };
  if (subTypes.includes('placement')) {
    agencyProfile.mhlwPermitNumber = normalizedLicenceNumber(form.mhlwPermitNumber);
    agencyProfile.mhlwPermitValidUntil = form.mhlwPermitValidUntil;
  }
  if (subTypes.includes('rso')) {
    agencyProfile.isaRsoNumber = normalizedLicenceNumber(form.isaRsoNumber);
    agencyProfile.supportedLanguages = [...form.supportedLanguages];
  }
  return { ...base, fullName: name, agencyProfile, profileData: { ...shared, agencyProfile } };
}
