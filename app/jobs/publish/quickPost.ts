// The 30-second job form: a role, a salary range and a hiring corridor, with the statutory defaults.
import type { AgencyContext, Coordinates } from './payload';
import { CORRIDOR_PRESETS, QUICK_SUBCATEGORY_MAP, ROLE_PRESETS, type CorridorPreset, type RolePreset } from './presets';

export interface QuickPostForm {
  roleId: string;
  title: string;
  titleEdited: boolean;
  salaryMin: string;
  salaryMax: string;
  companyName: string;
  postalCode: string;
  prefecture: string;
  city: string;
  town: string;
  corridorId: string;
  acceptsAgencyPitches: boolean;
  maxAgencyFeeYen: string;
  workplaceScopeOfChange: string;
  dutiesScopeOfChange: string;
  renewalLimitText: string;
  fixedOvertimeDisclosure: string;
  passiveSmokingMeasure: string;
  workHours: string;
  holidayType: string;
  employmentType: string;
  socialInsurance: boolean;
  carCommuteOk: boolean;
  nearestStation: string;
  disclosuresConfirmed: boolean;
}

export function rolePreset(id: string): RolePreset {
  return ROLE_PRESETS.find((r) => r.id === id) ?? ROLE_PRESETS[0];
}

export function corridorPreset(id: string): CorridorPreset {
  return CORRIDOR_PRESETS.find((c) => c.id === id) ?? CORRIDOR_PRESETS[0];
}

/** A new role replaces the title only while the company has not written its own. */
export function withRole(form: QuickPostForm, roleId: string): QuickPostForm {
  const role = rolePreset(roleId);
  return { ...form, roleId: role.id, title: form.titleEdited ? form.title : role.title };
}

/** The quick form in the spelling the shared listing rules read (scope "quick"). */
export function quickRulesInput(form: QuickPostForm): Record<string, unknown> {
  return {
    company: form.companyName, prefecture: form.prefecture, fixedOvertimeDisclosure: form.fixedOvertimeDisclosure,
    passiveSmokingMeasure: form.passiveSmokingMeasure, disclosureConfirmed: form.disclosuresConfirmed, title: form.title,
  };
}

/** The job sent; `salary` is the engine's reading of the two amount fields. */
export function buildQuickJob(form: QuickPostForm, salary: { min: number; max: number; text: string }, coords: Coordinates, agency: AgencyContext | null): Record<string, unknown> {
  const role = rolePreset(form.roleId);
  const corridor = corridorPreset(form.corridorId);
  const { min, max } = salary;
  const location = { postalCode: form.postalCode, prefecture: form.prefecture, city: form.city, addressLine: form.town, ...coords };
  const job: Record<string, unknown> = {
    title: form.title.trim() || role.title,
    company: form.companyName.trim(),
    category: 'delivery_driver',
    subcategory: QUICK_SUBCATEGORY_MAP[role.subcategory] ?? role.subcategory,
    licenses: role.licenses,
    salary: salary.text,
    minSalary: min,
    maxSalary: max,
    postalCode: form.postalCode,
    prefecture: form.prefecture,
    city: form.city,
    addressLine: form.town,
    location,
    lat: coords.lat,
    lng: coords.lng,
    allowedTracks: corridor.tracks,
    acceptedSswLanes: corridor.lanes,
    isInternational: corridor.isInternational,
    overseasStrictGate: corridor.overseasStrictGate,
    workplaceScopeOfChange: form.workplaceScopeOfChange.trim(),
    dutiesScopeOfChange: form.dutiesScopeOfChange.trim(),
    renewalLimitText: form.renewalLimitText.trim(),
    fixedOvertimeDisclosure: form.fixedOvertimeDisclosure.trim(),
    passiveSmokingMeasure: form.passiveSmokingMeasure.trim(),
    workHours: form.workHours,
    workShift: '日勤',
    holidayType: form.holidayType,
    employmentType: form.employmentType,
    conditions: { workShift: '日勤', holidayType: form.holidayType, socialInsurance: form.socialInsurance },
    insurance: form.socialInsurance ? 'insurance_full' : '',
    carCommuteOk: form.carCommuteOk,
    nearestStation: form.nearestStation,
    status: 'active',
  };
  if (agency) {
    Object.assign(job, {
      listingSource: 'agency', postedByRole: 'agency', agencyUserId: agency.agencyUserId, agencyName: agency.agencyName,
      agencyDisclosure: {
        agencyName: agency.agencyName, mhlwPermitNumber: agency.mhlwPermitNumber, isaRsoNumber: agency.isaRsoNumber,
        supportedLanguages: agency.supportedLanguages.length ? agency.supportedLanguages : ['ja'], candidateFeeYen: 0,
      },
    });
  } else {
    job.acceptsAgencyPitches = form.acceptsAgencyPitches;
    const cap = Number(form.maxAgencyFeeYen.replace(/[,\s¥円]/g, ''));
    if (form.acceptsAgencyPitches && cap > 0) job.maxAgencyFeeYen = Math.round(cap);
  }
  return job;
}
