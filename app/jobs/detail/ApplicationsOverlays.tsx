// What the apply flow asks the user, wherever it was started (feed card, detail, resumed after sign-in):
// the quick-apply or residence sheet, the branch picker, the referral-code prompt, the missing-licence
// question and the short confirmation toast. The skilled-worker preparation notice is the shell's to show
// (it belongs to the education feature).
import { useEffect } from 'react';
import { APPLY_TOAST_MS, useApplications } from '../applications';
import { normalizeJobListing } from '../normalize';
import { BranchPickerSheet } from './BranchPickerSheet';
import { LicenceConfirmSheet } from './LicenceConfirmSheet';
import { QuickApplySheet } from './QuickApplySheet';
import { ReferralPromptSheet } from './ReferralPromptSheet';
import type { RawRecord } from '../types';
import '../buttons.css';
import './JobDetail.css';

const TOAST_MS = Math.max(3400, APPLY_TOAST_MS);

export interface ApplicationsOverlaysProps {
  profile: RawRecord | null;
  applicantId: string;
  onOpenProfile: () => void;
}

export function ApplicationsOverlays({ profile, applicantId, onOpenProfile }: ApplicationsOverlaysProps) {
  const apps = useApplications();
  const pickerJob = apps.branchPickerFor ? normalizeJobListing(apps.branchPickerFor) : null;

  // The flow clears its toast itself; this keeps a toast from outliving its moment if it does not.
  const { toast, dismissToast } = apps;
  useEffect(() => {
    if (!toast) return undefined;
    const timer = setTimeout(dismissToast, TOAST_MS + 200);
    return () => clearTimeout(timer);
  }, [toast, dismissToast]);

  return (
    <>
      <QuickApplySheet
        sheet={apps.sheet}
        profile={profile}
        onClose={apps.closeSheet}
        onSubmit={apps.submitQuickApply}
        onShowInternational={apps.showInternationalJobs}
        onOpenProfile={() => {
          apps.closeSheet();
          onOpenProfile();
        }}
      />
      <BranchPickerSheet
        branches={pickerJob?.branches ?? []}
        open={pickerJob !== null}
        onClose={apps.closeBranchPicker}
        onConfirm={(branch) => {
          const job = apps.branchPickerFor;
          apps.closeBranchPicker();
          if (job) void apps.applyToJob(job, { branchId: branch.id, branchName: branch.name });
        }}
      />
      <LicenceConfirmSheet prompt={apps.licencePrompt} onResolve={(proceed) => apps.licencePrompt?.resolve(proceed)} />
      <ReferralPromptSheet
        listing={apps.referralPrompt?.listing ?? null}
        applicantId={applicantId}
        onResolve={(code) => apps.referralPrompt?.resolve(code)}
      />
      {/* Always in the page, so screen readers announce the text when it appears. */}
      <div className={toast ? 'app-toast' : 'app-toast-idle'} role="status" data-toast={toast ? '' : undefined}>{toast?.text ?? ''}</div>
    </>
  );
}
