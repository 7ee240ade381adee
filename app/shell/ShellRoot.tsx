import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { isLanguageCode, LANG_STORAGE_KEY, useT } from '../i18n';
import { isImpersonating } from '../session/impersonation';
import { ShellContext, type ShellApi } from './ShellContext';
import { useShellSession } from './useShellSession';
import { updateManager, type AppConfig } from '../updater';
import type { UserRole } from './roles';
import { parseStudyPath } from './deepLinks';
import { guestProfile, type ShellProfile } from '../shared/guestProfile';
import { isFlagOn } from '../api/remoteContent';
import { useRemoteContent } from './useRemoteContent';
import { applyDarkMode, readDarkMode, storeDarkMode } from './settings';
import { local } from '../shared/storage';
import { shouldShowSplash } from './splashRules';
import { Splash } from './Splash';
import { TopErrorBoundary } from './TopErrorBoundary';
import { MainLayout } from './MainLayout';
import { documentTitle } from './documentTitle';
import { CallCompanion, useCallPresence } from './CallCompanion';
import { LanguageSelectScreen, MapScreen, RoleSelectScreen } from './screens';
import { useShellNavigation } from './useShellNavigation';
import { useDeepLinks } from './useDeepLinks';
import type { SearchState } from './shellTypes';
import { ApplicationsProvider, type ApplicationsNavigation } from '../jobs/applications';
import { getJobFeed } from '../jobs/jobFeed';
import { emptyFeedRootFilters, initialFeedRootFilters, readFeedFilters } from '../jobs/feedFilterState';

/** Voice assistant standby flags; a sign-out ends standby. */
const VOICE_STANDBY_KEYS = ['zelvo_voice_standby_v2', 'zelvo_voice_standby'];

function initialLangSelected(): boolean {
  return isLanguageCode(local.get(LANG_STORAGE_KEY)) || parseStudyPath(location.pathname) !== null;
}

function initialPrefecture(): string {
  return readFeedFilters().selectedPrefecture;
}

export function ShellRoot() {
  const session = useShellSession();
  const { userRole, setUserRole, user } = session;
  const { lang } = useT();

  const [splash, setSplash] = useState(() => shouldShowSplash(new URL(location.href)));
  const [langSelected, setLangSelected] = useState(initialLangSelected);
  const [authStep, setAuthStep] = useState<'role'>('role');
  const [darkMode, setDark] = useState(readDarkMode);
  const [search, setSearch] = useState<SearchState>(() => ({
    jobText: new URLSearchParams(location.search).get('q')?.trim() ?? '',
    jobSegment: 'all',
    prefecture: initialPrefecture(),
    academyText: '',
    feed: initialFeedRootFilters(),
  }));
  const [profile, setProfile] = useState<ShellProfile>(() => guestProfile(session.localUserId));
  const pendingActionRef = useRef<unknown>(null);

  const remoteContent = useRemoteContent(lang, userRole, user?.id ?? null);
  const call = useCallPresence();
  const mainRef = useRef<HTMLElement | null>(null);

  const requireAuth = useCallback((item?: unknown) => {
    if (item !== undefined) pendingActionRef.current = item;
    setAuthStep('role');
    setUserRole(null);
  }, [setUserRole]);

  const navigation = useShellNavigation(userRole, requireAuth, mainRef);
  const { state: nav, dispatch, setActiveTab, setProfileActivePage, closeProfileSubPage, openJob, openSchool, closeSchool, openStudio } = navigation;
  const { activeTab, profilePage: profileActivePage, profilePageSource: profileActivePageSource, selectedJob, selectedSchool, mapOpen, comingSoon, studio } = nav;

  useEffect(() => applyDarkMode(darkMode), [darkMode]);

  // The update checks compare against the application configuration the backend announces.
  useEffect(() => {
    if (remoteContent?.appConfig) updateManager.setAppConfig(remoteContent.appConfig as AppConfig);
  }, [remoteContent?.appConfig]);

  // The profile follows the signed-in user; without one it is the guest template.
  useEffect(() => {
    if (userRole && userRole !== 'guest' && user) {
      setProfile((p) => ({ ...p, ...(user.profileData ?? {}), fullName: user.fullName || user.companyName || p.fullName, email: user.email ?? p.email, userId: user.id ?? p.userId }));
    } else if (!userRole) {
      setProfile(guestProfile(session.localUserId));
    }
  }, [user, userRole, session.localUserId]);

  // A signed-in role with a stored language never needs the language screen again.
  useEffect(() => {
    if (userRole && userRole !== 'guest' && isLanguageCode(local.get(LANG_STORAGE_KEY))) setLangSelected(true);
  }, [userRole]);

  const resetFilters = useCallback(() => {
    setSearch({ jobText: '', jobSegment: 'all', prefecture: 'all', academyText: '', feed: emptyFeedRootFilters() });
  }, []);

  // Losing the role (logout, expiry, sign-in request) or changing user resets what belonged to them.
  const [previous, setPrevious] = useState({ role: userRole, userId: user?.id });
  if (previous.role !== userRole || previous.userId !== user?.id) {
    setPrevious({ role: userRole, userId: user?.id });
    if ((previous.role && !userRole) || previous.userId !== user?.id) {
      if (previous.role && !userRole) setProfile(guestProfile(session.localUserId));
      resetFilters();
      dispatch({ type: 'setMapOpen', open: false });
    }
  }

  const onEnterGuestMode = useCallback(() => {
    if (!isLanguageCode(local.get(LANG_STORAGE_KEY))) local.set(LANG_STORAGE_KEY, lang);
    setLangSelected(true);
    setUserRole('guest');
    setSplash(false);
    setActiveTab('jobs');
  }, [lang, setUserRole, setActiveTab]);

  const { leaveStudyPath } = useDeepLinks({
    role: userRole,
    userId: user?.id ?? null,
    mapEnabled: isFlagOn(remoteContent, 'map'),
    navigation,
    requireAuth,
    enterApp: (becomeGuest) => {
      setSplash(false);
      setLangSelected(true);
      if (becomeGuest) {
        setProfile(guestProfile(session.localUserId));
        setUserRole('guest');
      }
    },
    search: (target, text) => setSearch((s) => (target === 'academy' ? { ...s, academyText: text } : { ...s, jobText: text })),
  });

  const closeStudio = useCallback(() => {
    dispatch({ type: 'closeStudio' });
    leaveStudyPath();
  }, [dispatch, leaveStudyPath]);

  // Signing out from the profile keeps the account in the saved list for a one-tap return, unless
  // the caller explicitly asks to forget it.
  const logout = useCallback((keepSaved = true) => {
    setProfile(guestProfile(session.localUserId));
    pendingActionRef.current = null;
    dispatch({ type: 'signedOut' });
    for (const key of VOICE_STANDBY_KEYS) local.remove(key);
    setAuthStep('role');
    session.logout({ keepSavedAccount: keepSaved });
  }, [session, dispatch]);

  // ---- remote flags act at once ------------------------------------------------------------------
  useEffect(() => {
    dispatch({ type: 'remoteFlags', jobs: isFlagOn(remoteContent, 'jobs'), academy: isFlagOn(remoteContent, 'academy'), map: isFlagOn(remoteContent, 'map') });
  }, [remoteContent, activeTab, dispatch]);

  useEffect(() => {
    document.title = documentTitle(activeTab, lang);
  }, [activeTab, lang]);

  // Once someone is using the app, fetch the heavy map script while the browser is idle so the first
  // open is quick — unless the connection asks to save data.
  const inApp = langSelected && !!userRole;
  useEffect(() => {
    if (!inApp) return undefined;
    if ((navigator as { connection?: { saveData?: boolean } }).connection?.saveData) return undefined;
    const prefetch = () => void MapScreen.preload().catch(() => undefined);
    const w = window as { requestIdleCallback?: (cb: () => void) => number; cancelIdleCallback?: (id: number) => void };
    if (w.requestIdleCallback) {
      const id = w.requestIdleCallback(prefetch);
      return () => w.cancelIdleCallback?.(id);
    }
    const timer = setTimeout(prefetch, 1500);
    return () => clearTimeout(timer);
  }, [inApp]);

  // The page behind a full-screen overlay must not scroll.
  const overlayOpen = !!userRole && (mapOpen || !!selectedJob || studio.open || !!comingSoon);
  useEffect(() => {
    document.body.classList.toggle('scroll-locked', overlayOpen);
  }, [overlayOpen]);

  const api = useMemo<ShellApi>(() => ({
    userRole,
    setUserRole,
    profileData: profile,
    darkMode,
    setDarkMode: (dark: boolean) => {
      storeDarkMode(dark);
      setDark(dark);
    },
    activeTab,
    setActiveTab,
    profileActivePage,
    setProfileActivePage,
    closeProfileSubPage,
    onJobClick: (job) => dispatch({ type: 'selectJob', job }),
    onSchoolClick: openSchool,
    onNavigateToJDM: () => {
      if (isFlagOn(remoteContent, 'map')) dispatch({ type: 'setMapOpen', open: true });
    },
    onOpenKanjiStudio: openStudio,
    onRequireAuth: requireAuth,
    onRequireAuthForCall: requireAuth,
    onTriggerRegister: () => requireAuth(),
    onEnterGuestMode,
    openComingSoon: (feature: string) => dispatch({ type: 'setComingSoon', feature }),
    openInternationalJobs: () => {
      setSearch({ jobText: '', jobSegment: 'international', prefecture: 'all', academyText: '', feed: emptyFeedRootFilters() });
      setActiveTab('jobs');
    },
    openLanguageScreen: () => setLangSelected(false),
    logout,
    remoteContent,
    scrollToTopTrigger: nav.scrollToTopTrigger,
  }), [userRole, setUserRole, profile, darkMode, activeTab, setActiveTab, profileActivePage, setProfileActivePage, closeProfileSubPage, openStudio, requireAuth, onEnterGuestMode, logout, remoteContent, nav.scrollToTopTrigger, openSchool, dispatch]);

  // What the apply flow cannot do itself: sign-in, opening a job, the applications list and the
  // international feed; it also needs to know where the user is.
  const applicationsNavigation = useMemo<ApplicationsNavigation>(() => ({
    requireSignIn: () => requireAuth(),
    openJob: (job) => openJob(job as { id: string | number; title?: string }),
    openAcademySchool: (school) => openSchool(school),
    showApplications: () => setProfileActivePage('applications'),
    showInternationalFeed: () => api.openInternationalJobs(),
    currentScreen: activeTab === 'profile' ? `profile:${profileActivePage}` : activeTab,
    findListing: (kind, id) => (kind === 'job' ? getJobFeed().getState().jobs.find((j) => j.id === id) ?? null : null),
  }), [requireAuth, openJob, setProfileActivePage, api, activeTab, profileActivePage, openSchool]);

  const referralEnabled = isFlagOn(remoteContent, 'referral');
  const applicationsHost = useMemo(() => ({ role: userRole, profile, referralEnabled }), [userRole, profile, referralEnabled]);

  // The splash stays at least 1.2 s: the screen that follows it is fetched meanwhile, so it shows at once
  // when the splash ends instead of after its own script arrives.
  useEffect(() => {
    if (!splash) return;
    const next = !langSelected ? LanguageSelectScreen : !userRole ? RoleSelectScreen : null;
    void next?.preload().catch(() => undefined);
  }, [splash, langSelected, userRole]);

  const endSplash = useCallback(() => setSplash(false), []);
  const onLanguageChosen = useCallback(() => setLangSelected(true), []);
  // A sign-in, registration or account switch: the session already holds the user; the shell takes
  // the role and the profile the role screen prepared.
  const onAuthenticated = useCallback((result: { role: UserRole; profile: Record<string, unknown> }) => {
    setUserRole(result.role);
    setProfile((p) => ({ ...p, ...result.profile }));
  }, [setUserRole]);

  let screen;
  if (splash) screen = <Splash onDone={endSplash} />;
  else if ((!langSelected || !userRole) && call.present) {
    screen = <CallCompanion peerName={call.peerName} jobTitle={call.jobTitle} darkMode={darkMode} onToggleDark={() => api.setDarkMode(!darkMode)} onEnterGuestMode={onEnterGuestMode} />;
  } else if (!langSelected) screen = <LanguageSelectScreen onComplete={onLanguageChosen} />;
  else if (!userRole) screen = <RoleSelectScreen initialStep={authStep} onEnterGuestMode={onEnterGuestMode} onAuthenticated={onAuthenticated} />;
  else {
    screen = (
      <MainLayout
        mainRef={mainRef}
        search={search}
        setSearch={(patch: Partial<SearchState>) => setSearch((current) => ({ ...current, ...patch }))}
        listingRequest={nav.listingRequest}
        selectedJob={selectedJob}
        closeJob={() => dispatch({ type: 'selectJob', job: null })}
        selectedSchool={selectedSchool}
        closeSchool={closeSchool}
        mapOpen={mapOpen}
        closeMap={() => dispatch({ type: 'setMapOpen', open: false })}
        comingSoon={comingSoon}
        closeComingSoon={() => dispatch({ type: 'setComingSoon', feature: null })}
        studio={studio}
        closeStudio={closeStudio}
        profileActivePageSource={profileActivePageSource}
        viewAs={isImpersonating()}
        userKey={user?.id ?? 'anon'}
      />
    );
  }

  return (
    <ShellContext.Provider value={api}>
      <TopErrorBoundary lang={lang}>
        <ApplicationsProvider navigation={applicationsNavigation} host={applicationsHost}>{screen}</ApplicationsProvider>
      </TopErrorBoundary>
    </ShellContext.Provider>
  );
}
