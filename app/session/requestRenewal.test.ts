import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { flush, hang, installFakeBackend, installFakeBroadcastChannel, installFakeLocks, json, makeJwt, resetBrowserState } from '../shared/testing/fakes';

const API = 'http://127.0.0.1:8787';

function signIn(accessToken: string, refreshToken = 'r1') {
  localStorage.setItem('zelvo_jwt_token', accessToken);
  localStorage.setItem('zelvo_refresh_token', refreshToken);
  const user = JSON.stringify({ id: 'u1', email: 'taro@example.com', role: 'driver', fullName: 'Taro' });
  localStorage.setItem('zelvo_auth_user', user);
  localStorage.setItem('zelvo_user_session', user);
  localStorage.setItem('zelvo_clean_slate_v1', '2026-10-24-clean-v1');
}

async function load() {
  // The session's start-up hands the request module its tokens, as it does in the app.
  await import('./boot');
  const request = await import('../api/request');
  const store = await import('./tokens');
  return { ...request, store };
}

function countSessionExpired() {
  let count = 0;
  window.addEventListener('zelvo:session-expired', () => (count += 1));
  return () => count;
}

beforeEach(() => {
  vi.resetModules();
  resetBrowserState();
  installFakeLocks();
  installFakeBroadcastChannel();
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('apiRequest headers', () => {
  it('sends device headers and the stored token, and lets the caller win', async () => {
    const token = makeJwt(3600);
    signIn(token);
    const backend = installFakeBackend({ '/api/jobs': () => json(200, []) });
    const { apiRequest } = await load();

    await apiRequest(`${API}/api/jobs`);
    await apiRequest(`${API}/api/jobs`, { headers: { Authorization: 'Bearer caller-own', 'Content-Type': 'text/plain' } });

    const [plain, own] = backend.calls;
    expect(plain.headers.get('Authorization')).toBe(`Bearer ${token}`);
    expect(plain.headers.get('X-Zelvo-App-Version')).toBe('1.1.1');
    expect(plain.headers.get('X-Zelvo-Platform')).toBe('web');
    expect(plain.headers.get('X-Zelvo-Device-Id')).toMatch(/^mdev_.{8,}/);
    expect(plain.headers.get('Content-Type')).toBe('application/json');
    expect(own.headers.get('Authorization')).toBe('Bearer caller-own');
    expect(own.headers.get('Content-Type')).toBe('text/plain');
  });

  it('never sends the development placeholder as a bearer token', async () => {
    signIn('loc-display-stamp');
    const backend = installFakeBackend({ '/api/jobs': () => json(200, []) });
    const { apiRequest } = await load();
    await apiRequest(`${API}/api/jobs`);
    expect(backend.calls[0].headers.has('Authorization')).toBe(false);
  });

  it('uses "mdev_ephemeral" as device id when storage is unavailable', async () => {
    vi.spyOn(window, 'localStorage', 'get').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    const backend = installFakeBackend({ '/api/jobs': () => json(200, []) });
    const { apiRequest } = await load();
    const response = await apiRequest(`${API}/api/jobs`);
    expect(response.status).toBe(200);
    expect(backend.calls[0].headers.get('X-Zelvo-Device-Id')).toBe('mdev_ephemeral');
  });
});

describe('apiRequest retries and time-outs', () => {
  it('retries a GET once after a gateway error, but returns a POST at once', async () => {
    vi.useFakeTimers();
    let jobs = 0;
    const backend = installFakeBackend({
      'GET /api/jobs': () => (++jobs === 1 ? json(503, {}) : json(200, [{ id: 1 }])),
      'POST /api/applications': () => json(503, {}),
    });
    const { apiRequest } = await load();

    const get = apiRequest(`${API}/api/jobs`);
    await vi.advanceTimersByTimeAsync(349);
    expect(backend.callsTo('/api/jobs')).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(10);
    expect((await get).status).toBe(200);
    expect(backend.callsTo('/api/jobs')).toHaveLength(2);

    const post = await apiRequest(`${API}/api/applications`, { method: 'POST', body: '{}' });
    expect(post.status).toBe(503);
    expect(backend.callsTo('/api/applications')).toHaveLength(1);
  });

  it('fails after 15 s with a TimeoutError unless the caller brings its own signal', async () => {
    vi.useFakeTimers();
    installFakeBackend({ '/api/jobs': (_call, signal) => hang(signal) });
    const { apiRequest } = await load();

    const timed = apiRequest(`${API}/api/jobs`);
    const outcome = timed.catch((err: Error) => err);
    await vi.advanceTimersByTimeAsync(15_001);
    const error = (await outcome) as Error;
    expect(error.name).toBe('TimeoutError');
    expect(error.message).toBe('Request timed out after 15000ms');

    const controller = new AbortController();
    let settled = false;
    const own = apiRequest(`${API}/api/jobs`, { signal: controller.signal }).finally(() => (settled = true));
    const ownOutcome = own.catch((err: Error) => err);
    await vi.advanceTimersByTimeAsync(16_000);
    expect(settled).toBe(false);
    controller.abort();
    expect(((await ownOutcome) as Error).name).toBe('AbortError');
  });
});

describe('the 401 path', () => {
  function backendWithRefresh(refresh: () => Response | Promise<Response>) {
    const fresh = makeJwt(3600, { v: 'fresh' });
    const backend = installFakeBackend({
      '/api/jobs': (call) => (call.headers.get('Authorization') === `Bearer ${fresh}` ? json(200, { ok: true }) : json(401, { code: 'TOKEN_EXPIRED' })),
      '/api/auth/refresh': async () => {
        await new Promise((resolve) => setTimeout(resolve, 5));
        return refresh();
      },
      '/api/auth/logout': () => json(200, {}),
    });
    return { backend, fresh };
  }

  it('renews once for ten requests answered 401 and replays each once with the new token', async () => {
    signIn(makeJwt(3600, { v: 'stale' }));
    let freshToken = '';
    const { backend, fresh } = backendWithRefresh(() => json(200, { token: freshToken, refreshToken: 'r2' }));
    freshToken = fresh;
    const { apiRequest, store } = await load();

    const answers = await Promise.all(Array.from({ length: 10 }, () => apiRequest(`${API}/api/jobs`)));

    expect(answers.map((r) => r.status)).toEqual(Array(10).fill(200));
    expect(backend.callsTo('/api/auth/refresh')).toHaveLength(1);
    const jobCalls = backend.callsTo('/api/jobs');
    expect(jobCalls).toHaveLength(20);
    expect(jobCalls.filter((c) => c.headers.get('Authorization') === `Bearer ${fresh}`)).toHaveLength(10);
    expect(store.getStoredToken()).toBe(fresh);
    expect(store.getStoredRefreshTokenValue()).toBe('r2');
  });

  it.each([['REFRESH_REUSED'], ['SESSION_REVOKED']])('signs out once when the renewal answers 401 %s', async (code) => {
    signIn(makeJwt(3600));
    const { backend } = backendWithRefresh(() => json(401, { code }));
    const { apiRequest, store } = await load();
    const expired = countSessionExpired();

    const answers = await Promise.all(Array.from({ length: 10 }, () => apiRequest(`${API}/api/jobs`)));
    await flush();

    expect(answers.map((r) => r.status)).toEqual(Array(10).fill(401));
    expect(backend.callsTo('/api/auth/refresh')).toHaveLength(1);
    expect(expired()).toBe(1);
    expect(store.getStoredToken()).toBeNull();
    expect(store.getStoredRefreshTokenValue()).toBeNull();
    expect(store.getStoredUser()).toBeNull();
    expect(backend.callsTo('/api/auth/logout')).toHaveLength(1);
  });

  it('keeps the session when the renewal answers 503', async () => {
    signIn(makeJwt(3600));
    backendWithRefresh(() => json(503, {}));
    const { apiRequest, store } = await load();
    const expired = countSessionExpired();

    const answers = await Promise.all(Array.from({ length: 3 }, () => apiRequest(`${API}/api/jobs`)));

    expect(answers.map((r) => r.status)).toEqual([401, 401, 401]);
    expect(expired()).toBe(0);
    expect(store.getStoredRefreshTokenValue()).toBe('r1');
    expect(store.getStoredUser()?.id).toBe('u1');
  });

  it('renews ahead of time when the token expires within five minutes', async () => {
    signIn(makeJwt(120));
    const { backend, fresh } = backendWithRefresh(() => json(200, { token: freshJwt, refreshToken: 'r2' }));
    const freshJwt = fresh;
    const { apiRequest } = await load();

    const response = await apiRequest(`${API}/api/jobs`);

    expect(response.status).toBe(200);
    expect(backend.calls.map((c) => new URL(c.url).pathname)).toEqual(['/api/auth/refresh', '/api/jobs']);
  });

  it('leaves a guest alone: no renewal and no session-expired notice', async () => {
    const backend = installFakeBackend({ '/api/jobs': () => json(401, {}) });
    const { apiRequest } = await load();
    const expired = countSessionExpired();

    expect((await apiRequest(`${API}/api/jobs`)).status).toBe(401);
    expect(backend.callsTo('/api/auth/refresh')).toHaveLength(0);
    expect(expired()).toBe(0);
  });
});

describe('impersonation', () => {
  it('refuses writes locally and reads with the view-as token', async () => {
    const viewAs = makeJwt(600, { scope: 'impersonate', sub: 'u9' });
    window.history.replaceState(null, '', `/jobs?x=1#zelvo_view_as=${viewAs}`);
    const backend = installFakeBackend({ '/api/auth/me': () => json(200, { user: { id: 'u9' } }) });
    const { apiRequest } = await load();
    const { writeUserDraft } = await import('./drafts');

    expect(window.location.hash).toBe('');
    expect(window.location.pathname + window.location.search).toBe('/jobs?x=1');

    const patch = await apiRequest(`${API}/api/auth/me`, { method: 'PATCH', body: '{"fullName":"x"}' });
    expect(patch.status).toBe(403);
    expect(await patch.json()).toEqual({ success: false, error: 'Admin view: read-only', code: 'IMPERSONATION_READ_ONLY' });
    expect(backend.calls).toHaveLength(0);

    await apiRequest(`${API}/api/auth/me`);
    expect(backend.calls).toHaveLength(1);
    expect(backend.calls[0].headers.get('Authorization')).toBe(`Bearer ${viewAs}`);

    expect(writeUserDraft('profile', { fullName: 'x' })).toBe(false);
  });

  it('drops a view-as token that is not an impersonation token', async () => {
    window.history.replaceState(null, '', `/#zelvo_view_as=${makeJwt(600)}`);
    const { isImpersonating, isEndedImpersonationTab } = await import('./impersonation');
    await load();
    expect(isImpersonating()).toBe(false);
    expect(sessionStorage.getItem('zelvo_view_as')).toBeNull();
    expect(isEndedImpersonationTab()).toBe(true);
  });
});

describe('apiJson', () => {
  it('throws ApiError with the answer error, message or a generic text', async () => {
    installFakeBackend({
      '/api/a': () => json(400, { error: 'Bad thing', code: 'BAD' }),
      '/api/b': () => json(422, { message: 'Needs prep' }),
      '/api/c': () => new Response('<html>', { status: 500 }),
      '/api/d': () => new Response('not json', { status: 200 }),
    });
    const { apiJson } = await load();
    await expect(apiJson('/api/a')).rejects.toMatchObject({ name: 'ApiError', status: 400, code: 'BAD', message: 'Bad thing' });
    await expect(apiJson('/api/b')).rejects.toMatchObject({ status: 422, message: 'Needs prep' });
    await expect(apiJson('/api/c', { method: 'POST' })).rejects.toMatchObject({ status: 500, message: 'Request failed (500)', data: {} });
    await expect(apiJson('/api/d')).resolves.toEqual({});
  });
});
