// Applying to a driving school: like a job, without the residence rule and the licence requirement; the
// enrollment choices of the academy travel with the application, and the enrollment sheet can be opened
// instead of applying straight away.
import { applicationBody } from './applicantData';
import { chooseReferral, newLocalApplication, openQuickApplyIfNeeded, rememberAndSignIn, sendApplication, showLocalRecord, type SendHooks } from './applyShared';
import type { ApplicationsStore } from './applicationsStore';
import { idText, isDeviceOnlyListingId } from './ids';
import { hasAppliedTo, listingRewardInfo } from './records';
import type { Application, RawRecord } from './types';

export const OPEN_SCHOOL_ENROLLMENT_EVENT = 'zelvo:open-school-enrollment';
const ENROLLMENT_EVENT_DELAY_MS = 80;

export interface ApplySchoolFlags {
  profileOverride?: RawRecord;
  openSheetOnly?: boolean;
  redirectToApplications?: boolean;
}

const text = (v: unknown): string => (typeof v === 'string' ? v.trim() : typeof v === 'number' && Number.isFinite(v) ? String(v) : '');

function courseTitle(school: RawRecord, options: RawRecord): string {
  if (text(options.targetCourse)) return text(options.targetCourse);
  const key = text(options.targetCourseKey);
  if (key) {
    const courses = Array.isArray(school.courses) ? (school.courses as RawRecord[]) : [];
    const course = courses.find((c) => c && (text(c.key) === key || text(c.id) === key));
    const label = course ? text(course.name) || text(course.title) || text(course.label) : '';
    if (label) return label;
    if (text(school.type)) return text(school.type);
  }
  return text(school.name) || text(school.schoolName) || text(school.title);
}

export async function applyToSchool(
  core: ApplicationsStore,
  school: RawRecord | null | undefined,
  options: RawRecord,
  flags: ApplySchoolFlags,
  hooks: SendHooks,
  inFlight: Set<string>,
): Promise<void> {
  const viewer = core.env.viewer();
  if (!school || viewer.role === 'company' || viewer.role === 'agency') return;
  const schoolId = idText(school.id);
  if (!schoolId) return;
  const profile = (flags.profileOverride ?? options.profileOverride ?? viewer.profile) as RawRecord;
  const openSheetOnly = Boolean(flags.openSheetOnly ?? options.openSheetOnly);
  const redirect = Boolean(flags.redirectToApplications ?? options.redirectToApplications);
  const { profileOverride: _p, ...remembered }: RawRecord = { ...options, ...(openSheetOnly ? { openSheetOnly: true } : {}) };

  if (!viewer.userId && !viewer.isPreview) {
    rememberAndSignIn(core, 'school', school, remembered);
    return;
  }
  if (openQuickApplyIfNeeded(core, 'school', school, profile, remembered)) return;

  if (openSheetOnly) {
    core.env.navigation().openAcademySchool?.(school);
    setTimeout(() => window.dispatchEvent(new CustomEvent(OPEN_SCHOOL_ENROLLMENT_EVENT, { detail: { school } })), ENROLLMENT_EVENT_DELAY_MS);
    return;
  }
  if (hasAppliedTo(core.list('school'), schoolId)) return;

  const flightKey = `school:${schoolId}`;
  if (inFlight.has(flightKey)) return;
  inFlight.add(flightKey);
  const generation = core.currentGeneration;
  try {
    const given = 'shoukaiId' in options ? text(options.shoukaiId) : undefined;
    const referral = await chooseReferral(core, { ...school, isSchool: true }, given);
    if (!referral || !core.isCurrent(generation)) return;

    const { openSheetOnly: _o, redirectToApplications: _r, profileOverride: _q, ...enrollmentMeta } = options;
    const name = text(school.name) || text(school.schoolName);
    const title = courseTitle(school, options);
    const branchId = text(options.branchId) || null;
    const branchName = text(options.branchName) || null;
    const local: Application = {
      ...newLocalApplication(core, {
        kind: 'school', targetId: schoolId, reward: listingRewardInfo({ ...school, isSchool: true }), referral, userId: viewer.userId, profile,
        logo: text(school.logo), branchId, branchName,
      }),
      schoolId,
      isSchool: true,
      company: name,
      schoolName: name,
      title,
      enrollmentMeta,
    };
    showLocalRecord(core, 'school', local, schoolId);
    if (redirect) core.env.navigation().showApplications();
    if (viewer.isPreview || isDeviceOnlyListingId(schoolId)) return;

    const body = applicationBody({ kind: 'school', targetId: schoolId, profile, referrerId: referral.referrerId, title, enrollmentMeta, branchId, branchName });
    await sendApplication(core, 'school', local, body, generation, hooks, school);
  } finally {
    inFlight.delete(flightKey);
  }
}
