import { act, cleanup, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AuthProvider, useAuth } from './AuthProvider';
import { resetAuthSyncChannel } from './authSync';
import { installFakeBackend, installFakeBroadcastChannel, installFakeLocks, json, makeJwt, resetBrowserState } from '../shared/testing/fakes';

function Who() {
  const { user, userRole, isLoading } = useAuth();
  return <p data-testid="who">{isLoading ? 'loading' : `${user?.id ?? 'nobody'}:${userRole ?? 'none'}`}</p>;
}

function Notice() {
  const { sessionExpiredNotice } = useAuth();
  return <p data-testid="notice">{sessionExpiredNotice ? 'expired' : 'none'}</p>;
}

function storeSession(access: string) {
  localStorage.setItem('zelvo_jwt_token', access);
  localStorage.setItem('zelvo_refresh_token', 'r1');
  const user = JSON.stringify({ id: 'u1', email: 'u1@example.com', role: 'school' });
  localStorage.setItem('zelvo_auth_user', user);
  localStorage.setItem('zelvo_user_session', user);
}

beforeEach(() => {
  resetBrowserState();
  localStorage.setItem('zelvo_clean_slate_v1', '2026-10-24-clean-v1');
  installFakeLocks();
  installFakeBroadcastChannel();
  resetAuthSyncChannel();
});

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('AuthProvider', () => {
  it('refuses to be used outside the provider', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(() => render(<Who />)).toThrow('useAuth must be used within an AuthProvider');
  });

  it('confirms the stored user at mount and maps an old "school" role to company', async () => {
    storeSession(makeJwt(3600));
    installFakeBackend({ '/api/auth/me': () => json(200, { user: { id: 'u1', role: 'school', email: 'u1@example.com' } }) });
    render(
      <AuthProvider>
        <Who />
      </AuthProvider>,
    );
    await waitFor(() => expect(screen.getByTestId('who').textContent).toBe('u1:company'));
  });

  it('signs out at mount when the session is dead and says so, and keeps it when the server is unreachable', async () => {
    storeSession(makeJwt(-60));
    installFakeBackend({ '/api/auth/refresh': () => json(401, { code: 'REFRESH_REVOKED' }), '/api/auth/logout': () => json(200, {}) });
    const expired = vi.fn();
    window.addEventListener('zelvo:session-expired', expired);
    render(
      <AuthProvider>
        <Who />
        <Notice />
      </AuthProvider>,
    );
    await waitFor(() => expect(screen.getByTestId('who').textContent).toBe('nobody:none'));
    expect(localStorage.getItem('zelvo_refresh_token')).toBeNull();
    await waitFor(() => expect(screen.getByTestId('notice').textContent).toBe('expired'));
    expect(sessionStorage.getItem('zelvo_session_expired_notice_v1')).toBe('1');
    expect(expired).toHaveBeenCalledTimes(1);
    window.removeEventListener('zelvo:session-expired', expired);
    cleanup();
    sessionStorage.clear();

    storeSession(makeJwt(-60));
    installFakeBackend({ '/api/auth/refresh': () => Promise.reject(new TypeError('offline')) });
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    render(
      <AuthProvider>
        <Who />
      </AuthProvider>,
    );
    await waitFor(() => expect(screen.getByTestId('who').textContent).toBe('u1:company'));
    expect(sessionStorage.getItem('zelvo_session_expired_notice_v1')).toBeNull();
  });

  it('clears the user when another tab signs out', async () => {
    storeSession(makeJwt(3600));
    installFakeBackend({ '/api/auth/me': () => json(200, { user: { id: 'u1', role: 'driver' } }) });
    render(
      <AuthProvider>
        <Who />
      </AuthProvider>,
    );
    await waitFor(() => expect(screen.getByTestId('who').textContent).toBe('u1:driver'));
    const otherTab = new BroadcastChannel('zelvo_auth_sync');
    await act(async () => {
      otherTab.postMessage({ type: 'LOGOUT' });
      await new Promise((resolve) => setTimeout(resolve, 0));
    });
    expect(screen.getByTestId('who').textContent).toBe('nobody:none');
    otherTab.close();
  });
});
