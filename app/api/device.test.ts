import { afterEach, describe, expect, it, vi } from 'vitest';
import { detectHumanDeviceName, getDeviceHeaders, getDeviceMetadata, getOrCreateDeviceId } from './device';

afterEach(() => {
  localStorage.clear();
  delete (window as { __ZELVO_IPC__?: unknown }).__ZELVO_IPC__;
  vi.restoreAllMocks();
});

describe('device identity', () => {
  it('creates the device id once and replaces a too-short one', () => {
    localStorage.setItem('zelvo_device_id_v1', 'short');
    const id = getOrCreateDeviceId();
    expect(id).toMatch(/^mdev_[0-9a-f-]{36}$/);
    expect(getOrCreateDeviceId()).toBe(id);
  });

  it('reports the operating system inside the desktop host and "web" elsewhere', () => {
    expect(getDeviceMetadata()).toMatchObject({ platform: 'web', appVersion: '1.1.1' });
    (window as { __ZELVO_IPC__?: unknown }).__ZELVO_IPC__ = { invoke: async () => undefined, registerCallback: () => 1, unregisterCallback: () => undefined };
    vi.spyOn(navigator, 'userAgent', 'get').mockReturnValue('Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 Edg/130.0');
    expect(getDeviceMetadata()).toMatchObject({ platform: 'windows', deviceName: 'Windows PC (Zelvo Desktop)' });
  });

  it('sends the session id header only when one is stored', () => {
    expect(getDeviceHeaders()['X-Zelvo-Session-Id']).toBeUndefined();
    localStorage.setItem('zelvo_session_id_v1', 'sess-1');
    expect(getDeviceHeaders()['X-Zelvo-Session-Id']).toBe('sess-1');
  });

  it.each([
    ['Mozilla/5.0 (Windows NT 10.0) AppleWebKit/537.36 Chrome/130 Safari/537.36 Edg/130', 'Edge (Windows)'],
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0) AppleWebKit/605.1.15 Version/17 Safari/605.1.15', 'Safari (macOS)'],
    ['Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 Version/17 Mobile Safari/604.1', 'Safari (iOS)'],
    ['Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 Chrome/130 Mobile Safari/537.36', 'Chrome (Android)'],
    ['Mozilla/5.0 (X11; Linux x86_64; rv:130.0) Gecko/20100101 Firefox/130.0', 'Firefox (Linux)'],
    ['curl/8', 'Browser (Web)'],
  ])('%s → %s', (ua, name) => expect(detectHumanDeviceName('web', ua)).toBe(name));
});
