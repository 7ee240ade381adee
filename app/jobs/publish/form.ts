// The editor's form: one record for job and course ads, with the company profile's defaults.
import type { ListingBranch } from '../types';

export type AdKind = 'job' | 'school';

export interface AdForm {
  [extra: string]: unknown;
  id?: string;
  kind: AdKind;
  title: string;
  salary: string;
  bonus: string;
  type: string;
  category: string;
  subcategory: string;
  postalCode: string;
  prefecture: string;
  detailAddress: string;
  townAddress: string;
  buildingAddress: string;
  trainLine: string;
  nearestStation: string;
  walkTime: string;
  carCommuteOk: boolean;
  phone: string;
  email: string;
  phoneMode: 'public' | 'interview_only';
  hours: string;
  workHours: string;
  dayOff: string;
  insurance: string;
  foreigners: string;
  housing: string;
  description: string;
  licenses: string[];
  courses: string[];
  coursePrices: Record<string, string>;
  courseSubsidy: Record<string, boolean>;
  langs: string[];
  facilities: string[];
  hasShoukai: '' | 'yes' | 'no';
  shoukaiFee: string;
  shoukaiConditions: string;
  isInternational: boolean;
  hiringScope: 'headquarters' | 'branch';
  branches: ListingBranch[];
  acceptedSswLanes: string[];
  allowedTracks: string[];
  acceptsAgencyPitches: boolean;
  maxAgencyFeeYen: string;
  maxAgencyFeePercent: string;
  workplaceScopeOfChange: string;
  dutiesScopeOfChange: string;
  renewalLimitText: string;
  fixedOvertimeDisclosure: string;
  passiveSmokingMeasure: string;
  image: string;
  lat?: number | null;
  lng?: number | null;
  _origPrefecture?: string;
  _origDetailAddress?: string;
  _origStatus?: string;
  _origModeration?: unknown;
}

const str = (v: unknown) => (typeof v === 'string' ? v.trim() : typeof v === 'number' ? String(v) : '');
const firstStr = (profile: Record<string, unknown>, keys: string[]) => keys.map((k) => str(profile[k])).find(Boolean) ?? '';
const firstList = (profile: Record<string, unknown>, keys: string[]): string[] => {
  for (const k of keys) if (Array.isArray(profile[k]) && (profile[k] as unknown[]).length) return (profile[k] as unknown[]).map(String);
  return [];
};

/** Seven digits become ddd-dddd; full-width digits count; anything else is dropped (at most 7 digits). */
export function formatPostalCode(input: string): string {
  const digits = input.replace(/[０-９]/g, (d) => String.fromCharCode(d.charCodeAt(0) - 0xfee0)).replace(/\D/g, '').slice(0, 7);
  return digits.length > 3 ? `${digits.slice(0, 3)}-${digits.slice(3)}` : digits;
}

export interface AddressParts {
  postalCode: string;
  prefecture: string;
  city: string;
  town: string;
}

const PREFECTURE_PATTERN = /(北海道|東京都|大阪府|京都府|.{2,3}県)/;
const CITY_PATTERN = /^(.+?市.+?区|.+?郡.+?[町村]|.+?市|.+?区|.+?町|.+?村)/;

/** Splits a written Japanese address: postal code, prefecture, then city and town at the first 市…区, 郡…町/村, 市, 区, 町 or 村. */
export function parseAddressParts(text: string): AddressParts {
  let rest = text.replace(/\s+/g, ' ').trim();
  const postal = /〒?\s*(\d{3})-?(\d{4})/.exec(rest);
  const postalCode = postal ? `${postal[1]}-${postal[2]}` : '';
  if (postal) rest = rest.replace(postal[0], '').trim();
  const pref = PREFECTURE_PATTERN.exec(rest);
  const prefecture = pref ? pref[1] : '';
  if (pref) rest = rest.slice(pref.index + pref[1].length).replace(/^[\s,、]+/, '');
  const city = CITY_PATTERN.exec(rest)?.[1] ?? '';
  const town = rest.slice(city.length).trim();
  return { postalCode, prefecture, city, town };
}

/** A blank form of the kind, filled from the company (or agency) profile. */
export function blankForm(kind: AdKind, profile: Record<string, unknown>): AdForm {
  const parsed = parseAddressParts(firstStr(profile, ['companyAddress', 'address']));
  const agency = (profile.agencyProfile as Record<string, unknown> | undefined) ?? {};
  const postal = firstStr(profile, ['companyPostalCode', 'postalCode']) || parsed.postalCode;
  return {
    kind,
    title: '',
    salary: '',
    bonus: '',
    type: 'fulltime',
    category: '',
    subcategory: '',
    postalCode: formatPostalCode(postal),
    prefecture: firstStr(profile, ['companyPrefecture', 'prefecture']) || parsed.prefecture,
    detailAddress: firstStr(profile, ['companyCity']) || parsed.city,
    townAddress: firstStr(profile, ['companyTown']) || parsed.town,
    buildingAddress: firstStr(profile, ['companyBuilding']),
    trainLine: '',
    nearestStation: '',
    walkTime: '',
    carCommuteOk: false,
    phone: firstStr(profile, ['companyPhone', 'phone']) || str(agency.phone),
    email: firstStr(profile, ['companyEmail', 'email']),
    phoneMode: 'public',
    hours: '',
    workHours: '',
    dayOff: '',
    insurance: '',
    foreigners: '',
    housing: '',
    description: '',
    licenses: [],
    courses: kind === 'school' ? firstList(profile, ['courses', 'schoolCourses', 'licenseCourses']) : [],
    coursePrices: {},
    courseSubsidy: {},
    langs: kind === 'school' ? firstList(profile, ['langs', 'languages', 'schoolLangs', 'supportedLanguages']) : [],
    facilities: kind === 'school' ? firstList(profile, ['facilities', 'schoolFacilities']) : [],
    hasShoukai: '',
    shoukaiFee: '',
    shoukaiConditions: '',
    isInternational: false,
    hiringScope: 'headquarters',
    branches: [],
    acceptedSswLanes: ['C'],
    allowedTracks: ['TRACK_C_JP_READY'],
    acceptsAgencyPitches: false,
    maxAgencyFeeYen: '',
    maxAgencyFeePercent: '',
    workplaceScopeOfChange: '',
    dutiesScopeOfChange: '',
    renewalLimitText: '',
    fixedOvertimeDisclosure: '',
    passiveSmokingMeasure: '',
    image: '',
  };
}

function listingAddress(listing: Record<string, unknown>): AddressParts {
  const own = {
    postalCode: str(listing.postalCode),
    prefecture: str(listing.prefecture),
    city: str(listing.city) || str(listing.detailAddress),
    town: str(listing.addressLine) || str(listing.townAddress),
  };
  if (own.prefecture && own.city) return own;
  const text = str(listing.fullAddress) || (typeof listing.location === 'string' ? listing.location : '');
  const parsed = parseAddressParts(text);
  return {
    postalCode: own.postalCode || parsed.postalCode,
    prefecture: own.prefecture || parsed.prefecture,
    city: own.city || parsed.city,
    town: own.town || parsed.town,
  };
}

const plainObject = (v: unknown): Record<string, unknown> => (v && typeof v === 'object' && !Array.isArray(v) ? (v as Record<string, unknown>) : {});
const stringMap = (v: unknown): Record<string, string> =>
  Object.fromEntries(Object.entries(plainObject(v)).filter(([, p]) => typeof p === 'string' || typeof p === 'number').map(([k, p]) => [k, String(p)]));
const flagMap = (v: unknown): Record<string, boolean> => Object.fromEntries(Object.entries(plainObject(v)).map(([k, f]) => [k, f === true]));

export function isSchoolListing(listing: Record<string, unknown>): boolean {
  return listing.isSchool === true || (Array.isArray(listing.courses) && listing.courses.length > 0) || (Array.isArray(listing.langs) && listing.langs.length > 0);
}

/** The editor's form for an existing listing; the remembered originals decide coordinates and resubmission. */
export function formFromListing(listing: Record<string, unknown>, profile: Record<string, unknown>): AdForm {
  const kind: AdKind = isSchoolListing(listing) ? 'school' : 'job';
  const base = blankForm(kind, profile);
  const address = listingAddress(listing);
  const conditions = (listing.conditions as Record<string, unknown> | undefined) ?? {};
  const numberOrNull = (v: unknown) => (typeof v === 'number' && Number.isFinite(v) ? v : null);
  const lanes = Array.isArray(listing.acceptedSswLanes) ? (listing.acceptedSswLanes as string[]) : base.acceptedSswLanes;
  const form: AdForm = {
    ...base,
    id: str(listing.id) || undefined,
    title: kind === 'school' ? str(listing.type) || str(listing.title) : str(listing.title),
    salary: kind === 'school' ? str(listing.price) || str(listing.salary) : str(listing.salaryRaw) || str(listing.salary),
    bonus: str(listing.bonusPrivilege) || str(listing.bonus) || str(listing.discount),
    type: str(listing.employmentType) || str(listing.type) || base.type,
    category: str(listing.category),
    subcategory: str(listing.subcategory),
    postalCode: formatPostalCode(address.postalCode),
    prefecture: address.prefecture,
    detailAddress: address.city,
    townAddress: address.town,
    buildingAddress: str(listing.building) || str(listing.buildingAddress),
    trainLine: str(listing.trainLine),
    nearestStation: str(listing.nearestStation) === 'マイカー通勤可' ? '' : str(listing.nearestStation),
    walkTime: str(listing.walkMinutes) || str(listing.walkTime),
    carCommuteOk: listing.carCommuteOk === true || str(listing.nearestStation) === 'マイカー通勤可',
    phone: str(listing.phone) || str((listing.contact as Record<string, unknown> | undefined)?.phone) || base.phone,
    email: str(listing.email) || str((listing.contact as Record<string, unknown> | undefined)?.email) || base.email,
    phoneMode: listing.phoneMode === 'interview_only' ? 'interview_only' : 'public',
    hours: str(listing.hours) || str(conditions.workShift),
    workHours: str(listing.workHours),
    dayOff: str(listing.dayOff) || str(conditions.holidayType),
    description: str(listing.description),
    licenses: Array.isArray(listing.licenses) ? (listing.licenses as unknown[]).map(String) : [],
    courses: Array.isArray(listing.courses) ? (listing.courses as unknown[]).map((c) => (typeof c === 'string' ? c : str((c as Record<string, unknown>)?.license) || str((c as Record<string, unknown>)?.name))) : base.courses,
    coursePrices: stringMap(listing.coursePrices),
    courseSubsidy: flagMap(listing.courseSubsidy),
    langs: Array.isArray(listing.langs) ? (listing.langs as unknown[]).map(String) : Array.isArray(listing.languages) ? (listing.languages as unknown[]).map(String) : base.langs,
    hasShoukai: listing.hasShoukai === true ? 'yes' : listing.hasShoukai === false ? 'no' : '',
    shoukaiFee: listing.shoukaiAmount ? String(listing.shoukaiAmount).replace(/[^\d]/g, '') : '',
    shoukaiConditions: str(listing.shoukaiConditions),
    isInternational: listing.isInternational === true,
    hiringScope: listing.hiringScope === 'branch' ? 'branch' : 'headquarters',
    branches: Array.isArray(listing.branches) ? (listing.branches as AdForm['branches']) : [],
    acceptedSswLanes: lanes,
    acceptsAgencyPitches: listing.acceptsAgencyPitches === true,
    workplaceScopeOfChange: str(listing.workplaceScopeOfChange),
    dutiesScopeOfChange: str(listing.dutiesScopeOfChange),
    renewalLimitText: str(listing.renewalLimitText),
    fixedOvertimeDisclosure: str(listing.fixedOvertimeDisclosure),
    passiveSmokingMeasure: str(listing.passiveSmokingMeasure),
    image: str(listing.image),
    lat: numberOrNull(listing.lat),
    lng: numberOrNull(listing.lng),
    _origPrefecture: address.prefecture,
    _origDetailAddress: address.city,
    _origStatus: str(listing.status),
    _origModeration: listing.moderation,
  };
  return form;
}

const COPY_SUFFIX = '（コピー）';

/** A copy to publish as new: no id, no coordinates, no moderation; the title says it is a copy. */
export function duplicateForm(form: AdForm): AdForm {
  const copy: AdForm = { ...form };
  delete copy.id;
  copy.lat = null;
  copy.lng = null;
  delete copy._origPrefecture;
  delete copy._origDetailAddress;
  delete copy._origStatus;
  delete copy._origModeration;
  const title = form.title.endsWith(COPY_SUFFIX) ? form.title : form.title + COPY_SUFFIX;
  copy.title = [...title].length > 50 ? [...title.slice(0, title.length - COPY_SUFFIX.length)].slice(0, 50 - COPY_SUFFIX.length).join('') + COPY_SUFFIX : title;
  return copy;
}
