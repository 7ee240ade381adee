/** The application's own version; the host's manifest and the backend's configuration are compared with it. */
export const APP_VERSION = '1.3.0';

function buildEnv(name: string): string {
  try {
    const value = (import.meta as unknown as { env?: Record<string, string | undefined> }).env?.[name];
    return typeof value === 'string' ? value.trim() : '';
  } catch {
    return '';
  }
}

/** Web build identifier fixed at build time (12 hex digits); "/version.json" carries the same value. */
export const BUILD_ID = buildEnv('VITE_ZELVO_BUILD_ID');

/** Where "store" updates of the desktop program point when the configuration names no page. */
export const DESKTOP_DOWNLOAD_PAGE = 'https://zelvo.jp/#download';

export const PREFS_KEY = 'zelvo_auto_update_prefs_v1';
export const SEEN_RELEASE_NOTES_KEY = 'zelvo_seen_release_notes_v1';
export const DISMISSED_SOFT_UPDATE_KEY = 'zelvo_dismissed_soft_update_v1';
export const APPLIED_BUILD_KEY = 'zelvo_applied_build_id';

export const FIRST_CHECK_DELAY_MS = 3_500;
export const HOST_CHECK_INTERVAL_MS = 7_200_000;
export const WEB_CHECK_INTERVAL_MS = 90_000;
export const IDLE_APPLY_INTERVAL_MS = 15_000;
export const RECHECK_MIN_GAP_MS = 20_000;
export const SCHEDULED_RESTART_DELAY_MS = 2_500;
export const NOTICE_HIDE_MS = 6_500;
