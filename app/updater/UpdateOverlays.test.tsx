import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { changeLanguage, initI18n } from '../i18n';
import type { AppConfig } from './appConfig';
import { resetActivity } from './idle';
import { createUpdateManager } from './manager';
import { resetAnnouncedUpdates } from './UpdateBanner';
import { UpdateOverlays } from './UpdateOverlays';
import { commands, fakeHost } from './testEnv';

const RELEASE = { rid: 9, version: '1.4.0', body: '', date: null };

async function flush() {
  await act(async () => {
    for (let i = 0; i < 10; i++) await Promise.resolve();
  });
}

function mount(config: AppConfig | null = null, shell: 'desktop' | 'web' = 'desktop') {
  const host = fakeHost(shell);
  const manager = createUpdateManager(host.env);
  render(<UpdateOverlays manager={manager} shell={shell} loadConfig={async () => config} userAgent="Windows" />);
  return { host, manager };
}

beforeAll(() => {
  initI18n('en');
});

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  sessionStorage.clear();
  localStorage.setItem('zelvo_seen_release_notes_v1', '1.3.0');
  resetAnnouncedUpdates();
  resetActivity();
  changeLanguage('en', false);
});

afterEach(() => {
  cleanup();
  document.body.innerHTML = '';
  vi.useRealTimers();
});

describe('soft-update banner', () => {
  it('announces a host update, follows its download and announces it ready', async () => {
    const { host, manager } = mount();
    host.checkAnswer = () => RELEASE;
    await act(async () => {
      await manager.check();
    });
    await flush();
    expect(screen.getByRole('status').textContent).toContain('Downloading update v1.4.0 in background... 0%');
    expect(localStorage.getItem('zelvo_dismissed_soft_update_v1')).toBe('1.4.0');
    expect(sessionStorage.getItem('zelvo_dismissed_soft_update_v1')).toBe('1.4.0');

    act(() => host.emit({ event: 'Started', data: { contentLength: 200 } }));
    act(() => host.emit({ event: 'Progress', data: { chunkLength: 100 } }));
    expect(screen.getByRole('status').textContent).toContain('50%');
    expect(screen.getByRole('progressbar').getAttribute('aria-valuenow')).toBe('50');
    await act(async () => vi.advanceTimersByTimeAsync(10_000));
    expect(screen.queryByRole('status')).not.toBeNull(); // never hidden while downloading

    act(() => host.emit({ event: 'Finished' }));
    document.body.appendChild(Object.assign(document.createElement('div'), { id: 'call-overlay' }));
    await act(async () => host.download!.resolve(null));
    await flush();
    expect(screen.getByRole('status').textContent).toContain('Update v1.4.0 downloaded & verified — ready to launch');
    fireEvent.click(screen.getByRole('button', { name: 'Restart' }));
    expect(commands(host)).not.toContain('plugin:process|restart'); // not during a call

    await act(async () => vi.advanceTimersByTimeAsync(6_500));
    expect(screen.queryByRole('status')).toBeNull();
  });

  it('shows "available" once per version and offers "Update" again after a failure', async () => {
    localStorage.setItem('zelvo_auto_update_prefs_v1', JSON.stringify({ autoDownload: false }));
    const { host, manager } = mount();
    host.checkAnswer = () => RELEASE;
    await act(async () => {
      await manager.check();
    });
    expect(screen.getByRole('status').textContent).toContain('New version v1.4.0 is available');
    fireEvent.click(screen.getByRole('button', { name: 'Dismiss update banner' }));
    expect(screen.queryByRole('status')).toBeNull();

    await act(async () => {
      await manager.check(true);
    });
    await flush();
    await act(async () => host.download!.reject('the package signature does not match its content'));
    await flush();
    const banner = screen.getByRole('status');
    expect(banner.textContent).toContain('the package signature does not match its content');
    expect(screen.getByRole('button', { name: 'Update' })).toBeTruthy();
  });
});

describe('forced-update dialog', () => {
  const tooOld: AppConfig = { version: '1.5.0', minSupported: '1.0.0', platforms: { windows: { minSupported: '1.4.0', latest: '1.5.0' } } };

  it('covers the screen when the running version is below the minimum and starts a forced check', async () => {
    const { host } = mount(tooOld);
    host.checkAnswer = () => RELEASE;
    await flush();
    const dialog = document.getElementById('zelvo-force-update-modal');
    expect(dialog).not.toBeNull();
    expect(dialog!.textContent).toContain('Update Required');
    expect(commands(host)).toContain('plugin:updater|check');
    expect(commands(host)).toContain('plugin:updater|download_and_install');
    expect(dialog!.textContent).toContain('Please update Zelvo to the latest version (v1.4.0)');
    act(() => host.emit({ event: 'Started', data: { contentLength: 100 } }));
    expect(screen.getByRole('button', { name: 'Downloading (2%)' })).toBeTruthy();
    expect((document.querySelector('.update-progress__bar') as HTMLElement).style.width).toBe('5%');
  });

  it('steps aside for a call and stays away when the version is supported', async () => {
    document.body.appendChild(Object.assign(document.createElement('div'), { id: 'call-minimized-pill' }));
    mount(tooOld);
    await flush();
    expect(document.getElementById('zelvo-force-update-modal')).toBeNull();
    document.getElementById('call-minimized-pill')!.remove();
    await flush();
    expect(document.getElementById('zelvo-force-update-modal')).not.toBeNull();
    cleanup();

    mount({ minSupported: '1.3.0', platforms: { windows: { minSupported: '1.2.0' } } });
    await flush();
    expect(document.getElementById('zelvo-force-update-modal')).toBeNull();
  });

  it('follows the interface language', async () => {
    changeLanguage('ja', false);
    mount({ minSupported: '1.4.0' }, 'web');
    await flush();
    expect(document.getElementById('zelvo-force-update-modal')!.textContent).toContain('重要なアップデートが必要です');
    expect(screen.getByRole('button').textContent).toBe('今すぐアップデート');
  });
});

describe('"updated" notice', () => {
  it('stores the version silently on the first run and announces a change once', async () => {
    localStorage.removeItem('zelvo_seen_release_notes_v1');
    mount();
    await flush();
    expect(document.querySelector('.updated-notice')).toBeNull();
    expect(localStorage.getItem('zelvo_seen_release_notes_v1')).toBe('1.3.0');
    cleanup();

    localStorage.setItem('zelvo_seen_release_notes_v1', '1.2.0');
    mount();
    await flush();
    expect(document.querySelector('.updated-notice')!.textContent).toBe('Updated to the latest version (v1.3.0).');
    await act(async () => vi.advanceTimersByTimeAsync(6_500));
    expect(document.querySelector('.updated-notice')).toBeNull();
    cleanup();

    mount();
    await flush();
    expect(document.querySelector('.updated-notice')).toBeNull();
  });

  it('prefers the release notes in the user language', async () => {
    localStorage.setItem('zelvo_seen_release_notes_v1', '1.2.0');
    changeLanguage('ru', false);
    mount({ releaseNotes: { ru: 'Новые маршруты для грузовиков', en: 'New truck routes' } });
    await flush();
    expect(document.querySelector('.updated-notice')!.textContent).toBe('Новые маршруты для грузовиков');
  });
});

describe('progress numbers', () => {
  it('are written in the digits of the interface language', async () => {
    changeLanguage('ne', false);
    const { host, manager } = mount();
    host.checkAnswer = () => RELEASE;
    await act(async () => {
      await manager.check();
    });
    await flush();
    act(() => host.emit({ event: 'Started', data: { contentLength: 200 } }));
    act(() => host.emit({ event: 'Progress', data: { chunkLength: 100 } }));
    expect(screen.getByRole('status').textContent).toContain('डाउनलोड हुँदैछ... ५०%');
  });
});
