import { session } from '../shared/storage';
import { urlSkipsSplash } from './deepLinks';

export const DEV_SKIP_SPLASH_KEY = 'zelvo_dev_skip_splash';
/** The video call running in another window, so the splash and the call companion know of it. */
export const MEET_SESSION_KEY = 'zelvo_active_meet_session_v1';
const MEET_SESSION_TTL_MS = 6 * 60 * 60 * 1000;

export const SPLASH_MIN_MS = 1200;
export const SPLASH_MAX_MS = 1800;

/** A meeting joined in this tab within the last six hours: the user came back to a call. */
export function hasRecentMeetingSession(now = Date.now()): boolean {
  const saved = session.getJson<{ savedAt?: unknown } | null>(MEET_SESSION_KEY, null);
  const at = typeof saved?.savedAt === 'number' ? saved.savedAt : Date.parse(String(saved?.savedAt ?? ''));
  return Number.isFinite(at) && now - at >= 0 && now - at < MEET_SESSION_TTL_MS;
}

/**
 * Whether to show the splash at start-up. Links that land on a listing or a study page, a call in
 * progress, and the developer skip switch (consumed once) go straight to their screen.
 */
export function shouldShowSplash(url: URL, callActive = false): boolean {
  if (session.get(DEV_SKIP_SPLASH_KEY) === '1') {
    session.remove(DEV_SKIP_SPLASH_KEY);
    return false;
  }
  if (callActive || hasRecentMeetingSession()) return false;
  return !urlSkipsSplash(url);
}

/**
 * Ends the splash at the first of: 1200 ms with fonts ready by then, fonts becoming ready between
 * 1200 and 1800 ms, or 1800 ms. Returns a cancel function.
 */
export function scheduleSplashEnd(fontsReady: Promise<unknown>, end: () => void, now: () => number = () => performance.now()): () => void {
  const started = now();
  let done = false;
  let fontsAreReady = false;
  const finish = () => {
    if (done) return;
    done = true;
    clearTimeout(minTimer);
    clearTimeout(maxTimer);
    end();
  };
  const minTimer = setTimeout(() => fontsAreReady && finish(), SPLASH_MIN_MS);
  const maxTimer = setTimeout(finish, SPLASH_MAX_MS);
  fontsReady.then(() => {
    fontsAreReady = true;
    if (now() - started >= SPLASH_MIN_MS) finish();
  }, () => undefined);
  return () => {
    done = true;
    clearTimeout(minTimer);
    clearTimeout(maxTimer);
  };
}
