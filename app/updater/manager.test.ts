import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { isUserIdle, noteActivity, resetActivity } from './idle';
import { createUpdateManager } from './manager';
import { savePrefs } from './prefs';
import { commands, fakeHost, type FakeHost } from './testEnv';

const RELEASE = { rid: 4, version: '1.4.0', body: 'Faster maps', date: '2026-12-01T10:00:00Z' };

async function flush() {
  for (let i = 0; i < 10; i++) await Promise.resolve();
}

function setup(shell: FakeHost['shell'] = 'desktop') {
  const host = fakeHost(shell);
  const manager = createUpdateManager(host.env);
  return { host, manager };
}

const idleAt = (now: number) => isUserIdle({}, now);

function addOverlay(id: string) {
  const el = document.createElement('div');
  el.id = id;
  document.body.appendChild(el);
  return el;
}

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  sessionStorage.clear();
  document.body.innerHTML = '';
  resetActivity();
});

afterEach(() => {
  vi.useRealTimers();
});

describe('host check and download', () => {
  it('offers a newer host release, downloads it with progress and restarts when the user is idle', async () => {
    const { host, manager } = setup();
    host.checkAnswer = () => RELEASE;
    const seen: string[] = [];
    manager.subscribe((s) => seen.push(s.status));

    const result = await manager.check();
    expect(result).toEqual({ hasUpdate: true, version: '1.4.0', source: 'host' });
    await flush();
    expect(manager.getState()).toMatchObject({ status: 'downloading', version: '1.4.0', notes: 'Faster maps', pubDate: RELEASE.date, rid: 4 });
    expect(host.calls.at(-1)).toEqual({ command: 'plugin:updater|download_and_install', args: { rid: 4, onEvent: '__CHANNEL__:7' } });

    host.emit({ event: 'Started', data: { contentLength: 1000 } });
    expect(manager.getState()).toMatchObject({ progress: 2, totalBytes: 1000 });
    host.emit({ event: 'Progress', data: { chunkLength: 10 } });
    expect(manager.getState().progress).toBe(2);
    host.emit({ event: 'Progress', data: { chunkLength: 490 } });
    expect(manager.getState()).toMatchObject({ progress: 50, downloadedBytes: 500 });
    host.emit({ event: 'Progress', data: { chunkLength: 500 } });
    expect(manager.getState().progress).toBe(99);
    host.emit({ event: 'Finished' });
    expect(manager.getState()).toMatchObject({ progress: 100, downloadedBytes: 1000 });

    host.download!.resolve(null);
    await flush();
    expect(manager.getState()).toMatchObject({ status: 'restarting', rid: null });
    expect(commands(host)).not.toContain('plugin:process|restart');
    await vi.advanceTimersByTimeAsync(2_500);
    expect(commands(host)).toContain('plugin:process|restart');
    expect(seen).toEqual(expect.arrayContaining(['idle', 'checking', 'available', 'downloading', 'ready', 'restarting']));
  });

  it('shows 50 % for a download of unknown length until it finishes', async () => {
    const { host, manager } = setup();
    host.checkAnswer = () => RELEASE;
    await manager.check();
    await flush();
    host.emit({ event: 'Started', data: {} });
    expect(manager.getState()).toMatchObject({ progress: 2, totalBytes: 0 });
    host.emit({ event: 'Progress', data: { chunkLength: 4096 } });
    host.emit({ event: 'Progress', data: { chunkLength: 4096 } });
    expect(manager.getState()).toMatchObject({ progress: 50, downloadedBytes: 8192 });
    host.emit({ event: 'Finished' });
    expect(manager.getState()).toMatchObject({ progress: 100, downloadedBytes: 8192 });
  });

  it('stops an automatic check at "available" when automatic downloads are off; "Update" downloads', async () => {
    const { host, manager } = setup();
    savePrefs({ autoDownload: false });
    host.checkAnswer = () => RELEASE;
    await manager.check();
    await flush();
    expect(manager.getState().status).toBe('available');
    expect(commands(host)).toEqual(['plugin:updater|check']);

    const action = manager.applyOrOpen();
    await flush();
    expect(manager.getState().status).toBe('downloading');
    host.download!.resolve(null);
    await action;
    // A download the user asked for restarts at once.
    expect(commands(host).at(-1)).toBe('plugin:process|restart');
  });

  it('keeps a finished download waiting while a call is on screen', async () => {
    const { host, manager } = setup();
    const stop = manager.startTimers();
    host.checkAnswer = () => RELEASE;
    const overlay = addOverlay('call-overlay');
    await manager.check(true);
    await flush();
    host.download!.resolve(null);
    await flush();
    expect(manager.getState().status).toBe('ready');
    await vi.advanceTimersByTimeAsync(60_000);
    expect(commands(host)).not.toContain('plugin:process|restart');

    overlay.remove();
    await vi.advanceTimersByTimeAsync(15_000);
    expect(manager.getState().status).toBe('restarting');
    await vi.advanceTimersByTimeAsync(2_500);
    expect(commands(host)).toContain('plugin:process|restart');
    stop();
  });

  it('a scheduled restart goes back to "ready" when the user became busy meanwhile', async () => {
    const { host, manager } = setup();
    manager.scheduleRestart();
    expect(manager.getState().status).toBe('restarting');
    const input = document.createElement('input');
    document.body.appendChild(input);
    input.focus();
    await vi.advanceTimersByTimeAsync(2_500);
    expect(manager.getState().status).toBe('ready');
    expect(commands(host)).toEqual([]);
  });

  it('reports download and restart failures with the host text', async () => {
    const { host, manager } = setup();
    host.checkAnswer = () => RELEASE;
    await manager.check();
    await flush();
    host.download!.reject('the package signature does not match its content');
    await flush();
    expect(manager.getState()).toMatchObject({ status: 'error', errorMessage: 'the package signature does not match its content' });

    await manager.check(true);
    await flush();
    host.download!.reject(undefined);
    await flush();
    expect(manager.getState()).toMatchObject({ status: 'error', errorMessage: 'UPDATE_INSTALL_FAILED' });

    host.restartAnswer = () => {
      throw new Error('restart refused');
    };
    manager.restartNow();
    await flush();
    expect(manager.getState()).toMatchObject({ status: 'ready', errorMessage: 'restart refused' });
  });
});

describe('check rules', () => {
  it('falls back to the backend configuration when the host has nothing or fails', async () => {
    const cases = [
      { answer: () => ({ ...RELEASE, version: '1.3.0' }), config: null, expected: { hasUpdate: false, source: 'host' }, status: 'up-to-date' },
      { answer: () => { throw new Error('offline'); }, config: null, expected: { hasUpdate: false, source: 'host' }, status: 'up-to-date' },
      {
        answer: () => null,
        config: { version: '1.3.5', platforms: { windows: { latest: '1.5.0', storeUrl: 'https://zelvo.jp/win' } } },
        expected: { hasUpdate: true, version: '1.5.0', source: 'store', storeUrl: 'https://zelvo.jp/win' },
        status: 'available',
      },
      {
        answer: () => null,
        config: { platforms: { desktop: { latest: 'v1.4.0-beta' } } },
        expected: { hasUpdate: true, version: 'v1.4.0-beta', source: 'store', storeUrl: 'https://zelvo.jp/#download' },
        status: 'available',
      },
    ];
    for (const c of cases) {
      const { host, manager } = setup();
      host.checkAnswer = c.answer;
      host.config = c.config;
      expect(await manager.check(true)).toEqual(c.expected);
      expect(manager.getState().status).toBe(c.status);
      expect(manager.getState().lastCheckedAt).toBeGreaterThan(0);
    }
  });

  it('runs one check at a time and answers at once while downloading', async () => {
    const { host, manager } = setup();
    savePrefs({ autoDownload: false });
    let answer!: (v: unknown) => void;
    host.checkAnswer = () => new Promise((resolve) => (answer = resolve));
    const first = manager.check();
    const second = manager.check(true);
    await flush();
    answer(RELEASE);
    expect(await first).toEqual(await second);
    expect(commands(host)).toEqual(['plugin:updater|check']);

    void manager.applyOrOpen();
    await flush();
    expect(manager.getState().status).toBe('downloading');
    expect(await manager.check(true)).toEqual({ hasUpdate: true, version: '1.4.0', source: 'host' });
    expect(commands(host).filter((c) => c === 'plugin:updater|check')).toHaveLength(1);
  });

  it('skips automatic checks when automatic checking is off', async () => {
    const { host, manager } = setup();
    savePrefs({ autoCheck: false });
    expect(await manager.check()).toEqual({ hasUpdate: false, skipped: true });
    expect(manager.getState().status).toBe('idle');
    await manager.check(true);
    expect(commands(host)).toEqual(['plugin:updater|check']);
  });

  it('picks up a new web build and applies it once per session', async () => {
    const { host, manager } = setup('web');
    host.fetch.mockImplementation(async (url: string) =>
      String(url).startsWith('/version.json') ? new Response(JSON.stringify({ buildId: 'aaaaaaaaaaaa' })) : new Response(''),
    );
    const reload = vi.fn();
    expect(await manager.check(true, false, null, '24cb058243e5', reload)).toEqual({ hasUpdate: true, source: 'pwa', buildId: 'aaaaaaaaaaaa' });
    await flush();
    expect(reload).toHaveBeenCalledTimes(1);
    expect(sessionStorage.getItem('zelvo_applied_build_id')).toBe('aaaaaaaaaaaa');

    const again = createUpdateManager(host.env);
    expect(await again.check(true, false, null, '24cb058243e5', reload)).toEqual({ hasUpdate: false, source: 'pwa' });
    expect(reload).toHaveBeenCalledTimes(1);
  });
});

describe('store pages and timers', () => {
  it('opens only https store pages, through the host first', async () => {
    const { host, manager } = setup('android');
    await manager.applyOrOpen('http://zelvo.jp/app');
    expect(host.calls).toEqual([]);
    expect(host.openWindow).not.toHaveBeenCalled();

    await manager.applyOrOpen('https://play.example/zelvo');
    expect(host.calls).toEqual([{ command: 'plugin:opener|open_url', args: { url: 'https://play.example/zelvo' } }]);

    host.openerAnswer = () => {
      throw new Error('no bridge');
    };
    await manager.applyOrOpen('https://play.example/zelvo');
    expect(host.openWindow).toHaveBeenCalledWith('https://play.example/zelvo');
  });

  it('checks 3.5 s after start, every two hours under the host, and again when visible after 20 s', async () => {
    const { host, manager } = setup();
    const stop = manager.startTimers();
    const checks = () => commands(host).filter((c) => c === 'plugin:updater|check').length;
    await vi.advanceTimersByTimeAsync(3_499);
    expect(checks()).toBe(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(checks()).toBe(1);

    document.dispatchEvent(new Event('visibilitychange'));
    await flush();
    expect(checks()).toBe(1); // the last check was less than 20 s ago
    await vi.advanceTimersByTimeAsync(20_000);
    window.dispatchEvent(new Event('online'));
    await flush();
    expect(checks()).toBe(2);

    await vi.advanceTimersByTimeAsync(7_200_000 - 23_500);
    expect(checks()).toBe(3);
    stop();
  });
});

describe('idle test', () => {
  it('treats calls, navigation, lobby and focused fields as busy and waits 12 s after input', () => {
    const t0 = Date.now();
    resetActivity(t0);
    expect(idleAt(t0 + 1_000)).toBe(true); // fresh start, no input yet
    noteActivity(t0 + 19_000);
    expect(idleAt(t0 + 30_000)).toBe(false);
    expect(idleAt(t0 + 31_000)).toBe(true);

    for (const make of [
      () => addOverlay('call-minimized-pill'),
      () => addOverlay('meeting-lobby-modal'),
      () => {
        const map = document.createElement('div');
        map.className = 'zelvo-map is-navigating';
        return document.body.appendChild(map);
      },
      () => {
        const area = document.createElement('textarea');
        document.body.appendChild(area);
        area.focus();
        return area;
      },
    ]) {
      const el = make();
      expect(idleAt(t0 + 60_000)).toBe(false);
      el.remove();
    }
    expect(idleAt(t0 + 60_000)).toBe(true);
  });
});
