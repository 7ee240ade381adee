// What the apply flow asks the user, wherever it was started (feed card, detail, resumed after sign-in):
// the quick-apply or residence sheet, the branch picker, the referral-code prompt, the skilled-worker
// preparation notice, the missing-licence question and the short confirmation toast.
import { useEffect } from 'react';
import { useT } from '../../i18n';
import { AppSheet } from '../../ui/AppSheet';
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

function itemText(item: unknown): string {
  if (typeof item === 'string') return item;
  if (item && typeof item === 'object') {
    const r = item as Record<string, unknown>;
    for (const key of ['label', 'title', 'name', 'id']) if (typeof r[key] === 'string' && r[key]) return r[key] as string;
  }
  return '';
}

export function ApplicationsOverlays({ profile, applicantId, onOpenProfile }: ApplicationsOverlaysProps) {
  const { t } = useT();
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
      <AppSheet open={apps.prepModal !== null} onClose={apps.closePrepModal} title={t('jdPrepTitle', '特定技能の準備が必要です')}>
        <p className="sheet-hint">{t('jdPrepText', 'この求人に応募するには、次の準備を先に完了してください。')}</p>
        <ul>
          {(apps.prepModal?.missingItems ?? []).map(itemText).filter(Boolean).map((text) => <li key={text}>{t(text, text)}</li>)}
        </ul>
      </AppSheet>
      {/* Always in the page, so screen readers announce the text when it appears. */}
      <div className={toast ? 'app-toast' : 'app-toast-idle'} role="status" data-toast={toast ? '' : undefined}>{toast?.text ?? ''}</div>
    </>
  );
}
