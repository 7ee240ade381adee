import { API_BASE } from '../api/config';

/*
 * The shell's one direct backend request. Remote content is read before anyone signs in and carries
 * no user data, so it goes straight to the backend with its own time-out (the caller's signal).
 */
export async function fetchRemoteContent(signal: AbortSignal): Promise<unknown> {
  const res = await fetch(`${API_BASE}/api/content`, { headers: { Accept: 'application/json' }, signal, cache: 'no-store' });
  if (!res.ok) throw new Error(`remote content: HTTP ${res.status}`);
  return res.json();
}
