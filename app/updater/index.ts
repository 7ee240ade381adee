import { Channel, invoke, isDesktopHost } from '../platform/bridge';
import { detectRuntimePlatform } from '../api/runtime';
import { fetchAppConfig } from './appConfig';
import { BUILD_ID } from './constants';
import { createUpdateManager, type ShellKind, type UpdaterEnvironment } from './manager';

function shellKind(): ShellKind {
  if (isDesktopHost()) return 'desktop';
  const platform = detectRuntimePlatform();
  return platform === 'ios' || platform === 'android' ? platform : 'web';
}

const environment: UpdaterEnvironment = {
  shell: shellKind,
  userAgent: () => (typeof navigator === 'undefined' ? '' : navigator.userAgent),
  invoke: (command, args) => invoke(command, args ?? {}),
  channel: (onMessage) => new Channel(onMessage),
  fetchAppConfig: () => fetchAppConfig(),
  fetch: (input, init) => fetch(input, init),
  serviceWorkerRegistrations: async () =>
    typeof navigator !== 'undefined' && navigator.serviceWorker ? navigator.serviceWorker.getRegistrations() : [],
  reload: () => window.location.reload(),
  openWindow: (url) => {
    window.open(url, '_blank', 'noopener,noreferrer');
  },
  buildId: BUILD_ID,
};

/** The application's single update manager. */
export const updateManager = createUpdateManager(environment);

export const checkForUpdates = updateManager.check;
export const applyOrOpen = updateManager.applyOrOpen;
export const subscribeToUpdates = updateManager.subscribe;
export const startUpdateTimers = updateManager.startTimers;
export { loadPrefs, savePrefs } from './prefs';
export type { UpdatePrefs } from './prefs';
export type { UpdateState, UpdateStatus, UpdateSource, CheckResult } from './state';
export type { AppConfig } from './appConfig';
export { isUserIdle, isUserBusy } from './idle';
export { compareVersions } from './version';
export { APP_VERSION } from './constants';
export { UpdateOverlays } from './UpdateOverlays';
