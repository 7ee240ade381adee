// What the editor sends: the job and school payloads. The derived fields (coordinates, lanes and tracks,
// inferred licences, salary range, referral amount, fee caps, resubmission) come from the engine's publish
// rules, the same the server applies; this file only lays the form's own fields out as the server reads them.
import type { JobPublishRules, SchoolPublishRules } from '../../platform/engineRecords';
import type { AdForm } from './form';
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
  agency: AgencyContext | null;
}

function resubmission(rules: JobPublishRules | SchoolPublishRules): Record<string, unknown> {
  const out: Record<string, unknown> = { status: rules.status };
  if (rules.resubmit) Object.assign(out, { resubmit: true, previousStatus: rules.previousStatus, moderation: rules.moderation });
  return out;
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

function addressFields(form: AdForm, rules: JobPublishRules | SchoolPublishRules) {
  return {
    postalCode: form.postalCode,
    prefecture: form.prefecture,
    city: form.detailAddress,
    addressLine: form.townAddress,
    building: form.buildingAddress,
    trainLine: form.trainLine,
    nearestStation: rules.nearestStation,
    carCommuteOk: rules.carCommuteOk,
    walkMinutes: form.walkTime ? Number(form.walkTime) || 0 : 0,
    lat: rules.lat,
    lng: rules.lng,
  };
}

function branchesFor(form: AdForm, fallback: (prefecture: string, city: string) => Coordinates) {
  if (form.hiringScope !== 'branch') return [];
  const valid = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v) && v !== 0;
  return form.branches.map((b) => ({ ...b, ...(valid(b.lat) && valid(b.lng) ? { lat: b.lat, lng: b.lng } : fallback(b.prefecture, b.city)) }));
}

export function buildJobPayload(form: AdForm, rules: JobPublishRules, ctx: PayloadContext, fallback: (p: string, c: string) => Coordinates): Record<string, unknown> {
  const { minSalary: min, maxSalary: max } = rules;
  const payload: Record<string, unknown> = {
    title: form.title.trim(),
    company: ctx.companyName,
    minSalary: min || 0,
    maxSalary: max > 0 ? max : min || 0,
    salary: form.salary.trim() || (min ? `¥${min.toLocaleString('ja-JP')}` : ''),
    employmentType: form.type,
    bonusPrivilege: form.bonus,
    ...addressFields(form, rules),
    licenses: rules.licenses,
    category: rules.category,
    subcategory: rules.subcategory,
    image: PLACEHOLDER_IMAGES.has(form.image) ? '' : form.image,
    conditions: { workShift: form.hours, holidayType: form.dayOff, socialInsurance: form.insurance, dormitorySupport: form.housing },
    foreignerSupport: form.foreigners ? [form.foreigners] : [],
    contact: { phone: form.phone, email: form.email, callReceptionStyle: form.phoneMode },
    phoneMode: form.phoneMode,
    isInternational: rules.isInternational,
    description: form.description,
    hasShoukai: form.hasShoukai === 'yes',
    shoukaiAmount: rules.shoukaiAmount,
    shoukaiConditions: form.shoukaiConditions,
    hiringScope: form.hiringScope,
    branches: branchesFor(form, fallback),
    acceptedSswLanes: rules.acceptedSswLanes,
    allowedTracks: rules.allowedTracks,
    workHours: form.workHours,
    workplaceScopeOfChange: form.workplaceScopeOfChange.trim(),
    dutiesScopeOfChange: form.dutiesScopeOfChange.trim(),
    renewalLimitText: form.renewalLimitText.trim(),
    fixedOvertimeDisclosure: form.fixedOvertimeDisclosure.trim(),
    passiveSmokingMeasure: form.passiveSmokingMeasure.trim(),
    ...resubmission(rules),
    ...agencyFields(ctx.agency),
  };
  // Agencies pitch candidates themselves; only companies open their jobs to agency pitches.
  if (!ctx.agency) {
    payload.acceptsAgencyPitches = form.acceptsAgencyPitches;
    if (rules.maxAgencyFeeYen) payload.maxAgencyFeeYen = rules.maxAgencyFeeYen;
    if (rules.maxAgencyFeePercent) payload.maxAgencyFeePercent = rules.maxAgencyFeePercent;
  }
  if (form.id) payload.id = form.id;
  return payload;
}

export function buildSchoolPayload(form: AdForm, rules: SchoolPublishRules, ctx: PayloadContext, fallback: (p: string, c: string) => Coordinates): Record<string, unknown> {
  const payload: Record<string, unknown> = {
    name: ctx.companyName,
    ...addressFields(form, rules),
    courses: form.courses.map((c) => ({ name: c, license: c })),
    facilities: form.facilities,
    hasAccommodation: rules.hasAccommodation,
    languages: form.langs,
    type: form.title.trim(),
    price: form.salary.trim(),
    discount: form.bonus === 'discount_none' ? '' : form.bonus,
    phone: form.phone,
    phoneMode: form.phoneMode,
    callReceptionStyle: form.phoneMode,
    email: form.email,
    description: form.description,
    hasShoukai: rules.hasShoukai,
    shoukaiAmount: rules.shoukaiAmount,
    shoukaiConditions: form.shoukaiConditions,
    hiringScope: form.hiringScope,
    branches: branchesFor(form, fallback),
    coursePrices: form.coursePrices,
    courseSubsidy: form.courseSubsidy,
    ...resubmission(rules),
  };
  const image = PLACEHOLDER_IMAGES.has(form.image) ? '' : form.image;
  if (image) payload.image = image;
  if (form.id) payload.id = form.id;
  return payload;
}
