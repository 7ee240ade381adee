// Build-time addresses of the backend and of the public web site.
//   VITE_ZELVO_API_BASE  backend origin (the local run uses the zelvo-server on loopback)
//   VITE_ZELVO_WEB_BASE  public web origin, used for links to public pages from inside the desktop host
//   VITE_ZELVO_SUPPORT_EMAIL  the support mailbox named to users (for example on a suspended account)
import { runsInDesktopHost } from './runtime';

const DEFAULT_API_BASE = 'http://127.0.0.1:8787';
const DEFAULT_WEB_BASE = 'https://zelvo.jp';

function env(name: string): string | undefined {
  try {
    const value = (import.meta as unknown as { env?: Record<string, string | undefined> }).env?.[name];
    return typeof value === 'string' && value.trim() ? value.trim() : undefined;
  } catch {
    return undefined;
  }
}

function stripSlash(value: string): string {
  return value.replace(/\/+$/, '');
}

export const API_BASE: string = stripSlash(env('VITE_ZELVO_API_BASE') ?? DEFAULT_API_BASE);

/** Empty on the web (links stay same-origin); absolute inside the host so they open in the system browser. */
export const WEB_BASE: string = runsInDesktopHost() ? stripSlash(env('VITE_ZELVO_WEB_BASE') ?? DEFAULT_WEB_BASE) : '';

/** Always absolute: share and meeting links must work when pasted anywhere. */
export const PUBLIC_WEB_ORIGIN: string = stripSlash(env('VITE_ZELVO_WEB_BASE') ?? DEFAULT_WEB_BASE);

export const SUPPORT_EMAIL: string = env('VITE_ZELVO_SUPPORT_EMAIL') ?? 'support@zelvo.jp';

export const ENDPOINTS = {
  LOGIN: `${API_BASE}/api/auth/login`,
  REGISTER: `${API_BASE}/api/auth/register`,
  ME: `${API_BASE}/api/auth/me`,
  SEND_OTP: `${API_BASE}/api/auth/send-otp`,
  VERIFY_OTP: `${API_BASE}/api/auth/verify-otp`,
  NOTIFY_COMPANY: `${API_BASE}/api/auth/notify-company`,
  RESET_PASSWORD: `${API_BASE}/api/auth/reset-password`,
  CHECK_EMAIL: `${API_BASE}/api/auth/check-email`,
  REFRESH_TOKEN: `${API_BASE}/api/auth/refresh`,
  LOGOUT: `${API_BASE}/api/auth/logout`,
  SESSIONS: `${API_BASE}/api/auth/sessions`,
  JOBS: `${API_BASE}/api/jobs`,
  SCHOOLS: `${API_BASE}/api/schools`,
  APPLICATIONS: `${API_BASE}/api/applications`,
  REPORTS: `${API_BASE}/api/reports`,
  BLOCKS: `${API_BASE}/api/blocks`,
  TRANSLATE_LISTING: `${API_BASE}/api/ai/translate-listing`,
  CHAT: `${API_BASE}/api/chat`,
} as const;

/** Link to one of the public pages ("/guide", "/privacy.html" …) in the given UI language. */
export function publicPageUrl(path: string, lang: string): string {
  return `${WEB_BASE}${path}?from=app&lang=${encodeURIComponent(lang.slice(0, 2))}`;
}
