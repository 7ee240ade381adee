// Which kind of host the bundle runs in. The desktop host serves the bundle from its private app origin and
// injects the script bridge; everything else is the web deployment.
import { isDesktopHost } from '../platform/bridge';

const DESKTOP_ORIGINS = new Set(['zelvo-app://localhost', 'http://zelvo.localhost']);

export type RuntimePlatform = 'ios' | 'android' | 'macos' | 'windows' | 'linux' | 'web';

export function runsInDesktopHost(): boolean {
  if (typeof window === 'undefined') return false;
  if (isDesktopHost()) return true;
  // The app origin tells it too, even before the bridge object is in place.
  try {
    return DESKTOP_ORIGINS.has(String(window.location?.origin ?? ''));
  } catch {
    return false;
  }
}

function userAgent(): string {
  return typeof navigator === 'undefined' ? '' : String(navigator.userAgent ?? '');
}

/** The platform value sent to the backend: the desktop host reports its operating system, the web "web". */
export function detectRuntimePlatform(): RuntimePlatform {
  if (!runsInDesktopHost()) return 'web';
  const ua = userAgent();
  if (ua.includes('Mac')) return 'macos';
  if (ua.includes('Win')) return 'windows';
  return 'linux';
}
