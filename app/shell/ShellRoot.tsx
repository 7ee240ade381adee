import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { isLanguageCode, LANG_STORAGE_KEY, useT } from '../i18n';
import { isImpersonating } from '../session/impersonation';
import { ShellContext, type ShellApi } from './ShellContext';
import { useShellSession } from './useShellSession';
import { updateManager, type AppConfig } from '../updater';
import { whenBackSettled } from './backLayer';
import type { Tab, UserRole } from './roles';
import { resolveSubPage } from './subPages';
import { parseStudyPath, planDeepLink, planNotificationTap, type ListingType, type StudyTab } from './deepLinks';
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
import { ApplicationsProvider, captureReferralContext, type ApplicationsNavigation } from '../jobs/applications';
import { getJobFeed } from '../jobs/jobFeed';
import { emptyFeedRootFilters, initialFeedRootFilters, readFeedFilters, type FeedRootFilters } from '../jobs/feedFilterState';

export interface StudioRequest {
  open: boolean;
  tab: StudyTab;
  char: string;
  query: string;
}

export interface SelectedSchool {
  id: string;
  /** The listing as the opener had it; the detail reads the current one by its id. */
  record?: Record<string, unknown>;
}

export interface ListingRequest {
  type: ListingType;
  id: string;
  /** Grows with every request so the same listing can be asked for twice. */
  seq: number;
}

const VOICE_STANDBY_KEYS = ['zelvo_voice_standby_v2', 'zelvo_voice_standby'];

function initialLangSelected(): boolean {
  return isLanguageCode(local.get(LANG_STORAGE_KEY)) || parseStudyPath(location.pathname) !== null;
}

function initialPrefecture(): string {
  return readFeedFilters().selectedPrefecture;
}

export interface SearchState {
  jobText: string;
  jobSegment: string;
  prefecture: string;
  academyText: string;
  /** Every other filter of the jobs tab, kept here so a tab switch does not reset them. */
  feed: FeedRootFilters;
}

export function ShellRoot() {
  const session = useShellSession();
  const { userRole, setUserRole, user } = session;
  const { lang } = useT();

  const [splash, setSplash] = useState(() => shouldShowSplash(new URL(location.href)));
  const [langSelected, setLangSelected] = useState(initialLangSelected);
  const [authStep, setAuthStep] = useState<'role'>('role');
  const [activeTab, setTab] = useState<Tab>('home');
  const [profileActivePage, setProfilePage] = useState('main');
  const [profileActivePageSource, setProfilePageSource] = useState<Tab>('profile');
  const [listingRequest, setListingRequest] = useState<ListingRequest | null>(null);
  const [selectedJob, setSelectedJob] = useState<{ id: string | number; title?: string } | null>(null);
  // A school shown in the academy's detail view, and the tab its Back returns to.
  const [selectedSchool, setSelectedSchool] = useState<SelectedSchool | null>(null);
  const schoolReturnTabRef = useRef<Tab>('academy');
  const [mapOpen, setMapOpen] = useState(false);
  const [comingSoon, setComingSoon] = useState<string | null>(null);
  const [studio, setStudio] = useState<StudioRequest>({ open: false, tab: 'kanji', char: '', query: '' });
  const [darkMode, setDark] = useState(readDarkMode);
  const [scrollToTopTrigger, setScrollTrigger] = useState(0);
  const [search, setSearch] = useState<SearchState>(() => ({
    jobText: new URLSearchParams(location.search).get('q')?.trim() ?? '',
    jobSegment: 'all',
    prefecture: initialPrefecture(),
    academyText: '',
    feed: initialFeedRootFilters(),
  }));
  const [profile, setProfile] = useState<ShellProfile>(() => guestProfile(session.localUserId));
  const pendingActionRef = useRef<unknown>(null);
  const handledLinksRef = useRef(new Set<string>());
  const lastReadRef = useRef<string | null>(null);

  const remoteContent = useRemoteContent(lang, userRole, user?.id ?? null);
  const call = useCallPresence();
  const mainRef = useRef<HTMLElement | null>(null);
  const activeTabRef = useRef(activeTab);
  activeTabRef.current = activeTab;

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

  const closeOverlays = useCallback(() => {
    setMapOpen(false);
    setSelectedJob(null);
    setSelectedSchool(null);
    setComingSoon(null);
  }, []);

  // Opening a school shows it in the academy, wherever the user was; its Back leads back there.
  const openSchool = useCallback((school: { id?: unknown } & Record<string, unknown>) => {
    const id = typeof school.id === 'string' || typeof school.id === 'number' ? String(school.id) : '';
    if (!id) return;
    schoolReturnTabRef.current = activeTabRef.current;
    activeTabRef.current = 'academy';
    setSelectedSchool({ id, record: school });
    setTab('academy');
  }, []);

  const closeSchool = useCallback(() => {
    setSelectedSchool(null);
    const back = schoolReturnTabRef.current;
    schoolReturnTabRef.current = 'academy';
    if (back !== 'academy') {
      activeTabRef.current = back;
      setTab(back);
    }
  }, []);

  const resetFilters = useCallback(() => {
    setSearch({ jobText: '', jobSegment: 'all', prefecture: 'all', academyText: '', feed: emptyFeedRootFilters() });
  }, []);

  // Losing the role (logout, expiry, sign-in request) or changing user resets what belonged to them.
  const prevRoleRef = useRef(userRole);
  const prevUserRef = useRef(user?.id);
  useEffect(() => {
    if (prevRoleRef.current && !userRole) {
      setProfile(guestProfile(session.localUserId));
      resetFilters();
      setMapOpen(false);
    }
    if (prevUserRef.current !== user?.id) {
      resetFilters();
      setMapOpen(false);
    }
    prevRoleRef.current = userRole;
    prevUserRef.current = user?.id;
  }, [userRole, user?.id, session.localUserId, resetFilters]);

  // A role change can make the open sub-page off-limits.
  useEffect(() => {
    setProfilePage((page) => {
      const decision = resolveSubPage(page, userRole);
      return 'page' in decision ? decision.page : 'main';
    });
  }, [userRole]);

  const setActiveTab = useCallback((tab: Tab) => {
    closeOverlays();
    setProfilePage('main');
    setProfilePageSource('profile');
    if (activeTabRef.current === tab) {
      setScrollTrigger((n) => n + 1);
      if (tab === 'home' || tab === 'service') mainRef.current?.scrollTo({ top: 0, behavior: 'smooth' });
    }
    activeTabRef.current = tab;
    setTab(tab);
  }, [closeOverlays]);

  const requireAuth = useCallback((item?: unknown) => {
    if (item !== undefined) pendingActionRef.current = item;
    setAuthStep('role');
    setUserRole(null);
  }, [setUserRole]);

  const profileSourceRef = useRef(profileActivePageSource);
  profileSourceRef.current = profileActivePageSource;
  const roleRef = useRef(userRole);
  roleRef.current = userRole;
  const userIdRef = useRef<string | null>(user?.id ?? null);
  userIdRef.current = user?.id ?? null;

  const setProfileActivePage = useCallback((id: string, source: Tab = 'profile') => {
    const decision = resolveSubPage(id, roleRef.current);
    if ('signIn' in decision) {
      requireAuth();
      return;
    }
    setProfilePage(decision.page);
    setProfilePageSource(source);
    setTab('profile');
  }, [requireAuth]);

  const closeProfileSubPage = useCallback(() => {
    setProfilePage('main');
    if (profileSourceRef.current !== 'profile') setTab(profileSourceRef.current);
    setProfilePageSource('profile');
  }, []);

  const onEnterGuestMode = useCallback(() => {
    if (!isLanguageCode(local.get(LANG_STORAGE_KEY))) local.set(LANG_STORAGE_KEY, lang);
    setLangSelected(true);
    setUserRole('guest');
    setSplash(false);
    setActiveTab('jobs');
  }, [lang, setUserRole, setActiveTab]);

  const openStudio = useCallback((req: { tab?: StudyTab; char?: string; query?: string }) => {
    setStudio({ open: true, tab: req.tab ?? 'kanji', char: req.char ?? '', query: req.query ?? '' });
  }, []);

  const closeStudio = useCallback(() => {
    setStudio((s) => ({ ...s, open: false }));
    // A study link is done once its studio closes: leave the study path so a reload lands home.
    whenBackSettled(() => {
      if (parseStudyPath(location.pathname)) {
        history.replaceState(history.state, '', '/' + location.search + location.hash);
        lastReadRef.current = '/' + location.search;
      }
    });
  }, []);

  // Signing out from the profile keeps the account in the saved list for a one-tap return, unless
  // the caller explicitly asks to forget it.
  const logout = useCallback((keepSaved = true) => {
    setProfile(guestProfile(session.localUserId));
    pendingActionRef.current = null;
    closeOverlays();
    setStudio((s) => ({ ...s, open: false }));
    setProfilePage('main');
    for (const key of VOICE_STANDBY_KEYS) local.remove(key);
    setAuthStep('role');
    session.logout({ keepSavedAccount: keepSaved });
  }, [session, closeOverlays]);

  // ---- deep links -------------------------------------------------------------------------------
  const studioOpenRef = useRef(studio.open);
  studioOpenRef.current = studio.open;
  const mapFlagRef = useRef(isFlagOn(remoteContent, 'map'));
  mapFlagRef.current = isFlagOn(remoteContent, 'map');
  const listingSeqRef = useRef(0);

  const readDeepLink = useCallback((force: boolean) => {
    const url = new URL(location.href);
    const readKey = url.pathname + url.search;
    if (!force && readKey === lastReadRef.current) return;
    lastReadRef.current = readKey;
    const role = roleRef.current;
    const plan = planDeepLink(url, { role, mapEnabled: mapFlagRef.current, studioOpen: studioOpenRef.current, handled: handledLinksRef.current });

    if (plan.ssw === 'enable') local.set('zelvo_feature_ssw_toolkit', 'true');
    else if (plan.ssw === 'disable') local.remove('zelvo_feature_ssw_toolkit');
    // The referral travels with the visitor into the apply flow (7 days, bound to the linked listing).
    if (plan.referral) captureReferralContext(plan.referral, userIdRef.current);
    if (plan.onceKey) handledLinksRef.current.add(plan.onceKey);
    if (plan.enterApp) {
      setSplash(false);
      setLangSelected(true);
      if (!role) {
        setProfile(guestProfile(session.localUserId));
        setUserRole('guest');
        roleRef.current = 'guest';
      }
    }
    if (plan.search) {
      const { target, text } = plan.search;
      if (target === 'academy') setSearch((s) => ({ ...s, academyText: text }));
      else if (target === 'jobs') setSearch((s) => ({ ...s, jobText: text }));
    }
    if (plan.tab) {
      closeOverlays();
      setTab(plan.tab);
      if (plan.tab === 'profile') {
        setProfilePage(plan.subPage ?? 'main');
        setProfilePageSource('profile');
      }
    }
    if (plan.openMap) setMapOpen(true);
    if (plan.study) openStudio(plan.study);
    if (plan.listing) {
      setListingRequest({ ...plan.listing, seq: ++listingSeqRef.current });
      // A shared job opens its detail over the jobs tab; schools are opened by the academy.
      if (plan.listing.type === 'job') setSelectedJob({ id: plan.listing.id });
      else {
        schoolReturnTabRef.current = 'academy';
        setSelectedSchool({ id: plan.listing.id });
      }
    }
    if (plan.signIn) requireAuth();
    if (plan.consumed.length) {
      for (const name of plan.consumed) url.searchParams.delete(name);
      history.replaceState(history.state, '', url.pathname + url.search + url.hash);
      lastReadRef.current = url.pathname + url.search;
    }
  }, [closeOverlays, openStudio, requireAuth, session.localUserId, setUserRole]);

  useEffect(() => {
    readDeepLink(true);
    const onPop = () => readDeepLink(false);
    window.addEventListener('popstate', onPop);
    return () => window.removeEventListener('popstate', onPop);
  }, [readDeepLink]);

  // Links kept in the address for after sign-in apply once a real role arrives.
  useEffect(() => {
    if (userRole && userRole !== 'guest') readDeepLink(true);
  }, [userRole, readDeepLink]);

  // Notification taps carry their destination as a URL.
  useEffect(() => {
    const onPush = (event: Event) => {
      window.dispatchEvent(new CustomEvent('zelvo:close-notifications'));
      const detail = (event as CustomEvent<{ data?: { url?: unknown } }>).detail;
      const target = planNotificationTap(detail?.data?.url, location.origin, roleRef.current);
      if (!target) return;
      if (target.keepForLater) {
        const url = new URL(location.href);
        if (target.rawTab) url.searchParams.set('tab', target.rawTab);
        if (target.rawSubPage !== null) url.searchParams.set('subPage', target.rawSubPage);
        history.replaceState(history.state, '', url.pathname + url.search + url.hash);
        lastReadRef.current = url.pathname + url.search;
        if (target.signIn) requireAuth();
        return;
      }
      if (target.tab === 'profile') setProfileActivePage(target.subPage ?? 'main');
      else if (target.tab) setActiveTab(target.tab);
    };
    window.addEventListener('zelvo:push-action', onPush);
    return () => window.removeEventListener('zelvo:push-action', onPush);
  }, [requireAuth, setActiveTab, setProfileActivePage]);

  // ---- remote flags act at once ------------------------------------------------------------------
  useEffect(() => {
    if (activeTab === 'jobs' && !isFlagOn(remoteContent, 'jobs')) setTab('home');
    if (activeTab === 'academy' && !isFlagOn(remoteContent, 'academy')) setTab('home');
    if (!isFlagOn(remoteContent, 'map')) setMapOpen(false);
  }, [remoteContent, activeTab]);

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
    onJobClick: (job) => setSelectedJob(job),
    onSchoolClick: openSchool,
    onNavigateToJDM: () => {
      if (isFlagOn(remoteContent, 'map')) setMapOpen(true);
    },
    onOpenKanjiStudio: openStudio,
    onRequireAuth: requireAuth,
    onRequireAuthForCall: requireAuth,
    onTriggerRegister: () => requireAuth(),
    onEnterGuestMode,
    openComingSoon: (feature: string) => setComingSoon(feature),
    openInternationalJobs: () => {
      setSearch({ jobText: '', jobSegment: 'international', prefecture: 'all', academyText: '', feed: emptyFeedRootFilters() });
      setActiveTab('jobs');
    },
    openLanguageScreen: () => setLangSelected(false),
    logout,
    remoteContent,
    scrollToTopTrigger,
  }), [userRole, setUserRole, profile, darkMode, activeTab, setActiveTab, profileActivePage, setProfileActivePage, closeProfileSubPage, openStudio, requireAuth, onEnterGuestMode, logout, remoteContent, scrollToTopTrigger, openSchool]);

  // What the apply flow cannot do itself: sign-in, opening a job, the applications list and the
  // international feed; it also needs to know where the user is.
  const applicationsNavigation = useMemo<ApplicationsNavigation>(() => ({
    requireSignIn: () => requireAuth(),
    openJob: (job) => {
      setTab('jobs');
      activeTabRef.current = 'jobs';
      setSelectedJob(job as { id: string | number; title?: string });
    },
    openAcademySchool: (school) => openSchool(school),
    showApplications: () => setProfileActivePage('applications'),
    showInternationalFeed: () => api.openInternationalJobs(),
    currentScreen: activeTab === 'profile' ? `profile:${profileActivePage}` : activeTab,
    findListing: (kind, id) => (kind === 'job' ? getJobFeed().getState().jobs.find((j) => j.id === id) ?? null : null),
  }), [requireAuth, setProfileActivePage, api, activeTab, profileActivePage, openSchool]);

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
        listingRequest={listingRequest}
        selectedJob={selectedJob}
        closeJob={() => setSelectedJob(null)}
        selectedSchool={selectedSchool}
        closeSchool={closeSchool}
        mapOpen={mapOpen}
        closeMap={() => setMapOpen(false)}
        comingSoon={comingSoon}
        closeComingSoon={() => setComingSoon(null)}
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
        <ApplicationsProvider navigation={applicationsNavigation}>{screen}</ApplicationsProvider>
      </TopErrorBoundary>
    </ShellContext.Provider>
  );
}
