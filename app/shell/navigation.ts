// Where the user is in the shell: the tab, the profile sub-page and the tab it was opened from, and the
// overlays over them (job, school, map, studio, coming-soon). One reducer, so a transition that depends
// on where the user was (Back from a school, a second tap on the current tab) reads it from the state.
import { resolveSubPage } from './subPages';
import type { DeepLinkPlan, StudyTab } from './deepLinks';
import type { Tab, UserRole } from './roles';
import type { ListingRequest, SelectedJob, SelectedSchool, StudioRequest } from './shellTypes';

export interface NavigationState {
  activeTab: Tab;
  profilePage: string;
  /** The tab a profile sub-page was opened from; closing the sub-page returns there. */
  profilePageSource: Tab;
  selectedJob: SelectedJob | null;
  selectedSchool: SelectedSchool | null;
  /** The tab the open school's Back returns to. */
  schoolReturnTab: Tab;
  mapOpen: boolean;
  comingSoon: string | null;
  studio: StudioRequest;
  /** Grows when the current tab is tapped again: the tab scrolls to its top. */
  scrollToTopTrigger: number;
  listingRequest: ListingRequest | null;
}

export type NavigationAction =
  | { type: 'selectTab'; tab: Tab }
  | { type: 'showTab'; tab: Tab }
  | { type: 'closeOverlays' }
  | { type: 'openJob'; job: SelectedJob }
  | { type: 'selectJob'; job: SelectedJob | null }
  | { type: 'openSchool'; school: SelectedSchool }
  | { type: 'closeSchool' }
  | { type: 'openProfilePage'; page: string; source: Tab }
  | { type: 'closeProfileSubPage' }
  | { type: 'roleChanged'; role: UserRole | null }
  | { type: 'setMapOpen'; open: boolean }
  | { type: 'setComingSoon'; feature: string | null }
  | { type: 'openStudio'; tab?: StudyTab; char?: string; query?: string }
  | { type: 'closeStudio' }
  | { type: 'signedOut' }
  | { type: 'remoteFlags'; jobs: boolean; academy: boolean; map: boolean }
  | { type: 'deepLink'; plan: Pick<DeepLinkPlan, 'tab' | 'subPage' | 'openMap' | 'study' | 'listing'> };

export function initialNavigation(): NavigationState {
  return {
    activeTab: 'home',
    profilePage: 'main',
    profilePageSource: 'profile',
    selectedJob: null,
    selectedSchool: null,
    schoolReturnTab: 'academy',
    mapOpen: false,
    comingSoon: null,
    studio: { open: false, tab: 'kanji', char: '', query: '' },
    scrollToTopTrigger: 0,
    listingRequest: null,
  };
}

function withoutOverlays(state: NavigationState): NavigationState {
  return { ...state, mapOpen: false, selectedJob: null, selectedSchool: null, comingSoon: null };
}

export function navigationReducer(state: NavigationState, action: NavigationAction): NavigationState {
  switch (action.type) {
    case 'selectTab': {
      const next = { ...withoutOverlays(state), profilePage: 'main', profilePageSource: 'profile' as Tab, activeTab: action.tab };
      return state.activeTab === action.tab ? { ...next, scrollToTopTrigger: state.scrollToTopTrigger + 1 } : next;
    }
    case 'showTab':
      return state.activeTab === action.tab ? state : { ...state, activeTab: action.tab };
    case 'closeOverlays':
      return withoutOverlays(state);
    case 'openJob':
      return { ...state, activeTab: 'jobs', selectedJob: action.job };
    case 'selectJob':
      return { ...state, selectedJob: action.job };
    case 'openSchool':
      // Opening a school shows it in the academy, wherever the user was; its Back leads back there.
      return { ...state, schoolReturnTab: state.activeTab, activeTab: 'academy', selectedSchool: action.school };
    case 'closeSchool': {
      const back = state.schoolReturnTab;
      return { ...state, selectedSchool: null, schoolReturnTab: 'academy', activeTab: back === 'academy' ? state.activeTab : back };
    }
    case 'openProfilePage':
      return { ...state, profilePage: action.page, profilePageSource: action.source, activeTab: 'profile' };
    case 'closeProfileSubPage':
      return {
        ...state,
        profilePage: 'main',
        profilePageSource: 'profile',
        activeTab: state.profilePageSource !== 'profile' ? state.profilePageSource : state.activeTab,
      };
    case 'roleChanged': {
      // A role change can make the open sub-page off-limits.
      const decision = resolveSubPage(state.profilePage, action.role);
      const page = 'page' in decision ? decision.page : 'main';
      return page === state.profilePage ? state : { ...state, profilePage: page };
    }
    case 'setMapOpen':
      return state.mapOpen === action.open ? state : { ...state, mapOpen: action.open };
    case 'setComingSoon':
      return { ...state, comingSoon: action.feature };
    case 'openStudio':
      return { ...state, studio: { open: true, tab: action.tab ?? 'kanji', char: action.char ?? '', query: action.query ?? '' } };
    case 'closeStudio':
      return { ...state, studio: { ...state.studio, open: false } };
    case 'signedOut':
      return { ...withoutOverlays(state), studio: { ...state.studio, open: false }, profilePage: 'main' };
    case 'remoteFlags': {
      // A feature switched off remotely closes at once.
      let next = state;
      if ((state.activeTab === 'jobs' && !action.jobs) || (state.activeTab === 'academy' && !action.academy)) next = { ...next, activeTab: 'home' };
      if (!action.map && next.mapOpen) next = { ...next, mapOpen: false };
      return next;
    }
    case 'deepLink':
      return applyDeepLink(state, action.plan);
  }
}

function applyDeepLink(state: NavigationState, plan: Pick<DeepLinkPlan, 'tab' | 'subPage' | 'openMap' | 'study' | 'listing'>): NavigationState {
  let next = state;
  if (plan.tab) {
    next = { ...withoutOverlays(next), activeTab: plan.tab };
    if (plan.tab === 'profile') next = { ...next, profilePage: plan.subPage ?? 'main', profilePageSource: 'profile' };
  }
  if (plan.openMap) next = { ...next, mapOpen: true };
  if (plan.study) next = navigationReducer(next, { type: 'openStudio', ...plan.study });
  if (plan.listing) {
    const seq = (next.listingRequest?.seq ?? 0) + 1;
    next = { ...next, listingRequest: { ...plan.listing, seq } };
    // A shared job opens its detail over the jobs tab; schools are opened by the academy.
    if (plan.listing.type === 'job') next = { ...next, selectedJob: { id: plan.listing.id } };
    else next = { ...next, schoolReturnTab: 'academy', selectedSchool: { id: plan.listing.id } };
  }
  return next;
}
