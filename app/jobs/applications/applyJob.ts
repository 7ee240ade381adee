// Applying to a job: branch, residence rule, guest and profile checks, one request per job at a time,
// the referral, an optimistic local record, the POST and the company's notification.
import { canApplyFromResidence } from '../status';
import { notifyCompany } from './api';
import { applicationBody } from './applicantData';
import { chooseReferral, confirmMissingLicences, newLocalApplication, openQuickApplyIfNeeded, rememberAndSignIn, sendApplication, showLocalRecord, type SendHooks } from './applyShared';
import type { ApplicationsStore } from './applicationsStore';
import { idText, isDeviceOnlyListingId } from './ids';
import { missingLicences } from './licenceCoverage';
import { hasAppliedTo, listingRewardInfo } from './records';
import type { Application, RawRecord } from './types';

export interface ApplyJobOptions {
  branchId?: string | null;
  branchName?: string | null;
  redirectToApplications?: boolean;
  profileOverride?: RawRecord;
  [extra: string]: unknown;
}

const text = (v: unknown): string => (typeof v === 'string' ? v.trim() : typeof v === 'number' && Number.isFinite(v) ? String(v) : '');

export function isBranchHiring(job: RawRecord): boolean {
  const branches = Array.isArray(job.branches) ? job.branches : [];
  return branches.length > 0 && (job.hiringScope === 'branch' || job.hiringScope === 'both');
}

/** The branch given by the caller, the only branch of a branch-hiring job, or "pick" when there are several. */
export function branchFor(job: RawRecord, opts: ApplyJobOptions): { branchId: string | null; branchName: string | null } | 'pick' {
  if (text(opts.branchId) || text(opts.branchName)) return { branchId: text(opts.branchId) || null, branchName: text(opts.branchName) || null };
  if (!isBranchHiring(job)) return { branchId: null, branchName: null };
  const branches = (job.branches as RawRecord[]).filter((b) => b && typeof b === 'object');
  if (branches.length > 1) return 'pick';
  const only = branches[0] ?? {};
  return { branchId: text(only.id) || text(only.name) || '0', branchName: text(only.name) || null };
}

export async function applyToJob(core: ApplicationsStore, job: RawRecord | null | undefined, opts: ApplyJobOptions, hooks: SendHooks, inFlight: Set<string>): Promise<void> {
  const viewer = core.env.viewer();
  if (!job || viewer.role === 'company' || viewer.role === 'agency') return;
  const jobId = idText(job.id);
  if (!jobId) return;
  const profile = opts.profileOverride ?? viewer.profile;

  const branch = branchFor(job, opts);
  if (branch === 'pick') {
    core.setState({ branchPickerFor: job });
    core.env.navigation().openJob(job);
    return;
  }
  const optsWithBranch = { ...opts, branchId: branch.branchId, branchName: branch.branchName };

  if (!canApplyFromResidence(job, profile)) {
    core.setState({ sheet: { mode: 'residence_blocked', target: job, missing: [], needsLicense: false, defaultLicense: 'foreign_gaimen' } });
    return;
  }
  if (!viewer.userId && !viewer.isPreview) {
    const { profileOverride: _p, ...remembered } = optsWithBranch;
    rememberAndSignIn(core, 'job', job, remembered);
    return;
  }
  if (openQuickApplyIfNeeded(core, 'job', job, profile, optsWithBranch)) return;
  if (hasAppliedTo(core.list('job'), jobId)) return;

  const flightKey = `job:${jobId}`;
  if (inFlight.has(flightKey)) return;
  inFlight.add(flightKey);
  const generation = core.currentGeneration;
  try {
    const lacking = missingLicences(job, profile);
    if (lacking.length > 0 && !(await confirmMissingLicences(core, job, lacking))) return;
    if (!core.isCurrent(generation)) return;
    const referral = await chooseReferral(core, job);
    if (!referral || !core.isCurrent(generation)) return;

    const local: Application = {
      ...newLocalApplication(core, {
        kind: 'job', targetId: jobId, reward: listingRewardInfo(job), referral, userId: viewer.userId, profile, logo: text(job.logo),
        branchId: branch.branchId, branchName: branch.branchName,
      }),
      jobId,
      company: text(job.company) || text(job.companyName),
      title: text(job.title),
    };
    showLocalRecord(core, 'job', local, jobId);
    if (opts.redirectToApplications) core.env.navigation().showApplications();

    if (viewer.isPreview || isDeviceOnlyListingId(jobId)) return;

    const body = applicationBody({ kind: 'job', targetId: jobId, profile, referrerId: referral.referrerId, branchId: branch.branchId, branchName: branch.branchName });
    const sent = await sendApplication(core, 'job', local, body, generation, hooks, job);
    if (!sent || !core.isCurrent(generation)) return;

    if (text(job.email) || text(job.companyEmail) || text(job.contactEmail)) {
      const applicantName = text(profile.fullName) || text(profile.name) || 'Haydovchi';
      const jobTitle = branch.branchName ? `${text(job.title)}（${branch.branchName}）` : text(job.title);
      // The server looks the recipient up from the listing; the address is never taken from the request.
      void notifyCompany({ type: 'new_application', jobId, targetId: jobId, applicantName, jobTitle });
    }
  } finally {
    inFlight.delete(flightKey);
  }
}
