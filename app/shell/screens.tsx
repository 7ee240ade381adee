import { lazyScreen } from './lazyScreen';

/*
 * Every screen outside the start script, each in its own script file. Screens of features that are
 * still being built load an honest placeholder from screens/; swapping the import is all it takes
 * to bring the real one in.
 */
export const LanguageSelectScreen = lazyScreen('LanguageSelect', () => import('../ui/LanguageSelect'));
export const RoleSelectScreen = lazyScreen('RoleSelect', () => import('../session/screens/RoleSelect'));
export const DriverFeedScreen = lazyScreen('DriverFeed', () => import('./screens/JobsTab'));
export const DrivingAcademyScreen = lazyScreen('DrivingAcademy', () => import('./screens/DrivingAcademy'));
export const ServiceScreen = lazyScreen('ServiceComingSoon', () => import('./screens/ServiceComingSoon'));
export const ProfileScreen = lazyScreen('Profile', () => import('./screens/Profile'));
export const JobDetailScreen = lazyScreen('JobDetail', () => import('./screens/JobDetailScreen'), null);
export const MapScreen = lazyScreen('ZelvoMap', () => import('./screens/ZelvoMap'), null);
export const StudioScreen = lazyScreen('ZelvoKanjiVocabStudio', () => import('./screens/KanjiVocabStudio'), null);
export const MaintenanceScreen = lazyScreen('MaintenanceScreen', () => import('./screens/MaintenanceScreen'), null);
export const PrepRequiredModal = lazyScreen('CandidatePrepRequiredModal', () => import('../education/ssw/CandidatePrepRequiredModal'), null);
