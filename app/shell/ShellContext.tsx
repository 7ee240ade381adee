import { createContext, useContext } from 'react';
import type { Tab, UserRole } from './roles';
import type { ShellProfile } from '../shared/guestProfile';
import type { StudyTab } from './deepLinks';
import type { RemoteContent } from '../api/remoteContent';

/** Navigation operations and shared state offered to every screen. */
export interface ShellApi {
  userRole: UserRole | null;
  setUserRole: (role: UserRole | null) => void;
  profileData: ShellProfile;
  darkMode: boolean;
  setDarkMode: (dark: boolean) => void;
  activeTab: Tab;
  setActiveTab: (tab: Tab) => void;
  profileActivePage: string;
  setProfileActivePage: (id: string, source?: Tab) => void;
  closeProfileSubPage: () => void;
  onJobClick: (job: { id: string | number; title?: string }) => void;
  /** Shows a driving school in the academy; its Back returns to the tab it was opened from. */
  onSchoolClick: (school: { id?: unknown } & Record<string, unknown>) => void;
  onNavigateToJDM: () => void;
  onOpenKanjiStudio: (request: { tab?: StudyTab; char?: string; query?: string }) => void;
  onRequireAuth: (item?: unknown) => void;
  onRequireAuthForCall: (item?: unknown) => void;
  onTriggerRegister: () => void;
  onEnterGuestMode: () => void;
  openComingSoon: (feature: string) => void;
  openInternationalJobs: () => void;
  openLanguageScreen: () => void;
  logout: (keepSaved?: boolean) => void;
  remoteContent: RemoteContent | null;
  scrollToTopTrigger: number;
}

export const ShellContext = createContext<ShellApi | null>(null);

export function useShell(): ShellApi {
  const api = useContext(ShellContext);
  if (!api) throw new Error('useShell must be used inside the shell root');
  return api;
}
