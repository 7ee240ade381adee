// The résumé form and how it lives in the profile: read from the profile record when the builder opens,
// and written back as profile changes (the same fields other screens and the server read).
import { normalizeCertificateIds, normalizeLicenseIds, toKatakanaName } from '../../shared/reference';

/** The guest's placeholder name: never printed, and kept while the driver has not entered a name. */
export const GUEST_NAME = 'Mehmon';

export interface EducationEntry {
  id: string;
  school: string;
  major: string;
  degreeLevel: string;
  degree?: string;
  startDate: string;
  endDate: string;
  status: string;
  isCurrent: boolean;
}

export interface WorkEntry {
  id: string;
  company: string;
  position: string;
  roleCategory: string;
  startDate: string;
  endDate: string;
  isCurrent: boolean;
}

export interface JlptStatus {
  level: string;
  selfDeclared: boolean;
  date: string;
}

export interface ResumeForm {
  fullName: string;
  furigana: string;
  birthDate: string;
  gender: string;
  birthPlace: string;
  nationality: string;
  nationalityCode: string;
  residenceCountry: string;
  visaStatus: string;
  licenseOrigin: string;
  licenseTransmission: string;
  maxDrivenTonnage: string;
  gaimenStay3Months: string;
  licenseIssueDate: string;
  stayDays: string;
  classNkDate: string;
  postalCode: string;
  address: string;
  addressFurigana: string;
  phone: string;
  email: string;
  motivation: string;
  motivationJa: string;
  selfPR: string;
  selfPRJa: string;
  hobbies: string;
  personalRequests: string;
  educationHistory: EducationEntry[];
  workHistory: WorkEntry[];
  driverLicenses: string[];
  techCertificates: string[];
  jlptStatus: JlptStatus;
  resumePhoto: string;
  avatar: string;
  photo: string;
}

type Profile = Record<string, unknown>;

const text = (v: unknown): string => (typeof v === 'string' ? v : typeof v === 'number' ? String(v) : '');
const list = (v: unknown): Record<string, unknown>[] => (Array.isArray(v) ? v.filter((e) => e && typeof e === 'object') : []);

let idCounter = 0;
export const newEntryId = (prefix: string) => `${prefix}_${Date.now().toString(36)}_${(idCounter++).toString(36)}`;

export function newEducationEntry(): EducationEntry {
  return { id: newEntryId('edu'), school: '', major: '', degreeLevel: '', startDate: '2020-04', endDate: 'Present', status: 'graduated', isCurrent: false };
}

export function newWorkEntry(): WorkEntry {
  return { id: newEntryId('work'), company: '', position: '', roleCategory: '', startDate: '', endDate: '', isCurrent: false };
}

function currentAddressEntry(history: Record<string, unknown>[]): Record<string, unknown> | undefined {
  return history.find((e) => e.isCurrent === true) ?? history[0];
}

/** The address history's current (else first) entry's text, or "". */
export function addressFromHistory(value: unknown): string {
  return text(currentAddressEntry(list(value))?.address).trim();
}

export function isAbroad(residenceCountry: string): boolean {
  const code = residenceCountry.trim().toUpperCase();
  return code !== '' && code !== 'JP';
}

export function formFromProfile(profile: Profile | null | undefined): ResumeForm {
  const p = profile ?? {};
  const fullName = text(p.fullName) === GUEST_NAME ? '' : text(p.fullName);
  const residenceCountry = text(p.residenceCountry) || 'JP';
  const jlpt = (p.jlptStatus && typeof p.jlptStatus === 'object' ? p.jlptStatus : {}) as Record<string, unknown>;
  const jlptLevel = text(jlpt.level) || text(p.jlptLevel);
  return {
    fullName,
    furigana: text(p.furigana) || toKatakanaName(fullName),
    birthDate: text(p.birthDate),
    gender: text(p.gender) === 'male' || text(p.gender) === 'female' ? text(p.gender) : '',
    birthPlace: text(p.birthPlace),
    nationality: text(p.nationality),
    nationalityCode: text(p.nationalityCode),
    residenceCountry,
    visaStatus: text(p.visaStatus),
    licenseOrigin: text(p.licenseOrigin) || (isAbroad(residenceCountry) ? 'foreign_gaimen' : 'jp_license'),
    licenseTransmission: text(p.licenseTransmission) === 'AT' ? 'AT' : 'MT',
    maxDrivenTonnage: text(p.maxDrivenTonnage),
    gaimenStay3Months: text(p.gaimenStay3Months) || 'yes',
    licenseIssueDate: text(p.firstLicenseIssueDate) || text(p.licenseIssueDate),
    stayDays: text(p.stayDaysInIssuingCountry) || text(p.stayDays),
    classNkDate: text(p.classNkPassDate) || text(p.classNkDate),
    postalCode: text(p.postalCode),
    address: text(p.address) || addressFromHistory(p.addressHistory),
    addressFurigana: text(p.addressFurigana),
    phone: text(p.phone),
    email: text(p.email),
    motivation: text(p.motivation),
    motivationJa: text(p.motivationJa),
    selfPR: text(p.selfPR),
    selfPRJa: text(p.selfPRJa),
    hobbies: text(p.hobbies),
    personalRequests: text(p.personalRequests),
    educationHistory: list(p.educationHistory).map((e) => ({
      id: text(e.id) || newEntryId('edu'),
      school: text(e.school),
      major: text(e.major),
      degreeLevel: text(e.degreeLevel),
      ...(text(e.degree) ? { degree: text(e.degree) } : {}),
      startDate: text(e.startDate),
      endDate: text(e.endDate),
      status: text(e.status) || 'graduated',
      isCurrent: e.isCurrent === true,
    })),
    workHistory: list(p.workHistory).map((e) => ({
      id: text(e.id) || newEntryId('work'),
      company: text(e.company),
      position: text(e.position),
      roleCategory: text(e.roleCategory),
      startDate: text(e.startDate),
      endDate: text(e.endDate),
      isCurrent: e.isCurrent === true,
    })),
    driverLicenses: normalizeLicenseIds(p.driverLicenses),
    techCertificates: normalizeCertificateIds(p.techCertificates),
    jlptStatus: { level: /^N[1-5]$/.test(jlptLevel) ? jlptLevel : '', selfDeclared: true, date: text(jlpt.date) },
    resumePhoto: text(p.resumePhoto),
    avatar: text(p.avatar),
    photo: text(p.photo),
  };
}

function withoutId<T extends { id: string }>(entry: T): Omit<T, 'id'> {
  const { id: _id, ...rest } = entry;
  return rest;
}

/** The profile changes that store the form (the profile before the change decides what is kept). */
export function formToProfileChanges(form: ResumeForm, profile: Profile | null | undefined): Profile {
  const p = profile ?? {};
  const education = form.educationHistory.filter((e) => e.school.trim() || e.major.trim()).map(withoutId);
  const work = form.workHistory.filter((e) => e.company.trim() || e.position.trim() || e.roleCategory.trim()).map(withoutId);
  const name = form.fullName.trim() || (text(p.fullName) === GUEST_NAME ? GUEST_NAME : '');

  const changes: Profile = {
    fullName: name,
    furigana: form.furigana,
    birthDate: form.birthDate,
    gender: form.gender,
    birthPlace: form.birthPlace,
    nationality: form.nationality,
    residenceCountry: form.residenceCountry,
    visaStatus: form.visaStatus,
    licenseOrigin: form.licenseOrigin,
    licenseTransmission: form.licenseTransmission,
    maxDrivenTonnage: form.maxDrivenTonnage,
    gaimenStay3Months: form.gaimenStay3Months,
    firstLicenseIssueDate: form.licenseIssueDate,
    licenseIssueDate: form.licenseIssueDate,
    stayDaysInIssuingCountry: form.stayDays,
    stayDays: form.stayDays,
    stayDaysConfirmed: form.stayDays,
    classNkPassDate: form.classNkDate,
    classNkDate: form.classNkDate,
    postalCode: form.postalCode,
    address: form.address,
    addressFurigana: form.addressFurigana,
    phone: form.phone,
    motivation: form.motivation,
    motivationJa: form.motivationJa,
    selfPR: form.selfPR,
    selfPRJa: form.selfPRJa,
    hobbies: form.hobbies,
    personalRequests: form.personalRequests,
    educationHistory: education,
    workHistory: work,
    driverLicenses: normalizeLicenseIds(form.driverLicenses),
    techCertificates: normalizeCertificateIds(form.techCertificates),
    jlptStatus: form.jlptStatus.level ? { level: form.jlptStatus.level, selfDeclared: true, date: form.jlptStatus.date } : null,
    resumePhoto: form.resumePhoto,
  };

  const first = education[0];
  if (first) changes.education = [first.school.trim(), first.major.trim()].filter(Boolean).join(' - ');
  else if (!text(p.education).trim()) changes.education = '';
  if (work.length === 0) changes.workExperience = '';

  const history = list(p.addressHistory).map((e) => ({ ...e }));
  const current = currentAddressEntry(history);
  const address = form.address.trim();
  if (address) {
    if (current) current.address = address;
    else history.push({ address, isCurrent: true });
    changes.addressHistory = history;
  } else if (current && current.isCurrent === true) {
    changes.addressHistory = history.filter((e) => e !== current);
  }
  return changes;
}

/** A stable text of the form's printed content: the generated PDF is reused while it is unchanged. */
export function formFingerprint(form: ResumeForm): string {
  const strip = (entries: { id: string }[]) => entries.map(withoutId);
  return JSON.stringify({ ...form, educationHistory: strip(form.educationHistory), workHistory: strip(form.workHistory) });
}
