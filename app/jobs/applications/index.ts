// Applications: records, storage, the apply flow, synchronisation, referrals and listing translation.
//
// For the screens:
// - Mount <ApplicationsProvider navigation={{ requireSignIn, openJob, showApplications, showInternationalFeed,
//   currentScreen, openAcademySchool?, findListing?, onNotification? }}> inside the session (and, when
//   available, the shell context: role, profile and the "referral" flag are read from it). `currentScreen` is
//   the active tab, or "profile:<sub-page>" on the profile tab ("profile:main", "profile:personalInfo",
//   "profile:resume", "profile:resume_builder").
// - useApplications() gives the lists, the operations and what to show:
//   sheet (QuickApplySheet: mode "missing_fields" | "residence_blocked"; submitQuickApply(values) answers
//   { ok } or { ok: false, error: "required" | "birthDate" }; closeSheet(); showInternationalJobs() for the
//   residence sheet's button), branchPickerFor (a job: pick a branch, then applyToJob(job, { branchId,
//   branchName }) and closeBranchPicker()), prepModal ({ missingItems, jobTitle }; closePrepModal()), toast ({ text },
//   clears itself after a few seconds; it also confirms a sent application or says why it was not sent),
//   referralPrompt ({ listing, resolve(code | null) }; null cancels the apply), licencePrompt ({ listing,
//   missing, resolve(proceed) }: the job asks for licences the profile does not show; false cancels).
// - The deep-link reader should hand `ref`/`adType`/`adId`/`companyId` to captureReferralContext(link, userId).
// - Texts looked up by key with a Japanese default: shoukaiDesc, shoukaiCopied, shoukaiCopyManually, reportFailed.
export * from './types';
export { APPLY_FAILED_TEXT, REPORT_REASONS, MAX_REPORT_NOTE, reportTarget, blockTarget, unblockTarget, notifyCompany } from './api';
export type { ReportReason } from './api';
export { APPLY_REFUSED_TEXT, APPLY_TOAST_MS } from './applyShared';
export { isBranchHiring, branchFor, type ApplyJobOptions } from './applyJob';
export { OPEN_SCHOOL_ENROLLMENT_EVENT, type ApplySchoolFlags } from './applySchool';
export { ApplicationsProvider, useApplications, type ApplicationsContextValue } from './ApplicationsProvider';
export type { ApplicationsNavigation, ApplySheet, ReferralPrompt, LicencePrompt, InAppNotification, LicenseChoice, ApplicationsState } from './applicationsStore';
export { classifyApplyFailure, type ApplyFailureAction } from './failure';
export { licenceClassOf, heldLicences, missingLicences, type LicenceClass } from './licenceCoverage';
export { isLocalId, isDevId, isServerJobId, isServerSchoolId } from './ids';
export { translateListing, translationLanguage, type ListingTranslation, type TranslationSource } from './listingTranslateService';
export { mapServerApplication, mapServerApplications, mergeServerApplications, referralTokenFor } from './serverRecords';
export { savePendingApply, loadPendingApply, clearPendingApply, type PendingApply, type PendingApplyType } from './pendingApply';
export { licenseChanges, type QuickApplyValues, type QuickApplyResult } from './pendingIntent';
export { applicantSnapshot, profileCompleteness, hasLicenseInfo, isValidBirthDate, type ProfileRequirement } from './profile';
export {
  hasAppliedTo, ownApplicationFor, isInterviewStage, referralRewardState, listingRewardInfo, listingKind,
  type ReferralRewardState, type ListingRewardInfo,
} from './records';
export {
  parseReferralCode, normalizeReferrerId, captureReferralContext, readReferralContext, referralForListing,
  type ReferralContext, type ReferralCodeResult, type ReferralCodeProblem,
} from './referral';
export { isSaved, type SaveKind } from './saveShare';
export { buildShareLink, copyText, shareToastText, type ShareLink } from './share';
export {
  stripApplication, sanitizeStoredList, isLocallyPending, readLocalApps, upsertLocalApp, removeLocalApp, localAppsKey,
} from './storage';
