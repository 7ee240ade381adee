import { useEffect, type MutableRefObject } from 'react';
import { useShell } from './ShellContext';
import { UpdateOverlays, updateManager } from '../updater';
import { isDesktopHost } from '../platform/bridge';
import { Header } from './Header';
import { TabBar } from './TabBar';
import { HomeDashboard } from './home/HomeDashboard';
import { ComingSoonOverlay } from './ComingSoonOverlay';
import { ApplicationsOverlays } from '../jobs/detail/ApplicationsOverlays';
import { requestOpenPassport } from '../education/ssw/passportRequest';
import { SswPrepModalHost } from './SswPrepModalHost';
import { useBackLayer } from './backLayer';
import { useMapKeepAlive } from './mapKeepAlive';
import { isFlagOn } from '../api/remoteContent';
import {
  DriverFeedScreen, DrivingAcademyScreen, JobDetailScreen, MaintenanceScreen, MapScreen, ProfileScreen, ServiceScreen, StudioScreen,
} from './screens';
import type { ListingRequest, SearchState, SelectedSchool, StudioRequest } from './shellTypes';
import type { Tab } from './roles';

interface Props {
  mainRef: MutableRefObject<HTMLElement | null>;
  search: SearchState;
  setSearch: (patch: Partial<SearchState>) => void;
  listingRequest: ListingRequest | null;
  selectedJob: { id: string | number; title?: string } | null;
  closeJob: () => void;
  selectedSchool: SelectedSchool | null;
  closeSchool: () => void;
  mapOpen: boolean;
  closeMap: () => void;
  comingSoon: string | null;
  closeComingSoon: () => void;
  studio: StudioRequest;
  closeStudio: () => void;
  profileActivePageSource: Tab;
  viewAs: boolean;
  /** Changes with the signed-in user; the feeds start from scratch for someone else. */
  userKey: string;
}

/** The signed-in (or guest) frame: header, the active tab, overlays above it, and the tab bar. */
export function MainLayout(props: Props) {
  const shell = useShell();
  const { activeTab, remoteContent, profileActivePage } = shell;
  const maintenance = isFlagOn(remoteContent, 'maintenance') && !props.viewAs;
  const mapFlag = isFlagOn(remoteContent, 'map');
  const mapVisible = props.mapOpen && mapFlag;
  const mapMounted = useMapKeepAlive(mapVisible) && mapFlag;

  useBackLayer('jobDetail', !!props.selectedJob, props.closeJob);
  useBackLayer('schoolDetail', !!props.selectedSchool, props.closeSchool);
  useBackLayer('zelvoMap', mapVisible, props.closeMap);
  useBackLayer('comingSoon', !!props.comingSoon, props.closeComingSoon);
  useBackLayer('profileSubPage', activeTab === 'profile' && profileActivePage !== 'main', shell.closeProfileSubPage);
  useBackLayer('kanjiStudio', props.studio.open, props.closeStudio);

  // Arriving from sign-in (or the splash) the element that had focus is gone: start keyboard and
  // screen-reader users at the content instead of the top of an empty document.
  const { mainRef } = props;
  useEffect(() => {
    const active = document.activeElement;
    if (!active || active === document.body) mainRef.current?.focus({ preventScroll: true });
  }, [mainRef]);

  const goHome = () => {
    shell.setActiveTab('home');
  };

  // The notice's passport button: leave the job, open the profile, and ask it for the passport section.
  const openPassport = () => {
    props.closeJob();
    shell.setActiveTab('profile');
    requestOpenPassport();
  };

  let screen;
  switch (activeTab) {
    case 'home':
      screen = <HomeDashboard />;
      break;
    case 'academy':
      screen = <DrivingAcademyScreen key={props.userKey} searchText={props.search.academyText} listingRequest={props.listingRequest?.type === 'school' ? props.listingRequest : null} scrollToTopTrigger={shell.scrollToTopTrigger} selectedSchool={props.selectedSchool} onCloseSchool={props.closeSchool} />;
      break;
    case 'service':
      screen = <ServiceScreen />;
      break;
    case 'profile':
      screen = <ProfileScreen />;
      break;
    default:
      screen = <DriverFeedScreen key={props.userKey} search={props.search} setSearch={props.setSearch} />;
  }

  return (
    <div className="main-layout">
      {maintenance && <MaintenanceScreen />}
      <UpdateOverlays manager={updateManager} shell={isDesktopHost() ? 'desktop' : 'web'} />
      <div className="bg-blobs" aria-hidden="true">
        <span className="bg-blob bg-blob--a" />
        <span className="bg-blob bg-blob--b" />
        <span className="bg-blob bg-blob--c" />
      </div>
      <Header onHome={goHome} />
      <main ref={props.mainRef} className="main-area" data-tab={activeTab} data-subpage={profileActivePage} tabIndex={-1}>
        {screen}
      </main>
      {props.selectedJob && <JobDetailScreen job={props.selectedJob} onClose={props.closeJob} />}
      <ApplicationsOverlays profile={shell.profileData} applicantId={String(shell.profileData.userId ?? '')} onOpenProfile={() => shell.setProfileActivePage('personalInfo')} />
      <SswPrepModalHost onOpenPassport={openPassport} />
      {mapMounted && <MapScreen open={mapVisible} onClose={props.closeMap} />}
      <TabBar />
      {props.comingSoon && <ComingSoonOverlay feature={props.comingSoon} onClose={props.closeComingSoon} />}
      {props.studio.open && (
        <StudioScreen initialTab={props.studio.tab} initialChar={props.studio.char} initialQuery={props.studio.query} onClose={props.closeStudio} />
      )}
    </div>
  );
}
