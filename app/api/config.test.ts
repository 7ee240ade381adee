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

describe('release builds', () => {
  it('must name an https backend origin; development keeps the loopback default', async () => {
    const { isReleaseBuild, releaseSettingsProblem } = await import('../../tools/vite/release-settings.mjs');
    expect(isReleaseBuild({}, 'production')).toBe(false);
    expect(isReleaseBuild({ ZELVO_RELEASE: '1' }, 'production')).toBe(true);
    expect(isReleaseBuild({}, 'release')).toBe(true);
    const cases: [string | undefined, RegExp | null][] = [
      [undefined, /set VITE_ZELVO_API_BASE/],
      ['   ', /set VITE_ZELVO_API_BASE/],
      ['api.zelvo.jp', /not an address/],
      ['http://127.0.0.1:8787', /https origin/],
      ['https://api.zelvo.jp/v1', /origin only/],
      ['https://api.zelvo.jp', null],
      ['https://api.zelvo.jp:8443/', null],
    ];
    for (const [base, problem] of cases) {
      const found = releaseSettingsProblem({ VITE_ZELVO_API_BASE: base });
      if (problem) expect(found, String(base)).toMatch(problem);
      else expect(found, String(base)).toBeNull();
    }
  });
});
