// The study progress of the signed-in learner (or the guest) for the whole app: the home screen's study
// card, the studio and the notebook all use this one instance.
import { API_BASE } from '../../api/config';
import { apiRequest } from '../../api/request';
import { DEV_PLACEHOLDER_TOKEN } from '../../session/jwt';
import { getStoredToken } from '../../session/tokens';
import { local } from '../../shared/storage';
import { createBookmarks } from './bookmark';
import type { CloudTransport, ProgressDeps } from './deps';
import { createInk } from './ink';
import { createProgressStore } from './store';

export { PROGRESS_UPDATED_EVENT } from './keys';
export type { StudyBookmark } from './bookmark';
export type { InkPoint } from './ink';

const SYNC_URL = '/api/kanji-sync';

/** The backend copy through the request wrapper; only with a real session token. */
export function createCloudTransport(
  token: () => string | null = getStoredToken,
  request: typeof apiRequest = apiRequest,
  base: string = API_BASE,
): CloudTransport {
  const url = `${base}${SYNC_URL}`;
  return {
    enabled: () => {
      const t = token();
      return Boolean(t) && t !== DEV_PLACEHOLDER_TOKEN;
    },
    get: () => request(url, { method: 'GET', isUserAction: false }),
    put: (body, { keepalive }) =>
      request(url, {
        method: 'PUT',
        body,
        keepalive,
        isUserAction: false,
        headers: { 'Content-Type': 'application/json' },
      }),
    delete: () => request(url, { method: 'DELETE', isUserAction: true }),
  };
}

function browserDeps(): ProgressDeps {
  const win = typeof window === 'undefined' ? null : window;
  return {
    storage: local,
    now: () => Date.now(),
    events: win ?? new EventTarget(),
    whenIdle(callback, timeoutMs) {
      if (win && typeof win.requestIdleCallback === 'function') {
        const id = win.requestIdleCallback(callback, { timeout: timeoutMs });
        return () => win.cancelIdleCallback(id);
      }
      const id = setTimeout(callback, timeoutMs);
      return () => clearTimeout(id);
    },
    onPageHide(callback) {
      if (!win) return;
      win.addEventListener('pagehide', callback);
      win.document?.addEventListener('visibilitychange', () => {
        if (win.document.visibilityState === 'hidden') callback();
      });
    },
    cloud: createCloudTransport(),
  };
}

const deps = browserDeps();
export const progress = createProgressStore(deps);
const bookmarks = createBookmarks(deps.storage, deps.now, progress.activeUser);
const ink = createInk(deps.storage, deps.now, progress.activeUser);

export const {
  selectProgressUser,
  getProgressState,
  commitProgressState,
  ensureCard,
  recordReview,
  previewIntervals,
  getDueCards,
  updateNote,
  setBestSprintScore,
  pullProgressFromCloud,
  resetProgress,
  deleteCloudProgress,
  schedulePush,
} = progress;
export const { saveStudyBookmark, getStudyBookmark } = bookmarks;
export const { saveInkStrokes, getInkStrokes } = ink;
