// The applications context offered to every screen: both lists, the apply/status/referral operations,
// and the sheets, prompts and toasts the UI shows for them.
import { createContext, useContext, useEffect, useMemo, useRef, useState, useSyncExternalStore, type ReactNode } from 'react';
import { useAuth } from '../../session/AuthProvider';
import { isDevPreviewSession } from '../../session/account';
import { isImpersonating } from '../../session/impersonation';
import { fetchJob, fetchSchool } from '../api';
import { ApplicationsController } from './controller';
import type { ApplicationsNavigation, ApplicationsState, Viewer } from './applicationsStore';
import { hasAppliedTo } from './records';
import type { RawRecord } from './types';
import type { UserRole } from '../../session/types';

export type ApplicationsContextValue = ApplicationsState &
  Pick<
    ApplicationsController,
    | 'applyToJob' | 'applyToSchool' | 'changeApplicationStatus' | 'withdrawApplication' | 'markReferralPaid' | 'toggleSave'
    | 'share' | 'syncApplications' | 'closeSheet' | 'submitQuickApply' | 'closeBranchPicker' | 'closePrepModal'
    | 'dismissToast' | 'showInternationalJobs'
  > & { hasAppliedTo: typeof hasAppliedTo };

const ApplicationsContext = createContext<ApplicationsContextValue | null>(null);

function profileOfUser(user: ReturnType<typeof useAuth>['user']): RawRecord {
  if (!user) return {};
  return { ...(user.profileData ?? {}), fullName: user.fullName || user.companyName || '', email: user.email ?? '', userId: user.id ?? '' };
}

/** What the screen around the provider knows better than the session: the role and profile it shows. */
export interface ApplicationsHost {
  role: UserRole | null;
  profile: RawRecord;
  referralEnabled: boolean;
}

export function ApplicationsProvider({ children, navigation, host }: { children: ReactNode; navigation: ApplicationsNavigation; host?: ApplicationsHost }) {
  const auth = useAuth();
  const role = host?.role ?? auth.userRole;
  const userId = auth.user?.id ?? null;
  const profile = useMemo<RawRecord>(() => host?.profile ?? profileOfUser(auth.user), [host?.profile, auth.user]);
  const referralEnabled = host?.referralEnabled ?? false;

  const viewerRef = useRef<Viewer | null>(null);
  viewerRef.current = {
    userId,
    role,
    profile,
    accountIds: [userId, profile.userId, profile.companyId, profile.accountId].filter((v): v is string => typeof v === 'string' && v !== ''),
    isPreview: isDevPreviewSession(),
    isImpersonating: isImpersonating(),
    referralEnabled,
  };
  const navigationRef = useRef(navigation);
  navigationRef.current = navigation;
  const authRef = useRef(auth);
  authRef.current = auth;

  const [controller] = useState(
    () =>
      new ApplicationsController({
        viewer: () => viewerRef.current!,
        navigation: () => navigationRef.current,
        updateProfile: (changes) => authRef.current.updateProfile(changes),
        fetchListing: (kind, id) => (kind === 'school' ? fetchSchool(id) : fetchJob(id)),
        alert: (message) => {
          try {
            window.alert(message);
          } catch {
            console.warn('[applications]', message);
          }
        },
        now: () => Date.now(),
      }),
  );
  const state = useSyncExternalStore(controller.subscribe, controller.getState);

  useEffect(() => () => controller.dispose(), [controller]);

  // Start, and every change of user or role.
  useEffect(() => controller.onAccountChange(), [controller, userId, role]);

  useEffect(() => controller.schedulePersist(), [controller, state.jobApplications, state.schoolApplications]);

  // Opening the profile tab shows the applications lists: bring them up to date.
  const onProfile = navigation.currentScreen.startsWith('profile');
  const wasOnProfile = useRef(onProfile);
  useEffect(() => {
    if (onProfile && !wasOnProfile.current) void controller.syncApplications();
    wasOnProfile.current = onProfile;
  }, [controller, onProfile]);

  useEffect(() => {
    const onVisibility = () => {
      if (document.visibilityState === 'visible') controller.onVisible();
    };
    const onOnline = () => void controller.syncApplications();
    document.addEventListener('visibilitychange', onVisibility);
    window.addEventListener('online', onOnline);
    return () => {
      document.removeEventListener('visibilitychange', onVisibility);
      window.removeEventListener('online', onOnline);
    };
  }, [controller]);

  useEffect(() => {
    void controller.resumePendingIntent();
  }, [controller, state.pending, role, userId, profile, navigation.currentScreen]);

  const value = useMemo<ApplicationsContextValue>(
    () => ({
      ...state,
      applyToJob: controller.applyToJob,
      applyToSchool: controller.applyToSchool,
      changeApplicationStatus: controller.changeApplicationStatus,
      withdrawApplication: controller.withdrawApplication,
      markReferralPaid: controller.markReferralPaid,
      toggleSave: controller.toggleSave,
      share: controller.share,
      syncApplications: controller.syncApplications,
      closeSheet: controller.closeSheet,
      submitQuickApply: controller.submitQuickApply,
      closeBranchPicker: controller.closeBranchPicker,
      closePrepModal: controller.closePrepModal,
      dismissToast: controller.dismissToast,
      showInternationalJobs: controller.showInternationalJobs,
      hasAppliedTo,
    }),
    [state, controller],
  );

  return <ApplicationsContext.Provider value={value}>{children}</ApplicationsContext.Provider>;
}

export function useApplications(): ApplicationsContextValue {
  const value = useContext(ApplicationsContext);
  if (!value) throw new Error('useApplications must be used inside ApplicationsProvider');
  return value;
}
