// The application record shared by the apply flow, the applications lists of companies and drivers, the
// referral pages and the schedule hub. Records are normalised once (from the server or from storage) and
// then trusted everywhere else.

export const APPLICATION_STATUSES = [
  'submitted', 'reviewed', 'reviewing', 'interview', 'accepted', 'enrolled', 'rejected', 'hired', 'withdrawn',
] as const;

export type ApplicationStatus = (typeof APPLICATION_STATUSES)[number];

const STATUS_SET = new Set<string>(APPLICATION_STATUSES);

/** Unknown or missing statuses read as "submitted" rather than hiding the record. */
export function normalizeStatus(value: unknown): ApplicationStatus {
  return typeof value === 'string' && STATUS_SET.has(value) ? (value as ApplicationStatus) : 'submitted';
}

/** From these statuses on the applicant may see and keep the listing's phone number. */
export const PHONE_VISIBLE_STATUSES: ReadonlySet<string> = new Set(['interview', 'accepted', 'hired', 'enrolled']);

export type ListingKind = 'job' | 'school';

export interface InterviewSchedule {
  date?: string;
  time?: string;
  proposedSlots?: { date?: string; time?: string }[];
  [extra: string]: unknown;
}

export interface Application {
  [extra: string]: unknown;
  id: string;
  serverId?: string;
  jobId?: string;
  schoolId?: string;
  isSchool?: true;
  boundAdId?: string;
  boundAdType?: ListingKind;
  ownerId?: string | null;
  applicantId?: string | null;
  company?: string;
  title?: string;
  logo?: string;
  schoolName?: string;
  status: ApplicationStatus;
  appliedAt?: string;
  appliedDate?: string;
  updatedAt?: string;
  hasShoukai?: boolean;
  shoukaiId?: string | null;
  referralToken?: string | null;
  shoukaiAmount?: string | null;
  shoukaiPaid?: boolean;
  paid?: boolean;
  branchId?: string | null;
  branchName?: string | null;
  applicantInfo?: Record<string, unknown>;
  enrollmentMeta?: Record<string, unknown> | null;
  interviewSchedule?: InterviewSchedule | null;
  target?: Record<string, unknown> | null;
  targetPhone?: string;
  targetRemoved?: boolean;
  authorVerified?: boolean;
  authorVerifiedAt?: string;
  applicantLicense?: { type?: string; status?: string };
  pendingSync?: boolean;
  isReferredByMe?: boolean;
  isSimulatedReferral?: boolean;
}

export type RawRecord = Record<string, unknown>;

export function isRecordObject(value: unknown): value is RawRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The listing id an application points at, with its kind ("job:J1", "school:S1"). */
export function targetKey(app: Pick<Application, 'isSchool' | 'jobId' | 'schoolId'>): string {
  return app.isSchool ? `school:${app.schoolId ?? ''}` : `job:${app.jobId ?? ''}`;
}

export function targetIdOf(app: Pick<Application, 'isSchool' | 'jobId' | 'schoolId'>): string {
  return (app.isSchool ? app.schoolId : app.jobId) ?? '';
}
