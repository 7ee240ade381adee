// What the editor sends: the job and school payloads with the coordinate, lane/track, licence-inference,
// referral and resubmission rules. Pure functions: the salary range and the fallback coordinates are
// handed in, so the engine is asked once per save, not once per field.
import { jobCategories } from '../jobCategories';
import type { AdForm } from './form';
import { lanesForJob, tracksFromLanes } from './lanes';
import { PLACEHOLDER_IMAGES } from './presets';

export interface Coordinates {
  lat: number;
  lng: number;
}

export interface AgencyContext {
  agencyUserId: string;
  agencyName: string;
  mhlwPermitNumber: string;
  isaRsoNumber: string;
  supportedLanguages: string[];
}

export interface PayloadContext {
  companyName: string;
  salaryRange: { min: number; max: number };
  /** The fallback coordinates of a prefecture and city (the engine's table). */
  fallbackCoordinates(prefecture: string, city: string): Coordinates;
  agency: AgencyContext | null;
}

const RESUBMIT_STATUSES = new Set(['rejected', 'hidden', 'pending']);

/** An edited listing that moderation held back goes back to review instead of straight to the feed. */
export function needsResubmission(form: Pick<AdForm, 'id' | '_origStatus' | '_origModeration'>): boolean {
  if (!form.id) return false;
  const moderation = form._origModeration as { hidden?: unknown } | null | undefined;
  return RESUBMIT_STATUSES.has(form._origStatus ?? '') || moderation?.hidden === true;
}

export function moderationFields(form: AdForm): Record<string, unknown> {
  if (!needsResubmission(form)) return { status: 'active' };
  return {
    status: 'pending',
    resubmit: true,
    previousStatus: form._origStatus || 'rejected',
    moderation: { hidden: true, status: 'pending' },
  };
}

const validCoordinate = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v) && v !== 0;

/** Unchanged address: the stored coordinates stay. A new city (or no valid coordinates): the fallback table. */
export function coordinatesFor(form: AdForm, fallback: PayloadContext['fallbackCoordinates']): Coordinates {
  const unchanged = !!form.id && form.prefecture === form._origPrefecture && form.detailAddress === form._origDetailAddress;
  if (unchanged && validCoordinate(form.lat) && validCoordinate(form.lng)) return { lat: form.lat, lng: form.lng };
  return fallback(form.prefecture, form.detailAddress);
}

const LICENCE_RULES: [RegExp, string][] = [
  [/大型二種|バス|driver_bus/, 'lic_oogata_nishu'],
  [/普通二種|二種|タクシー|ハイヤー|driver_taxi/, 'lic_futsu_nishu'],
  [/けん引|牽引|トレーラー|海上コンテナ|container_trailer/, 'lic_kenin'],
  [/準中型|2t|2トン/, 'lic_junchugata'],
  [/10t|10トン|大型|長距離|long_haul_truck/, 'lic_oogata'],
  [/4t|4トン|中型|ユニック|driver_truck|unic_crane_truck|refrigerated_truck/, 'lic_chugata'],
  [/フォークリフト|tech_forklift/, 'lic_forklift'],
];

/** The licences a job needs when the company chose none: read from its title and subcategory. */
export function inferLicences(title: string, subcategory: string): string[] {
  const text = `${title} ${subcategory}`;
  return [LICENCE_RULES.find(([pattern]) => pattern.test(text))?.[1] ?? 'lic_futsu'];
}

function categoryOwning(subcategory: string): string {
  for (const category of jobCategories) {
    if (category.subcategories.some((s) => s.id === subcategory)) return category.id;
  }
  return '';
}

export function yenCap(text: string): number {
  const n = Number(text.replace(/[,\s¥円]/g, ''));
  return Number.isFinite(n) && n > 0 ? Math.round(n) : 0;
}

export function percentCap(text: string): number {
  const n = Number(text.replace(/[%\s]/g, ''));
  return Number.isFinite(n) ? Math.min(100, Math.max(0, n)) : 0;
}

export function referralAmount(form: Pick<AdForm, 'hasShoukai' | 'shoukaiFee'>): number {
  if (form.hasShoukai !== 'yes') return 0;
  const n = Number(form.shoukaiFee.replace(/[,\s¥円]/g, ''));
  return Number.isFinite(n) ? Math.round(n) : 0;
}

function agencyFields(agency: AgencyContext | null): Record<string, unknown> {
  if (!agency) return {};
  return {
    listingSource: 'agency',
    postedByRole: 'agency',
    agencyUserId: agency.agencyUserId,
    agencyName: agency.agencyName,
    agencyDisclosure: {
      agencyName: agency.agencyName,
      mhlwPermitNumber: agency.mhlwPermitNumber,
      isaRsoNumber: agency.isaRsoNumber,
      supportedLanguages: agency.supportedLanguages.length ? agency.supportedLanguages : ['ja'],
      candidateFeeYen: 0,
    },
    candidateFeeYen: 0,
  };
}

function addressFields(form: AdForm, coords: Coordinates) {
  return {
    postalCode: form.postalCode,
    prefecture: form.prefecture,
    city: form.detailAddress,
    addressLine: form.townAddress,
    building: form.buildingAddress,
    trainLine: form.trainLine,
    nearestStation: form.nearestStation,
    walkMinutes: form.walkTime ? Number(form.walkTime) || 0 : 0,
    lat: coords.lat,
    lng: coords.lng,
  };
}

function branchesFor(form: AdForm, fallback: PayloadContext['fallbackCoordinates']) {
  if (form.hiringScope !== 'branch') return [];
  return form.branches.map((b) => {
    const coords = validCoordinate(b.lat) && validCoordinate(b.lng) ? { lat: b.lat, lng: b.lng } : fallback(b.prefecture, b.city);
    return { ...b, ...coords };
  });
}

export function buildJobPayload(form: AdForm, ctx: PayloadContext): Record<string, unknown> {
  const coords = coordinatesFor(form, ctx.fallbackCoordinates);
  const subcategory = form.subcategory || 'delivery_local';
  const category = form.category || categoryOwning(subcategory) || 'delivery_driver';
  const lanes = lanesForJob(form.acceptedSswLanes, form.isInternational);
  const { min, max } = ctx.salaryRange;
  const payload: Record<string, unknown> = {
    title: form.title.trim(),
    company: ctx.companyName,
    minSalary: min || 0,
    maxSalary: max > 0 ? max : min || 0,
    salary: form.salary.trim() || (min ? `¥${min.toLocaleString('ja-JP')}` : ''),
    employmentType: form.type,
    bonusPrivilege: form.bonus,
    ...addressFields(form, coords),
    carCommuteOk: form.carCommuteOk,
    licenses: form.licenses.length ? form.licenses : inferLicences(form.title, subcategory),
    category,
    subcategory,
    image: PLACEHOLDER_IMAGES.has(form.image) ? '' : form.image,
    conditions: { workShift: form.hours, holidayType: form.dayOff, socialInsurance: form.insurance, dormitorySupport: form.housing },
    foreignerSupport: form.foreigners ? [form.foreigners] : [],
    contact: { phone: form.phone, email: form.email, callReceptionStyle: form.phoneMode },
    phoneMode: form.phoneMode,
    isInternational: form.isInternational,
    description: form.description,
    hasShoukai: form.hasShoukai === 'yes',
    shoukaiAmount: referralAmount(form),
    shoukaiConditions: form.shoukaiConditions,
    hiringScope: form.hiringScope,
    branches: branchesFor(form, ctx.fallbackCoordinates),
    acceptedSswLanes: lanes,
    allowedTracks: tracksFromLanes(lanes),
    workHours: form.workHours,
    workplaceScopeOfChange: form.workplaceScopeOfChange.trim(),
    dutiesScopeOfChange: form.dutiesScopeOfChange.trim(),
    renewalLimitText: form.renewalLimitText.trim(),
    fixedOvertimeDisclosure: form.fixedOvertimeDisclosure.trim(),
    passiveSmokingMeasure: form.passiveSmokingMeasure.trim(),
    ...moderationFields(form),
    ...agencyFields(ctx.agency),
  };
  if (!form.nearestStation && form.carCommuteOk) payload.nearestStation = '';
  if (!ctx.agency) {
    payload.acceptsAgencyPitches = form.acceptsAgencyPitches;
    const yen = yenCap(form.maxAgencyFeeYen);
    const percent = percentCap(form.maxAgencyFeePercent);
    if (form.acceptsAgencyPitches && yen > 0) payload.maxAgencyFeeYen = yen;
    if (form.acceptsAgencyPitches && percent > 0) payload.maxAgencyFeePercent = percent;
  }
  if (form.id) payload.id = form.id;
  return payload;
}

export function buildSchoolPayload(form: AdForm, ctx: PayloadContext): Record<string, unknown> {
  const coords = coordinatesFor(form, ctx.fallbackCoordinates);
  const amount = referralAmount(form);
  const payload: Record<string, unknown> = {
    name: ctx.companyName,
    ...addressFields(form, coords),
    courses: form.courses.map((c) => ({ name: c, license: c })),
    facilities: form.facilities,
    hasAccommodation: form.facilities.includes('合宿免許'),
    languages: form.langs,
    type: form.title.trim(),
    price: form.salary.trim(),
    discount: form.bonus === 'discount_none' ? '' : form.bonus,
    phone: form.phone,
    phoneMode: form.phoneMode,
    callReceptionStyle: form.phoneMode,
    email: form.email,
    description: form.description,
    hasShoukai: form.hasShoukai === 'yes' && amount > 0,
    shoukaiAmount: form.hasShoukai === 'yes' ? amount : 0,
    shoukaiConditions: form.shoukaiConditions,
    hiringScope: form.hiringScope,
    branches: branchesFor(form, ctx.fallbackCoordinates),
    coursePrices: form.coursePrices,
    courseSubsidy: form.courseSubsidy,
    ...moderationFields(form),
  };
  const image = PLACEHOLDER_IMAGES.has(form.image) ? '' : form.image;
  if (image) payload.image = image;
  if (form.id) payload.id = form.id;
  return payload;
}

