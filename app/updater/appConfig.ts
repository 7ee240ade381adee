import { API_BASE } from '../api/config';

export interface PlatformRelease {
  latest?: string;
  minSupported?: string;
  storeUrl?: string;
}

/** "/api/app-config": what the backend says about releases per platform. */
export interface AppConfig {
  version?: string;
  minSupported?: string;
  releaseNotes?: Record<string, string>;
  platforms?: Partial<Record<'windows' | 'macos' | 'linux' | 'desktop' | 'ios' | 'android' | 'web', PlatformRelease>>;
}

const FETCH_TIMEOUT_MS = 10_000;

/** A failed fetch or a non-success status yields no record. */
export async function fetchAppConfig(fetchFn: typeof fetch = fetch): Promise<AppConfig | null> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), FETCH_TIMEOUT_MS);
  try {
    const res = await fetchFn(`${API_BASE}/api/app-config`, {
      method: 'GET',
      headers: { Accept: 'application/json' },
      cache: 'no-store',
      signal: controller.signal,
    });
    if (!res.ok) return null;
    const body: unknown = await res.json();
    return body && typeof body === 'object' ? (body as AppConfig) : null;
  } catch {
    return null;
  } finally {
    clearTimeout(timer);
  }
}

export function platformEntry(config: AppConfig | null | undefined, key: string): PlatformRelease | undefined {
  const platforms = config?.platforms as Record<string, PlatformRelease | undefined> | undefined;
  const entry = platforms?.[key];
  return entry && typeof entry === 'object' ? entry : undefined;
}

/** The desktop program's platform key, from the user agent. */
export function desktopPlatformKey(userAgent: string): 'macos' | 'windows' | 'linux' {
  if (userAgent.includes('Mac')) return 'macos';
  if (userAgent.includes('Win')) return 'windows';
  return 'linux';
}
