import { describe, expect, it } from 'vitest';
import { initialNavigation, navigationReducer, type NavigationAction, type NavigationState } from './navigation';

function run(actions: NavigationAction[], start: Partial<NavigationState> = {}): NavigationState {
  return actions.reduce(navigationReducer, { ...initialNavigation(), ...start });
}

describe('shell navigation', () => {
  it('scrolls to the top only when the current tab is tapped again, and a tab tap closes the overlays', () => {
    const onJobs = run([{ type: 'selectTab', tab: 'jobs' }]);
    expect(onJobs.scrollToTopTrigger).toBe(0);
    const again = run([{ type: 'selectJob', job: { id: 'j1' } }, { type: 'setMapOpen', open: true }, { type: 'selectTab', tab: 'jobs' }], onJobs);
    expect(again).toMatchObject({ activeTab: 'jobs', scrollToTopTrigger: 1, selectedJob: null, mapOpen: false });
  });

  it.each([
    ['from the jobs tab', 'jobs', 'jobs'],
    ['from the academy', 'academy', 'academy'],
    ['from home', 'home', 'home'],
  ] as const)('returns to where a school was opened: %s', (_name, from, back) => {
    const open = run([{ type: 'showTab', tab: from }, { type: 'openSchool', school: { id: 's1' } }]);
    expect(open).toMatchObject({ activeTab: 'academy', selectedSchool: { id: 's1' } });
    const closed = navigationReducer(open, { type: 'closeSchool' });
    expect(closed).toMatchObject({ activeTab: back, selectedSchool: null, schoolReturnTab: 'academy' });
  });

  it('closes a profile sub-page back to the tab it was opened from', () => {
    const fromHome = run([{ type: 'openProfilePage', page: 'applications', source: 'home' }]);
    expect(fromHome).toMatchObject({ activeTab: 'profile', profilePage: 'applications' });
    expect(navigationReducer(fromHome, { type: 'closeProfileSubPage' })).toMatchObject({ activeTab: 'home', profilePage: 'main', profilePageSource: 'profile' });
    const fromProfile = run([{ type: 'showTab', tab: 'profile' }, { type: 'openProfilePage', page: 'applications', source: 'profile' }, { type: 'closeProfileSubPage' }]);
    expect(fromProfile).toMatchObject({ activeTab: 'profile', profilePage: 'main' });
  });

  it('leaves a members-only sub-page when the role is lost', () => {
    const open = run([{ type: 'openProfilePage', page: 'applications', source: 'profile' }]);
    expect(navigationReducer(open, { type: 'roleChanged', role: 'driver' }).profilePage).toBe('applications');
    expect(navigationReducer(open, { type: 'roleChanged', role: null }).profilePage).toBe('main');
  });

  it('opens a linked listing with a new request each time, a school over the academy', () => {
    const link = { tab: null, subPage: null, openMap: false, study: null };
    const twice = run([
      { type: 'deepLink', plan: { ...link, listing: { type: 'job', id: 'j1' } } },
      { type: 'deepLink', plan: { ...link, listing: { type: 'job', id: 'j1' } } },
    ]);
    expect(twice).toMatchObject({ selectedJob: { id: 'j1' }, listingRequest: { type: 'job', id: 'j1', seq: 2 } });
    const school = run([{ type: 'showTab', tab: 'jobs' }, { type: 'deepLink', plan: { ...link, listing: { type: 'school', id: 's1' } } }, { type: 'closeSchool' }]);
    expect(school).toMatchObject({ activeTab: 'jobs', selectedSchool: null });
  });

  it('sends the user home when the open tab is switched off remotely', () => {
    const jobsOff = run([{ type: 'showTab', tab: 'jobs' }, { type: 'setMapOpen', open: true }, { type: 'remoteFlags', jobs: false, academy: true, map: false }]);
    expect(jobsOff).toMatchObject({ activeTab: 'home', mapOpen: false });
    const unchanged = run([{ type: 'showTab', tab: 'academy' }]);
    expect(navigationReducer(unchanged, { type: 'remoteFlags', jobs: true, academy: true, map: true })).toBe(unchanged);
  });
});
