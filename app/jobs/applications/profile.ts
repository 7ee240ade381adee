// What an application carries about the applicant, and what the quick-apply sheet asks for before an
// application can be sent.
import { GUEST_NAME } from '../../shared/guestProfile';
import { isAcceptableBirthDate, parseCalendarDate, parseEraDate, todayInTokyo, type CalendarDate } from '../../i18n/dates';
import { PROFILE_FIELDS } from '../../session/profileFields';
import type { RawRecord } from './types';


// Images, private documents, company internals and consents stay on the device: companies see an
// application, not the whole account.
const NEVER_SENT = new Set([
  'avatar', 'photo', 'resumePhoto', 'logo', 'companyLogo', 'savedItems', 'vehicles', 'hasPrivateVehicle', 'calendarNotes',
  'companyEmployees', 'branches', 'corporateNumber', 'invoiceNumber', 'registryChecked', 'registryVerifiedAt',
  'registryCompanyName', 'registryAddress', 'isContractVerified', 'contractRequestedAt', 'verifiedAt', 'verificationStatus',
  'verificationDocName', 'verificationSubmittedAt', 'birthPlace', 'honseki', 'registeredDomicile', 'foreignLicenseNumber',
  'sswConsents', 'sswReadinessAnswers', 'thirdPartySharingConsentGranted',
]);

const SNAPSHOT_FIELDS = [...PROFILE_FIELDS, 'userId', 'licenseType', 'experience'].filter((f, i, all) => !NEVER_SENT.has(f) && all.indexOf(f) === i);

function isBlank(value: unknown): boolean {
  return value === null || value === undefined || (typeof value === 'string' && value.trim() === '') || (Array.isArray(value) && value.length === 0);
}

export function applicantSnapshot(profile: RawRecord | null | undefined): RawRecord {
  const out: RawRecord = {};
  if (!profile) return out;
  for (const field of SNAPSHOT_FIELDS) {
    const value = profile[field];
    if (!isBlank(value)) out[field] = value;
  }
  return out;
}

export type ProfileRequirement = 'fullName' | 'birthDate' | 'phone' | 'address' | 'education';

export interface ProfileCompleteness {
  missing: ProfileRequirement[];
  percent: number;
  complete: boolean;
}

const filled = (v: unknown) => !isBlank(v);

export function profileCompleteness(profile: RawRecord | null | undefined): ProfileCompleteness {
  const p = profile ?? {};
  const missing: ProfileRequirement[] = [];
  const name = typeof p.fullName === 'string' ? p.fullName.trim() : '';
  if (!name || name === GUEST_NAME) missing.push('fullName');
  if (!filled(p.birthDate)) missing.push('birthDate');
  if (!filled(p.phone) && !filled(p.companyPhone)) missing.push('phone');
  if (![p.address, p.prefecture, p.companyAddress, p.companyPrefecture, p.addressHistory].some(filled)) missing.push('address');
  if (![p.education, p.educationHistory].some(filled)) missing.push('education');
  return { missing, percent: Math.round(((5 - missing.length) / 5) * 100), complete: missing.length === 0 };
}

export function hasLicenseInfo(profile: RawRecord | null | undefined): boolean {
  const p = profile ?? {};
  const nonEmptyText = (v: unknown) => typeof v === 'string' && v.trim() !== '';
  return (Array.isArray(p.driverLicenses) && p.driverLicenses.length > 0) || nonEmptyText(p.licenseType) || nonEmptyText(p.foreignLicenseNumber) || nonEmptyText(p.licenseOrigin);
}

/** A birth date in Western or era form, not in the future, giving an age of 16 to 100 today (Tokyo). */
export function isValidBirthDate(value: unknown, today: CalendarDate = todayInTokyo()): boolean {
  const date = parseEraDate(value) ?? parseCalendarDate(typeof value === 'string' ? value.normalize('NFKC').trim() : value);
  return date !== null && isAcceptableBirthDate(date, today);
}
