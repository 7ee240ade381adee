import { session } from '../shared/storage';

const CHUNK_ERROR = /Failed to fetch dynamically imported module|Importing a module script failed|ChunkLoadError|Loading chunk \S+ failed|error loading dynamically imported module/i;

export const CHUNK_RELOAD_WINDOW_MS = 15_000;
export const GUARDIAN_CHUNK_RELOAD_KEY = 'zelvo_guardian_chunk_reload_at';
export const PRELOAD_RELOAD_KEY = 'zelvo_chunk_reload_at';

/** A screen's script could not be loaded (usually a stale bundle after an update). */
export function isChunkLoadError(error: unknown): boolean {
  if (!error) return false;
  const e = error as { name?: unknown; message?: unknown };
  const text = `${typeof e.name === 'string' ? e.name : ''} ${typeof e.message === 'string' ? e.message : String(error)}`;
  return CHUNK_ERROR.test(text);
}

/**
 * Reloads at most once per 15 s per key, so a bundle that stays broken ends on the retry button
 * instead of a reload loop. Returns whether a reload was started.
 */
export function reloadOnce(key: string, reload: () => void = () => window.location.reload(), now = Date.now()): boolean {
  // Both guards are consulted: a stale script usually fails its preload and its import together,
  // and that must still cost a single reload.
  for (const guard of new Set([key, GUARDIAN_CHUNK_RELOAD_KEY, PRELOAD_RELOAD_KEY])) {
    const last = Number(session.get(guard));
    if (Number.isFinite(last) && last > 0 && now - last >= 0 && now - last < CHUNK_RELOAD_WINDOW_MS) return false;
  }
  session.set(key, String(now));
  reload();
  return true;
}

/** Hook for the runtime guardian; until it exists, incidents go to the console. */
export function reportIncident(kind: 'stale_bundle' | 'render_error', error: unknown, where?: string): void {
  window.dispatchEvent(new CustomEvent('zelvo:shell-incident', { detail: { kind, where, message: String((error as Error)?.message ?? error) } }));
  console.warn(`[shell] ${kind}${where ? ` in ${where}` : ''}:`, error);
}

/** Busy test for automatic reloads (calls, navigation, recordings, unsaved forms). */
export function isBusyForReload(): boolean {
  const busy = '#call-overlay, #call-minimized-pill, #meeting-lobby-modal, [data-call-active="true"], .zelvo-map.is-navigating, [data-nav-active="true"], .rva-on, .voice-assistant-listening, [data-voice-active="true"], [data-recording="true"], .trip-recording-active, .resume-builder-container, form[data-dirty="true"], [data-unsaved-changes="true"]';
  try {
    if (document.querySelector(busy)) return true;
    const active = document.activeElement;
    return !!active && (active.tagName === 'INPUT' || active.tagName === 'TEXTAREA' || (active as HTMLElement).isContentEditable);
  } catch {
    return false;
  }
}

/**
 * A failed module preload reloads the page once per 15 s, but never while the user is busy. The
 * error is left to propagate: the screen's import then rejects as a load failure and its boundary
 * shows the retry button if no reload happens.
 */
export function installPreloadErrorHandler(): void {
  window.addEventListener('vite:preloadError', () => {
    const attempt = () => {
      if (isBusyForReload()) {
        setTimeout(attempt, 10_000);
        return;
      }
      reloadOnce(PRELOAD_RELOAD_KEY);
    };
    attempt();
  });
}
