// Device identity sent with every backend request and merged into sign-in, registration and renewal bodies.
import { local } from '../shared/storage';
import { detectRuntimePlatform, type RuntimePlatform } from './runtime';

export const DEVICE_ID_KEY = 'zelvo_device_id_v1';
export const SESSION_ID_KEY = 'zelvo_session_id_v1';
export const APP_RELEASE_VERSION = '1.1.1';
export const EPHEMERAL_DEVICE_ID = 'mdev_ephemeral';

function randomId(): string {
  const c = (globalThis as { crypto?: Crypto }).crypto;
  if (c && typeof c.randomUUID === 'function') return c.randomUUID();
  let tail = '';
  for (let i = 0; i < 10; i += 1) tail += Math.floor(Math.random() * 36).toString(36);
  return `${Date.now().toString(36)}-${tail}`;
}

export function getOrCreateDeviceId(): string {
  const existing = local.get(DEVICE_ID_KEY);
  if (existing && existing.length >= 8) return existing;
  const fresh = `mdev_${randomId()}`;
  return local.set(DEVICE_ID_KEY, fresh) ? fresh : EPHEMERAL_DEVICE_ID;
}

export function getStoredSessionId(): string | null {
  return local.get(SESSION_ID_KEY);
}

export function setStoredSessionId(sessionId: string | null | undefined): void {
  if (sessionId) local.set(SESSION_ID_KEY, String(sessionId));
  else local.remove(SESSION_ID_KEY);
}

export function getPlatform(): RuntimePlatform {
  return detectRuntimePlatform();
}

const NAME_BY_PLATFORM: Partial<Record<RuntimePlatform, string>> = {
  ios: 'iPhone / iPad (Zelvo iOS)',
  android: 'Android (Zelvo App)',
  macos: 'Mac (Zelvo Desktop)',
  windows: 'Windows PC (Zelvo Desktop)',
  linux: 'Linux PC (Zelvo Desktop)',
};

/** A name the user recognises in the list of signed-in devices. */
export function detectHumanDeviceName(platform: RuntimePlatform = getPlatform(), ua?: string): string {
  const fixed = NAME_BY_PLATFORM[platform];
  if (fixed) return fixed;
  if (ua === undefined) {
    if (typeof navigator === 'undefined') return 'Web Browser';
    ua = String(navigator.userAgent ?? '');
  }
  const browser = ua.includes('Edg/')
    ? 'Edge'
    : ua.includes('Chrome')
      ? 'Chrome'
      : ua.includes('Firefox')
        ? 'Firefox'
        : ua.includes('Safari')
          ? 'Safari'
          : 'Browser';
  const system = /iPhone|iPad/.test(ua)
    ? 'iOS'
    : ua.includes('Android')
      ? 'Android'
      : ua.includes('Mac OS X')
        ? 'macOS'
        : ua.includes('Windows')
          ? 'Windows'
          : ua.includes('Linux')
            ? 'Linux'
            : 'Web';
  return `${browser} (${system})`;
}

export interface DeviceMetadata {
  deviceId: string;
  platform: RuntimePlatform;
  appVersion: string;
  deviceName: string;
}

export function getDeviceMetadata(): DeviceMetadata {
  return {
    deviceId: getOrCreateDeviceId(),
    platform: getPlatform(),
    appVersion: APP_RELEASE_VERSION,
    deviceName: detectHumanDeviceName(),
  };
}

export function getDeviceHeaders(): Record<string, string> {
  const headers: Record<string, string> = {
    'X-Zelvo-Device-Id': getOrCreateDeviceId(),
    'X-Zelvo-Platform': getPlatform(),
    'X-Zelvo-App-Version': APP_RELEASE_VERSION,
  };
  const sessionId = getStoredSessionId();
  if (sessionId) headers['X-Zelvo-Session-Id'] = sessionId;
  return headers;
}
