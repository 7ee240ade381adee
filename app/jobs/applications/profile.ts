// What an application carries about the applicant, and what the quick-apply sheet asks for before an
// application can be sent.
import { isAcceptableBirthDate, parseCalendarDate, todayInTokyo, type CalendarDate } from '../../i18n/dates';
import { PROFILE_FIELDS } from '../../session/profileFields';
import type { RawRecord } from './types';

const GUEST_NAME = 'Mehmon';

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

const ERA_STARTS: Record<string, number> = { 令和: 2019, れいわ: 2019, R: 2019, 平成: 1989, へいせい: 1989, H: 1989, 昭和: 1926, しょうわ: 1926, S: 1926 };
const ERA_DATE = /^(令和|平成|昭和|れいわ|へいせい|しょうわ|[RHS])\s*(元|\d{1,2})\s*(?:年|[./-])\s*(\d{1,2})\s*(?:月|[./-])\s*(\d{1,2})\s*日?$/i;

/** "平成2年3月4日", "H2.3.4", "令和元年5月1日" as a Western calendar date; null for other texts. */
export function parseEraDate(value: unknown): CalendarDate | null {
  if (typeof value !== 'string') return null;
  const m = ERA_DATE.exec(value.normalize('NFKC').trim());
  if (!m) return null;
  const start = ERA_STARTS[m[1]] ?? ERA_STARTS[m[1].toUpperCase()];
  const eraYear = m[2] === '元' ? 1 : Number(m[2]);
  if (!start || eraYear < 1) return null;
  return parseCalendarDate({ year: start + eraYear - 1, month: Number(m[3]), day: Number(m[4]) });
}

/** A birth date in Western or era form, not in the future, giving an age of 16 to 100 today (Tokyo). */
export function isValidBirthDate(value: unknown, today: CalendarDate = todayInTokyo()): boolean {
  const date = parseEraDate(value) ?? parseCalendarDate(typeof value === 'string' ? value.normalize('NFKC').trim() : value);
  return date !== null && isAcceptableBirthDate(date, today);
}
