import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeBackend, installFakeBroadcastChannel, installFakeLocks, json, makeJwt, resetBrowserState } from '../shared/testing/fakes';

const MARKER = '2026-10-24-clean-v1';

async function load() {
  vi.resetModules();
  await import('./boot');
  return {
    store: { ...(await import('./tokens')), ...(await import('./savedAccounts')), ...(await import('./pendingSignup')) },
    signIn: await import('./signIn'),
    switching: await import('./switchAccount'),
    logout: await import('./logout'),
    current: await import('./currentUser'),
    drafts: await import('./drafts'),
  };
}

function storeSession(id: string, role = 'driver', extra: Record<string, unknown> = {}) {
  localStorage.setItem('zelvo_jwt_token', makeJwt(3600));
  localStorage.setItem('zelvo_refresh_token', `refresh-${id}`);
  const user = JSON.stringify({ id, email: `${id}@example.com`, role, ...extra });
  localStorage.setItem('zelvo_auth_user', user);
  localStorage.setItem('zelvo_user_session', user);
}

beforeEach(() => {
  resetBrowserState();
  installFakeLocks();
  installFakeBroadcastChannel();
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('saved accounts', () => {
  it('keeps the five most recently used accounts', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    installFakeBackend({});
    const { store } = await load();
    for (let i = 1; i <= 6; i += 1) {
      vi.setSystemTime(1_000_000 + i * 1000);
      store.upsertSavedAccount({ id: `u${i}`, email: `U${i}@Example.com`, role: 'driver' }, { refreshToken: `r${i}` });
    }
    const accounts = store.getSavedAccounts();
    expect(accounts.map((a) => a.userId)).toEqual(['u6', 'u5', 'u4', 'u3', 'u2']);
    expect(accounts[0].email).toBe('u6@example.com');

    vi.setSystemTime(2_000_000);
    store.upsertSavedAccount({ id: 'u2', email: 'u2@example.com', role: 'driver' });
    expect(store.getSavedAccounts()[0]).toMatchObject({ userId: 'u2', refreshToken: 'r2' });
  });

  it('never saves guests or development accounts, and drops oversized avatars', async () => {
    installFakeBackend({});
    const { store } = await load();
    store.upsertSavedAccount({ id: 'dev-1', email: 'dev@example.com', role: 'driver' });
    store.upsertSavedAccount({ id: 'g1', email: 'g@example.com', role: 'guest' });
    store.upsertSavedAccount({ id: 'c1', email: 'c@example.com', role: 'school', avatar: `data:image/png;base64,${'A'.repeat(50_000)}` });
    store.upsertSavedAccount({ id: 'c2', email: 'hanako@example.com', role: 'company', avatar: '/api/media/1' });
    const accounts = store.getSavedAccounts();
    expect(accounts.map((a) => a.userId).sort()).toEqual(['c1', 'c2']);
    const school = accounts.find((a) => a.userId === 'c1')!;
    expect(school).toMatchObject({ role: 'company', companyType: 'driving_school', fullName: 'c' });
    expect(school.avatar).toBeUndefined();
    expect(accounts.find((a) => a.userId === 'c2')).toMatchObject({ companyType: 'logistics', avatar: '/api/media/1', fullName: 'hanako' });
  });
});

describe('clean-slate migration', () => {
  it('removes a development session with its tokens and user keys', async () => {
    storeSession('dev-42');
    localStorage.setItem('zelvo_user_role', 'driver');
    localStorage.setItem('zelvo_draft:profile:dev-42', '{}');
    localStorage.setItem('zelvo_draft:profile:u7', '{}');
    localStorage.setItem('zelvo_cached_jobs', '[]');
    installFakeBackend({});
    const { store } = await load();
    for (const key of ['zelvo_jwt_token', 'zelvo_refresh_token', 'zelvo_auth_user', 'zelvo_user_session', 'zelvo_user_role', 'zelvo_cached_jobs']) {
      expect(localStorage.getItem(key), key).toBeNull();
    }
    expect(localStorage.getItem('zelvo_draft:profile:u7')).toBeNull();
    expect(store.getStoredUser()).toBeNull();
    expect(localStorage.getItem('zelvo_clean_slate_v1')).toBe(MARKER);
  });

  it('keeps a real session but drops development drafts and stale sections', async () => {
    storeSession('u1');
    localStorage.setItem('zelvo_draft:profile:u1', '{"a":1}');
    localStorage.setItem('zelvo_draft:applications:u1', '[]');
    localStorage.setItem('zelvo_draft:profile:dev-9', '{}');
    installFakeBackend({});
    await load();
    expect(localStorage.getItem('zelvo_jwt_token')).not.toBeNull();
    expect(localStorage.getItem('zelvo_draft:profile:u1')).toBe('{"a":1}');
    expect(localStorage.getItem('zelvo_draft:applications:u1')).toBeNull();
    expect(localStorage.getItem('zelvo_draft:profile:dev-9')).toBeNull();
  });

  it('runs only once', async () => {
    localStorage.setItem('zelvo_clean_slate_v1', MARKER);
    localStorage.setItem('zelvo_cached_jobs', '[]');
    installFakeBackend({});
    await load();
    expect(localStorage.getItem('zelvo_cached_jobs')).toBe('[]');
  });
});

describe('loginUser', () => {
  const loginAnswer = (user: Record<string, unknown>) => () =>
    json(200, { token: makeJwt(3600), refreshToken: 'r-new', sessionId: 's-new', refreshExpiresAt: '2027-01-01T00:00:00Z', user });

  it('refuses a driving-school sign-in on a logistics account and ends the server session', async () => {
    localStorage.setItem('zelvo_clean_slate_v1', MARKER);
    const backend = installFakeBackend({
      '/api/auth/login': loginAnswer({ id: 'c1', email: 'c@example.com', role: 'company', profileData: { companyType: 'logistics' } }),
      '/api/auth/logout': () => json(200, {}),
    });
    const { signIn, store } = await load();
    const failure = await signIn.loginUser('c@example.com', 'pw123456', 'company', 'driving_school').catch((e) => e);
    expect(failure).toMatchObject({ status: 403, code: 'ROLE_MISMATCH', actualRole: 'company', actualCompanyType: 'logistics' });
    expect(store.getStoredToken()).toBeNull();
    expect(backend.callsTo('/api/auth/logout')).toHaveLength(1);
    const { roleMismatchKey } = await import('./screens/authFlow');
    expect(roleMismatchKey(failure.actualRole, failure.actualCompanyType)).toBe('roleMismatchCompany');
  });

  it.each([
    ['driver', undefined, 'agency', undefined, true],
    ['company', 'logistics', 'company', 'auto_service', false],
    ['company', 'auto_service', 'company', 'driving_school', true],
  ] as const)('chosen %s/%s on a %s/%s account: mismatch %s', async (role, type, actualRole, actualType, mismatch) => {
    localStorage.setItem('zelvo_clean_slate_v1', MARKER);
    installFakeBackend({
      '/api/auth/login': loginAnswer({ id: 'a1', email: 'a@example.com', role: actualRole, profileData: { companyType: actualType } }),
      '/api/auth/logout': () => json(200, {}),
    });
    const { signIn } = await load();
    const outcome = await signIn.loginUser('a@example.com', 'pw123456', role, type).then(
      () => 'ok',
      (e) => e.code,
    );
    expect(outcome).toBe(mismatch ? 'ROLE_MISMATCH' : 'ok');
  });

  it('passes the server failure on with its details', async () => {
    localStorage.setItem('zelvo_clean_slate_v1', MARKER);
    installFakeBackend({ '/api/auth/login': () => json(403, { code: 'SUSPENDED', error: 'Suspended', until: '2027-01-01', reason: 'spam' }) });
    const { signIn } = await load();
    await expect(signIn.loginUser('a@example.com', 'x', 'driver')).rejects.toMatchObject({ status: 403, code: 'SUSPENDED', until: '2027-01-01', reason: 'spam', message: 'Suspended' });
  });

  it('saves the account that was signed in before and stores the new session', async () => {
    // Both accounts are saved within one millisecond: the one signed in last still comes first.
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(5_000_000);
    localStorage.setItem('zelvo_clean_slate_v1', MARKER);
    storeSession('u1');
    localStorage.setItem('zelvo_session_id_v1', 's-old');
    localStorage.setItem('zelvo_pending_signup_v1', JSON.stringify({ email: 'x', savedAt: Date.now() }));
    const backend = installFakeBackend({ '/api/auth/login': loginAnswer({ id: 'u2', email: 'u2@example.com', role: 'driver', password: 'never-stored' }) });
    const { signIn, store } = await load();
    const epoch = store.getAuthSessionEpoch();

    await signIn.loginUser('U2@example.com ', 'pw123456', 'driver');

    expect((backend.calls[0].body as Record<string, unknown>).email).toBe('u2@example.com');
    expect(backend.calls[0].body).toMatchObject({ appVersion: '1.1.1', platform: 'web' });
    expect(store.getStoredUser()).toMatchObject({ id: 'u2' });
    expect(localStorage.getItem('zelvo_auth_user')).not.toContain('never-stored');
    expect(store.getStoredRefreshTokenValue()).toBe('r-new');
    expect(localStorage.getItem('zelvo_session_id_v1')).toBe('s-new');
    expect(store.getAuthSessionEpoch()).toBeGreaterThan(epoch);
    expect(store.getSavedAccounts().map((a) => [a.userId, a.refreshToken])).toEqual([
      ['u2', 'r-new'],
      ['u1', 'refresh-u1'],
    ]);
    expect(localStorage.getItem('zelvo_pending_signup_v1')).toBeNull();
  });
});

describe('switchToSavedAccount', () => {
  it('clears the token of an account whose refresh was revoked and keeps the entry', async () => {
    localStorage.setItem('zelvo_clean_slate_v1', MARKER);
    installFakeBackend({ '/api/auth/refresh': () => json(401, { code: 'REFRESH_REVOKED', error: 'Session revoked' }) });
    const { store, switching } = await load();
    store.upsertSavedAccount({ id: 'u5', email: 'u5@example.com', role: 'company', profileData: { companyType: 'driving_school' } }, { refreshToken: 'r5', sessionId: 's5' });
    const before = store.getSavedAccounts()[0].lastUsedAt;

    await expect(switching.switchToSavedAccount('u5@example.com')).rejects.toMatchObject({ code: 'REFRESH_REVOKED', message: 'Session revoked' });

    const entry = store.getSavedAccounts()[0];
    expect(entry).toMatchObject({ userId: 'u5', companyType: 'driving_school', lastUsedAt: before });
    expect(entry.refreshToken).toBeUndefined();
    expect(entry.sessionId).toBeUndefined();
    await expect(switching.switchToSavedAccount('u5')).rejects.toMatchObject({ code: 'REFRESH_EXPIRED' });
    await expect(switching.switchToSavedAccount('nobody')).rejects.toMatchObject({ code: 'SAVED_ACCOUNT_NOT_FOUND' });
  });

  it('reports a network failure without touching the saved entry', async () => {
    localStorage.setItem('zelvo_clean_slate_v1', MARKER);
    installFakeBackend({ '/api/auth/refresh': () => json(502, {}) });
    const { store, switching } = await load();
    store.upsertSavedAccount({ id: 'u5', email: 'u5@example.com', role: 'driver' }, { refreshToken: 'r5' });
    await expect(switching.switchToSavedAccount('u5')).rejects.toMatchObject({ code: 'NETWORK_ERROR' });
    expect(store.getSavedAccounts()[0].refreshToken).toBe('r5');
  });

  it('switches with the saved refresh token and keeps the previous account saved', async () => {
    localStorage.setItem('zelvo_clean_slate_v1', MARKER);
    storeSession('u1');
    const backend = installFakeBackend({
      '/api/auth/refresh': () => json(200, { token: makeJwt(3600), refreshToken: 'r5b' }),
      '/api/auth/me': () => json(200, { user: { id: 'u5', email: 'u5@example.com', role: 'driver', fullName: 'Five' } }),
    });
    const { store, switching } = await load();
    store.upsertSavedAccount({ id: 'u5', email: 'u5@example.com', role: 'driver' }, { refreshToken: 'r5' });

    const { user } = await switching.switchToSavedAccount('u5');

    expect(user.fullName).toBe('Five');
    expect((backend.callsTo('/api/auth/refresh')[0].body as { refreshToken: string }).refreshToken).toBe('r5');
    expect(store.getStoredRefreshTokenValue()).toBe('r5b');
    const saved = Object.fromEntries(store.getSavedAccounts().map((a) => [a.userId, a.refreshToken]));
    expect(saved).toEqual({ u5: 'r5b', u1: 'refresh-u1' });
  });
});

describe('fetchCurrentUser', () => {
  it.each([
    ['200 with a user record', () => json(200, { user: { id: 'u1', fullName: 'New' } }), 'New', true],
    ['a 500', () => json(500, {}), 'Old', true],
    ['a 403', () => json(403, {}), undefined, false],
    ['a network failure', () => Promise.reject(new TypeError('offline')), 'Old', true],
  ] as const)('%s', async (_name, answer, expectedName, stillSignedIn) => {
    localStorage.setItem('zelvo_clean_slate_v1', MARKER);
    storeSession('u1', 'driver', { fullName: 'Old' });
    installFakeBackend({ '/api/auth/me': () => answer() as Promise<Response>, '/api/auth/logout': () => json(200, {}) });
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const { current, store } = await load();
    const user = await current.fetchCurrentUser();
    expect(user?.fullName).toBe(expectedName);
    expect(Boolean(store.getStoredToken())).toBe(stillSignedIn);
  });

  it('gives nothing without a token', async () => {
    const backend = installFakeBackend({});
    const { current } = await load();
    await expect(current.fetchCurrentUser()).resolves.toBeUndefined();
    expect(backend.calls).toHaveLength(0);
  });
});

describe('logoutUser', () => {
  it('removes every copy of the tokens, tells the server and broadcasts the sign-out', async () => {
    localStorage.setItem('zelvo_clean_slate_v1', MARKER);
    storeSession('u1');
    localStorage.setItem('zelvo_session_id_v1', 's1');
    localStorage.setItem('zelvo_refresh_expires_at_v1', '2027-01-01');
    localStorage.setItem('zelvo_draft:profile:u1', '{}');
    localStorage.setItem('zelvo_draft:profile:anon', '{}');
    localStorage.setItem('zelvo_resume_draft', '{}');
    localStorage.setItem('zelvo_lang', 'uz');
    sessionStorage.setItem('zelvo_driver_feed_filters_v1', '{}');
    const backend = installFakeBackend({ '/api/auth/logout': () => json(200, {}) });
    const { store, logout } = await load();
    store.upsertSavedAccount(store.getStoredUser(), { refreshToken: 'refresh-u1' });

    await logout.logoutUser({ clearUserDrafts: true });

    const left = Object.keys(localStorage).filter((k) => localStorage.getItem(k)?.includes('refresh-u1'));
    expect(left).toEqual([]);
    expect(store.getStoredToken()).toBeNull();
    expect(localStorage.getItem('zelvo_session_id_v1')).toBeNull();
    expect(localStorage.getItem('zelvo_draft:profile:u1')).toBeNull();
    expect(localStorage.getItem('zelvo_draft:profile:anon')).toBeNull();
    expect(localStorage.getItem('zelvo_resume_draft')).toBeNull();
    expect(localStorage.getItem('zelvo_lang')).toBe('uz');
    expect(sessionStorage.getItem('zelvo_driver_feed_filters_v1')).toBeNull();
    const call = backend.callsTo('/api/auth/logout')[0];
    expect(call.body).toEqual({ refreshToken: 'refresh-u1' });
    expect(call.url).not.toContain('refresh-u1');
  });

  it('keeps the saved account with its refresh token when asked to', async () => {
    localStorage.setItem('zelvo_clean_slate_v1', MARKER);
    storeSession('u1');
    const backend = installFakeBackend({ '/api/auth/logout': () => json(200, {}) });
    const { store, logout } = await load();
    await logout.signOutKeepSaved();
    expect(store.getStoredToken()).toBeNull();
    expect(localStorage.getItem('zelvo_refresh_token')).toBeNull();
    expect(store.getSavedAccounts()[0]).toMatchObject({ userId: 'u1', refreshToken: 'refresh-u1' });
    expect(backend.calls).toHaveLength(0);
  });
});

describe('pending signup', () => {
  it('is discarded after 30 minutes', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(10_000_000);
    installFakeBackend({});
    const { store } = await load();
    store.savePendingSignup({ email: ' Taro@Example.com', fullName: 'x'.repeat(200), password: 'secret' });
    expect(store.loadPendingSignup()).toMatchObject({ email: 'taro@example.com', selectedRole: 'driver', companyType: 'logistics' });
    expect(store.loadPendingSignup()!.fullName).toHaveLength(120);
    expect(localStorage.getItem('zelvo_pending_signup_v1')).not.toContain('secret');
    vi.setSystemTime(10_000_000 + 31 * 60_000);
    expect(store.loadPendingSignup()).toBeNull();
    expect(localStorage.getItem('zelvo_pending_signup_v1')).toBeNull();
  });
});
