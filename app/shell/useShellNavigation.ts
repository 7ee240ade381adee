// The shell's navigation state with the operations screens call; the transitions live in navigation.ts.
import { useCallback, useEffect, useMemo, useReducer, type RefObject } from 'react';
import { initialNavigation, navigationReducer, type NavigationAction, type NavigationState } from './navigation';
import { resolveSubPage } from './subPages';
import type { StudyTab } from './deepLinks';
import type { Tab, UserRole } from './roles';
import type { SelectedJob } from './shellTypes';

export interface ShellNavigation {
  state: NavigationState;
  dispatch: (action: NavigationAction) => void;
  setActiveTab: (tab: Tab) => void;
  /** Opens a profile sub-page, or asks for sign-in when the role may not see it. */
  setProfileActivePage: (id: string, source?: Tab) => void;
  closeProfileSubPage: () => void;
  closeOverlays: () => void;
  openJob: (job: SelectedJob) => void;
  openSchool: (school: { id?: unknown } & Record<string, unknown>) => void;
  closeSchool: () => void;
  openStudio: (req: { tab?: StudyTab; char?: string; query?: string }) => void;
}

export function useShellNavigation(userRole: UserRole | null, requireAuth: () => void, mainRef: RefObject<HTMLElement | null>): ShellNavigation {
  const [state, dispatch] = useReducer(navigationReducer, undefined, initialNavigation);

  useEffect(() => dispatch({ type: 'roleChanged', role: userRole }), [userRole]);

  // A second tap on Home or Services scrolls it back to the top (the other tabs scroll themselves).
  const { scrollToTopTrigger, activeTab } = state;
  useEffect(() => {
    if (scrollToTopTrigger > 0 && (activeTab === 'home' || activeTab === 'service')) mainRef.current?.scrollTo({ top: 0, behavior: 'smooth' });
    // Only the tap itself scrolls, not a later tab change.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [scrollToTopTrigger]);

  const setActiveTab = useCallback((tab: Tab) => dispatch({ type: 'selectTab', tab }), []);
  const setProfileActivePage = useCallback((id: string, source: Tab = 'profile') => {
    const decision = resolveSubPage(id, userRole);
    if ('signIn' in decision) requireAuth();
    else dispatch({ type: 'openProfilePage', page: decision.page, source });
  }, [userRole, requireAuth]);
  const closeProfileSubPage = useCallback(() => dispatch({ type: 'closeProfileSubPage' }), []);
  const closeOverlays = useCallback(() => dispatch({ type: 'closeOverlays' }), []);
  const openJob = useCallback((job: SelectedJob) => dispatch({ type: 'openJob', job }), []);
  const openSchool = useCallback((school: { id?: unknown } & Record<string, unknown>) => {
    const id = typeof school.id === 'string' || typeof school.id === 'number' ? String(school.id) : '';
    if (id) dispatch({ type: 'openSchool', school: { id, record: school } });
  }, []);
  const closeSchool = useCallback(() => dispatch({ type: 'closeSchool' }), []);
  const openStudio = useCallback((req: { tab?: StudyTab; char?: string; query?: string }) => dispatch({ type: 'openStudio', ...req }), []);

  return useMemo(
    () => ({ state, dispatch, setActiveTab, setProfileActivePage, closeProfileSubPage, closeOverlays, openJob, openSchool, closeSchool, openStudio }),
    [state, setActiveTab, setProfileActivePage, closeProfileSubPage, closeOverlays, openJob, openSchool, closeSchool, openStudio],
  );
}
