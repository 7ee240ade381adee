import { describe, expect, it } from 'vitest';
import { API_BASE, ENDPOINTS, WEB_BASE, publicPageUrl } from './config';

describe('addresses', () => {
  it('builds every endpoint on the backend origin, never on the page', () => {
    const configured = (import.meta.env.VITE_ZELVO_API_BASE ?? 'http://127.0.0.1:8787').replace(/\/+$/, '');
    expect(API_BASE).toBe(configured);
    for (const url of Object.values(ENDPOINTS)) expect(url.startsWith(`${API_BASE}/api/`)).toBe(true);
    expect(ENDPOINTS.REFRESH_TOKEN).toBe(`${configured}/api/auth/refresh`);
  });

  it('keeps public-page links on the web origin outside the desktop host', () => {
    expect(WEB_BASE).toBe('');
    expect(publicPageUrl('/privacy.html', 'ne-NP')).toBe('/privacy.html?from=app&lang=ne');
  });
});
