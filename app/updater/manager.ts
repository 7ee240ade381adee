import { session } from '../shared/storage';
import { desktopPlatformKey, platformEntry, type AppConfig } from './appConfig';
import {
  APP_VERSION,
  APPLIED_BUILD_KEY,
  DESKTOP_DOWNLOAD_PAGE,
  FIRST_CHECK_DELAY_MS,
  HOST_CHECK_INTERVAL_MS,
  IDLE_APPLY_INTERVAL_MS,
  RECHECK_MIN_GAP_MS,
  SCHEDULED_RESTART_DELAY_MS,
  WEB_CHECK_INTERVAL_MS,
} from './constants';
import { isCallOnScreen, isUserIdle, noteActivity } from './idle';
import { loadPrefs, savePrefs, type UpdatePrefs } from './prefs';
import { UpdateStore, type CheckResult, type Listener, type UpdateState } from './state';
import { compareVersions, isNewerThan } from './version';

export type ShellKind = 'desktop' | 'ios' | 'android' | 'web';

/** Everything the manager needs from its surroundings; the default wiring is in index.ts. */
export interface UpdaterEnvironment {
  shell(): ShellKind;
  userAgent(): string;
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  /** A bridge channel for streamed events; it serialises to "__CHANNEL__:<id>". */
  channel(onMessage: (message: unknown) => void): unknown;
  fetchAppConfig(): Promise<AppConfig | null>;
  fetch: typeof fetch;
  serviceWorkerRegistrations(): Promise<readonly ServiceWorkerRegistration[]>;
  reload(): void;
  openWindow(url: string): void;
  buildId: string;
}

export type ReloadFn = () => void;

interface HostRelease {
  rid?: unknown;
  version?: unknown;
  body?: unknown;
  date?: unknown;
}

function errorText(err: unknown): string {
  if (typeof err === 'string') return err;
  if (err && typeof err === 'object' && typeof (err as { message?: unknown }).message === 'string') {
    return (err as { message: string }).message;
  }
  return '';
}

export function createUpdateManager(env: UpdaterEnvironment) {
  const store = new UpdateStore();
  let inflight: Promise<CheckResult> | null = null;
  let knownConfig: AppConfig | null = null;
  let restartTimer: ReturnType<typeof setTimeout> | null = null;
  let timersStarted = false;

  const state = () => store.get();
  const set = (patch: Partial<UpdateState>) => store.set(patch);

  // ---- restart ------------------------------------------------------------------------------------------

  async function sendRestart(): Promise<void> {
    try {
      await env.invoke('plugin:process|restart');
    } catch (err) {
      set({ status: 'ready', errorMessage: errorText(err) || 'RESTART_FAILED' });
    }
  }

  /** Restarts into the installed update unless a call is on screen; returns whether it tried. */
  function restartNow(): boolean {
    if (isCallOnScreen()) return false;
    set({ status: 'restarting' });
    void sendRestart();
    return true;
  }

  /** Announces the restart, then restarts only if the user is still idle a moment later. */
  function scheduleRestart(): void {
    if (restartTimer !== null) return;
    set({ status: 'restarting' });
    restartTimer = setTimeout(() => {
      restartTimer = null;
      if (isUserIdle({ ignoreActivity: true })) void sendRestart();
      else set({ status: 'ready' });
    }, SCHEDULED_RESTART_DELAY_MS);
  }

  // ---- download through the host -----------------------------------------------------------------------

  async function downloadViaHost(manual: boolean): Promise<void> {
    const rid = state().rid;
    if (rid === null || state().status === 'downloading') return;
    set({ status: 'downloading', progress: 0, downloadedBytes: 0, totalBytes: 0, source: 'host', errorMessage: '' });
    let downloaded = 0;
    let total = 0;
    const onEvent = env.channel((message) => {
      const m = (message ?? {}) as { event?: unknown; data?: Record<string, unknown> };
      if (m.event === 'Started') {
        const length = Number(m.data?.contentLength);
        total = Number.isFinite(length) && length > 0 ? length : 0;
        set({ totalBytes: total, progress: 2 });
      } else if (m.event === 'Progress') {
        const chunk = Number(m.data?.chunkLength);
        if (Number.isFinite(chunk) && chunk > 0) downloaded += chunk;
        const progress = total > 0 ? Math.min(99, Math.max(2, Math.round((downloaded / total) * 100))) : 50;
        set({ downloadedBytes: downloaded, progress });
      } else if (m.event === 'Finished') {
        set({ progress: 100, downloadedBytes: total > 0 ? total : downloaded });
      }
    });
    try {
      await env.invoke('plugin:updater|download_and_install', { rid, onEvent });
    } catch (err) {
      set({ status: 'error', errorMessage: errorText(err) || 'UPDATE_INSTALL_FAILED' });
      return;
    }
    // Reached where the host returns after installing (on Windows the installer has already taken over).
    set({ status: 'ready', rid: null, errorMessage: '' });
    if (manual) restartNow();
    else if (loadPrefs().autoApplyWhenIdle && isUserIdle()) scheduleRestart();
  }

  // ---- web builds ---------------------------------------------------------------------------------------

  async function registrations(): Promise<readonly ServiceWorkerRegistration[]> {
    try {
      return await env.serviceWorkerRegistrations();
    } catch {
      return [];
    }
  }

  async function applyWebBuild(buildId: string, reloadFn?: ReloadFn): Promise<void> {
    if (buildId && session.get(APPLIED_BUILD_KEY) === buildId) return;
    if (buildId) session.set(APPLIED_BUILD_KEY, buildId);
    for (const reg of await registrations()) {
      try {
        reg.waiting?.postMessage({ type: 'SKIP_WAITING' });
        await reg.update();
      } catch {
        /* a worker that cannot update still lets the page reload */
      }
    }
    try {
      await env.fetch('/', { cache: 'reload' });
    } catch {
      /* offline: the reload serves what the cache has */
    }
    (reloadFn ?? env.reload)();
  }

  // ---- check --------------------------------------------------------------------------------------------

  async function configFor(manual: boolean, passed: AppConfig | null | undefined): Promise<AppConfig | null> {
    if (passed) return passed;
    if (manual) {
      const fetched = await env.fetchAppConfig();
      if (fetched) knownConfig = fetched;
      return fetched;
    }
    return knownConfig;
  }

  async function checkDesktop(manual: boolean, force: boolean, passed: AppConfig | null | undefined): Promise<CheckResult> {
    try {
      const release = (await env.invoke('plugin:updater|check')) as HostRelease | null;
      if (release && isNewerThan(release.version, APP_VERSION)) {
        const version = String(release.version);
        set({
          status: 'available',
          version,
          notes: typeof release.body === 'string' ? release.body : '',
          pubDate: typeof release.date === 'string' ? release.date : null,
          source: 'host',
          rid: typeof release.rid === 'number' ? release.rid : Number(release.rid),
          storeUrl: null,
          lastCheckedAt: Date.now(),
          errorMessage: '',
        });
        if (loadPrefs().autoDownload || manual || force) void downloadViaHost(manual || force);
        return { hasUpdate: true, version, source: 'host' };
      }
    } catch {
      // The host could not check; the backend's configuration still knows about outside downloads.
    }
    const config = await configFor(manual, passed);
    const entry = platformEntry(config, desktopPlatformKey(env.userAgent())) ?? platformEntry(config, 'desktop');
    const latest = entry?.latest ?? config?.version ?? APP_VERSION;
    const page = entry?.storeUrl ?? DESKTOP_DOWNLOAD_PAGE;
    if (compareVersions(APP_VERSION, latest) < 0) {
      set({ status: 'available', source: 'store', storeUrl: page, version: latest, lastCheckedAt: Date.now(), errorMessage: '' });
      return { hasUpdate: true, version: latest, source: 'store', storeUrl: page };
    }
    set({ status: state().status === 'ready' ? 'ready' : 'up-to-date', lastCheckedAt: Date.now(), errorMessage: '' });
    return { hasUpdate: false, source: 'host' };
  }

  async function checkMobile(shell: 'ios' | 'android', manual: boolean, passed: AppConfig | null | undefined): Promise<CheckResult> {
    const config = await configFor(manual, passed);
    const entry = platformEntry(config, shell);
    const latest = entry?.latest ?? config?.version ?? APP_VERSION;
    const page = entry?.storeUrl ?? null;
    if (compareVersions(APP_VERSION, latest) < 0) {
      set({ status: 'available', source: 'store', storeUrl: page, version: latest, lastCheckedAt: Date.now(), errorMessage: '' });
      return { hasUpdate: true, version: latest, source: 'store', storeUrl: page };
    }
    set({ status: 'up-to-date', lastCheckedAt: Date.now(), errorMessage: '' });
    return { hasUpdate: false, source: 'store' };
  }

  async function checkWeb(
    manual: boolean,
    force: boolean,
    passed: AppConfig | null | undefined,
    currentBuildId: string,
    reloadFn?: ReloadFn,
  ): Promise<CheckResult> {
    const applyNow = manual || force || (loadPrefs().autoApplyWhenIdle && isUserIdle());

    const regs = await registrations();
    await Promise.all(regs.map((r) => r.update().catch(() => undefined)));
    const waiting = regs.find((r) => r.waiting);
    if (waiting) {
      set({ status: 'ready', source: 'pwa', lastCheckedAt: Date.now(), errorMessage: '' });
      if (applyNow) waiting.waiting?.postMessage({ type: 'SKIP_WAITING' });
      return { hasUpdate: true, source: 'pwa' };
    }

    try {
      const res = await env.fetch(`/version.json?_t=${Date.now()}`, { cache: 'no-store' });
      if (res.ok) {
        const body = (await res.json()) as { buildId?: unknown };
        const buildId = typeof body?.buildId === 'string' ? body.buildId.trim() : '';
        if (buildId && buildId !== currentBuildId && buildId !== session.get(APPLIED_BUILD_KEY)) {
          set({ status: 'ready', source: 'pwa', buildId, lastCheckedAt: Date.now(), errorMessage: '' });
          if (applyNow) void applyWebBuild(buildId, reloadFn);
          return { hasUpdate: true, source: 'pwa', buildId };
        }
      }
    } catch {
      /* no version file: fall back to the configuration */
    }

    const config = await configFor(manual, passed);
    const latest = platformEntry(config, 'web')?.latest ?? config?.version;
    if (latest && compareVersions(APP_VERSION, latest) < 0) {
      set({ status: 'ready', source: 'pwa', version: latest, lastCheckedAt: Date.now(), errorMessage: '' });
      if (manual || force) void applyWebBuild(`v${latest}`, reloadFn);
      return { hasUpdate: true, version: latest, source: 'pwa' };
    }
    set({ status: 'up-to-date', lastCheckedAt: Date.now(), errorMessage: '' });
    return { hasUpdate: false, source: 'pwa' };
  }

  async function runCheck(
    manual: boolean,
    force: boolean,
    config: AppConfig | null | undefined,
    currentBuildId: string,
    reloadFn?: ReloadFn,
  ): Promise<CheckResult> {
    if (!manual && !force && !loadPrefs().autoCheck) return { hasUpdate: false, skipped: true };
    const s = state().status;
    if (manual || s === 'idle' || s === 'error') set({ status: 'checking', errorMessage: '' });
    try {
      const shell = env.shell();
      if (shell === 'desktop') return await checkDesktop(manual, force, config);
      if (shell === 'ios' || shell === 'android') return await checkMobile(shell, manual, config);
      return await checkWeb(manual, force, config, currentBuildId, reloadFn);
    } catch (err) {
      set({ status: 'error', errorMessage: errorText(err) || 'UPDATE_CHECK_FAILED', lastCheckedAt: Date.now() });
      return { hasUpdate: false };
    }
  }

  /** One check at a time: overlapping calls share the running one's result. */
  function check(
    manual = false,
    isForceUpdate = false,
    appConfig: AppConfig | null = null,
    currentBuildId: string = env.buildId,
    reloadFn?: ReloadFn,
  ): Promise<CheckResult> {
    const s = state();
    if (s.status === 'downloading' || s.status === 'restarting') {
      return Promise.resolve({ hasUpdate: true, version: s.version, source: s.source });
    }
    // An installed host update waits for its restart; asking the host again would offer the same release.
    if (s.status === 'ready' && s.source === 'host' && !manual && !isForceUpdate) {
      return Promise.resolve({ hasUpdate: true, version: s.version, source: s.source });
    }
    if (appConfig) knownConfig = appConfig;
    if (!inflight) {
      inflight = runCheck(manual, isForceUpdate, appConfig, currentBuildId, reloadFn).finally(() => {
        inflight = null;
      });
    }
    return inflight;
  }

  // ---- banner action ------------------------------------------------------------------------------------

  async function openStorePage(url: string | null | undefined): Promise<void> {
    if (typeof url !== 'string' || !url.startsWith('https://')) return;
    try {
      await env.invoke('plugin:opener|open_url', { url });
    } catch {
      env.openWindow(url);
    }
  }

  /** The "Update"/"Restart" button of the banner and of the forced-update dialog. */
  async function applyOrOpen(storeUrl?: string | null, reloadFn?: ReloadFn): Promise<void> {
    const shell = env.shell();
    const s = state();
    if (shell === 'desktop') {
      if (s.status === 'ready') {
        restartNow();
        return;
      }
      if (s.status === 'available' && s.rid !== null) {
        await downloadViaHost(true);
        return;
      }
      const result = await check(true);
      if (result.hasUpdate && result.source === 'host') return;
    } else if (shell === 'web') {
      await applyWebBuild(state().buildId, reloadFn);
      return;
    }
    await openStorePage(storeUrl ?? state().storeUrl);
  }

  // ---- timers -------------------------------------------------------------------------------------------

  function checkUnlessRecent(): void {
    if (Date.now() - state().lastCheckedAt < RECHECK_MIN_GAP_MS) return;
    void check();
  }

  /** Starts the checking and applying timers once; returns a function that stops them (tests, hot reload). */
  function startTimers(): () => void {
    if (timersStarted) return () => undefined;
    timersStarted = true;
    const desktop = env.shell() === 'desktop';
    const visible = () => typeof document === 'undefined' || document.visibilityState !== 'hidden';

    const first = setTimeout(() => void check(), FIRST_CHECK_DELAY_MS);
    const periodic = setInterval(() => {
      if (visible()) void check();
    }, desktop ? HOST_CHECK_INTERVAL_MS : WEB_CHECK_INTERVAL_MS);
    const idleApply = setInterval(() => {
      const s = state();
      if (s.status !== 'ready' || !visible() || !loadPrefs().autoApplyWhenIdle || !isUserIdle()) return;
      if (s.source === 'host') scheduleRestart();
      else if (s.source === 'pwa') void applyWebBuild(s.buildId);
    }, IDLE_APPLY_INTERVAL_MS);

    const onVisibility = () => {
      if (visible()) checkUnlessRecent();
    };
    const onPageShow = (e: PageTransitionEvent) => {
      if (e.persisted) checkUnlessRecent();
    };
    const onActivity = () => noteActivity();
    document.addEventListener('visibilitychange', onVisibility);
    window.addEventListener('pageshow', onPageShow);
    window.addEventListener('online', checkUnlessRecent);
    for (const type of ['pointerdown', 'keydown', 'touchstart'] as const) {
      window.addEventListener(type, onActivity, { capture: true, passive: true });
    }
    return () => {
      clearTimeout(first);
      clearInterval(periodic);
      clearInterval(idleApply);
      document.removeEventListener('visibilitychange', onVisibility);
      window.removeEventListener('pageshow', onPageShow);
      window.removeEventListener('online', checkUnlessRecent);
      for (const type of ['pointerdown', 'keydown', 'touchstart'] as const) {
        window.removeEventListener(type, onActivity, { capture: true });
      }
      timersStarted = false;
    };
  }

  return {
    getState: state,
    subscribe: (listener: Listener) => store.subscribe(listener),
    check,
    applyOrOpen,
    downloadViaHost,
    restartNow,
    scheduleRestart,
    applyWebBuild,
    startTimers,
    loadPrefs,
    savePrefs: (partial: Partial<UpdatePrefs>) => savePrefs(partial),
    /** The latest application configuration the shell learned; timer checks fall back on it. */
    setAppConfig: (config: AppConfig | null) => {
      if (config) knownConfig = config;
    },
    appConfig: () => knownConfig,
  };
}

export type UpdateManager = ReturnType<typeof createUpdateManager>;
