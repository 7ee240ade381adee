import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeBackend, installFakeBroadcastChannel, installFakeLocks, json, makeJwt, removeLocks, resetBrowserState } from '../shared/testing/fakes';

function signIn(accessToken: string, refreshToken = 'r1', id = 'u1') {
  localStorage.setItem('zelvo_jwt_token', accessToken);
  localStorage.setItem('zelvo_refresh_token', refreshToken);
  const user = JSON.stringify({ id, email: `${id}@example.com`, role: 'driver' });
  localStorage.setItem('zelvo_auth_user', user);
  localStorage.setItem('zelvo_user_session', user);
  localStorage.setItem('zelvo_clean_slate_v1', '2026-10-24-clean-v1');
}

/** One page's copy of the session modules (a browser tab): module state is separate, storage is shared. */
async function openTab() {
  vi.resetModules();
  await import('./boot');
  return { refresh: await import('./refresh'), store: await import('./tokens'), jwt: await import('./jwt') };
}

/** A refresh endpoint that rotates: each refresh token is accepted once, a reused one is refused. */
function rotatingBackend(delayMs = 5) {
  let current = 'r1';
  let generation = 1;
  const backend = installFakeBackend({
    '/api/auth/refresh': async (call) => {
      await new Promise((resolve) => setTimeout(resolve, delayMs));
      const sent = (call.body as { refreshToken?: string }).refreshToken;
      if (sent !== current) return json(401, { code: 'REFRESH_REUSED' });
      generation += 1;
      current = `r${generation}`;
      return json(200, { accessToken: makeJwt(3600, { g: generation }), refreshToken: current, sessionId: `s${generation}` });
    },
  });
  return { backend, current: () => current };
}

beforeEach(() => {
  resetBrowserState();
  installFakeLocks();
  installFakeBroadcastChannel();
});

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('refreshAccessToken across tabs', () => {
  it('sends one refresh for two tabs with an expired token; both end with the rotated tokens', async () => {
    signIn(makeJwt(-3600));
    const { backend, current } = rotatingBackend();
    const tabA = await openTab();
    const tabB = await openTab();

    const results = await Promise.all([tabA.refresh.refreshAccessToken(), tabB.refresh.refreshAccessToken()]);

    expect(results).toEqual([true, true]);
    expect(backend.callsTo('/api/auth/refresh')).toHaveLength(1);
    expect(current()).toBe('r2');
    for (const tab of [tabA, tabB]) {
      expect(tab.store.getStoredRefreshTokenValue()).toBe('r2');
      expect(tab.jwt.isTokenExpired(tab.store.getStoredToken())).toBe(false);
    }
    expect(localStorage.getItem('zelvo_session_id_v1')).toBe('s2');
  });

  it('shares one running renewal inside a page', async () => {
    signIn(makeJwt(-60));
    const { backend } = rotatingBackend();
    const tab = await openTab();
    const first = tab.refresh.refreshAccessToken();
    expect(tab.refresh.refreshAccessToken()).toBe(first);
    await first;
    expect(backend.callsTo('/api/auth/refresh')).toHaveLength(1);
  });

  it('works without a lock manager', async () => {
    removeLocks();
    signIn(makeJwt(-60));
    rotatingBackend();
    const tab = await openTab();
    await expect(tab.refresh.refreshAccessToken()).resolves.toBe(true);
  });

  it('does not store tokens of a session that was signed out while the renewal was in flight', async () => {
    signIn(makeJwt(-60));
    rotatingBackend(20);
    const tab = await openTab();
    const pending = tab.refresh.refreshAccessToken();
    await new Promise((resolve) => setTimeout(resolve, 5));
    tab.store.clearStoredTokens();
    tab.store.setStoredUser(null);

    await expect(pending).resolves.toBeUndefined();
    expect(tab.store.getStoredToken()).toBeNull();
    expect(tab.store.getStoredRefreshTokenValue()).toBeNull();
  });
});

describe('refreshAccessToken and a token another tab has just spent', () => {
  afterEach(() => {
    vi.doUnmock('./rotationLedger');
  });

  it('notes the spent token, and a tab that still sees it waits for the new pair instead of sending it again', async () => {
    signIn(makeJwt(-3600));
    const { backend } = rotatingBackend();
    const spent: string[] = [];
    vi.doMock('./rotationLedger', () => ({
      recordRotation: async (token: string) => void spent.push(token),
      wasRecentlyRotated: async (token: string) => spent.includes(token),
    }));
    const tabA = await openTab();
    await expect(tabA.refresh.refreshAccessToken()).resolves.toBe(true);
    expect(spent).toEqual(['r1']);

    // Tab B's view of storage lags behind: it still holds r1 when it gets the lock.
    const fresh = { access: localStorage.getItem('zelvo_jwt_token')!, refresh: localStorage.getItem('zelvo_refresh_token')! };
    signIn(makeJwt(-3600), 'r1');
    const tabB = await openTab();
    setTimeout(() => {
      localStorage.setItem('zelvo_jwt_token', fresh.access);
      localStorage.setItem('zelvo_refresh_token', fresh.refresh);
    }, 80);
    await expect(tabB.refresh.refreshAccessToken()).resolves.toBe(true);
    expect(backend.callsTo('/api/auth/refresh')).toHaveLength(1);
    expect(tabB.store.getStoredRefreshTokenValue()).toBe('r2');
  });
});

describe('refreshAccessToken outcomes', () => {
  it.each([
    ['a terminal code', () => json(401, { code: 'SESSION_REVOKED' }), false],
    ['status 400', () => json(400, {}), false],
    ['403', () => json(403, {}), false],
    ['429', () => json(429, {}), undefined],
    ['a gateway error', () => json(503, {}), undefined],
    ['an unknown 4xx', () => json(418, {}), undefined],
    ['success without a token', () => json(200, {}), false],
    ['a network failure', () => Promise.reject(new TypeError('Failed to fetch')), undefined],
  ] as const)('%s gives %s', async (_name, answer, expected) => {
    signIn(makeJwt(-60));
    installFakeBackend({ '/api/auth/refresh': () => answer() as Promise<Response> });
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const tab = await openTab();
    await expect(tab.refresh.refreshAccessToken()).resolves.toBe(expected);
    expect(tab.store.getStoredRefreshTokenValue()).toBe('r1');
  });

  it('never logs the refresh token on a network failure', async () => {
    signIn(makeJwt(-60), 'secret-refresh-value');
    installFakeBackend({ '/api/auth/refresh': () => Promise.reject(new TypeError('Failed to fetch')) });
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const tab = await openTab();
    await tab.refresh.refreshAccessToken();
    expect(JSON.stringify(warn.mock.calls)).not.toContain('secret-refresh-value');
  });

  it('reports false without a refresh token and true for a fresh access token', async () => {
    installFakeBackend({});
    const tab = await openTab();
    await expect(tab.refresh.refreshAccessToken()).resolves.toBe(false);
    localStorage.setItem('zelvo_jwt_token', makeJwt(3600));
    await expect(tab.refresh.ensureFreshAccessToken()).resolves.toBe(true);
    localStorage.setItem('zelvo_jwt_token', 'loc-display-stamp');
    await expect(tab.refresh.ensureFreshAccessToken()).resolves.toBe(true);
  });
});
