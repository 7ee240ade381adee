import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { changeLanguage, initI18n } from '../../i18n';
import { AuthProvider } from '../AuthProvider';
import { upsertSavedAccount } from '../savedAccounts';
import { savePendingSignup } from '../pendingSignup';
import { installFakeBackend, installFakeBroadcastChannel, installFakeLocks, json, makeJwt, resetBrowserState } from '../../shared/testing/fakes';
import RoleSelect from './RoleSelect';
import { emptyRegistrationForm } from './registrationRules';
import { saveSignupDraft } from './signupDraft';

// One page for the whole file: the screens read the session from storage, which every test resets.
async function renderRoleScreen(onAuthenticated = vi.fn()) {
  initI18n('en');
  changeLanguage('en', false);
  render(
    <AuthProvider>
      <RoleSelect onEnterGuestMode={() => undefined} onAuthenticated={onAuthenticated} />
    </AuthProvider>,
  );
  return onAuthenticated;
}

beforeEach(() => {
  resetBrowserState();
  localStorage.setItem('zelvo_clean_slate_v1', '2026-10-24-clean-v1');
  installFakeLocks();
  installFakeBroadcastChannel();
});

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('RoleSelect', () => {
  it('names the account kind when a driving school signs in on a logistics account', async () => {
    installFakeBackend({
      '/api/auth/login': () => json(200, { token: makeJwt(3600), refreshToken: 'r', user: { id: 'c1', email: 'c@example.com', role: 'company', profileData: { companyType: 'logistics' } } }),
      '/api/auth/logout': () => json(200, {}),
    });
    const onAuthenticated = await renderRoleScreen();

    fireEvent.click(screen.getByText('Company / Organization'));
    fireEvent.click(screen.getByText('Driving school'));
    fireEvent.change(screen.getByLabelText('Email'), { target: { value: 'c@example.com' } });
    fireEvent.change(screen.getByLabelText('Password'), { target: { value: 'password1' } });
    fireEvent.click(screen.getByRole('button', { name: 'Sign in' }));

    expect(await screen.findByText('This account is registered as a “Company”. Please go back and select “Company” to log in.')).toBeTruthy();
    expect(onAuthenticated).not.toHaveBeenCalled();
  });

  it('opens the login step pre-filled when a saved account needs its password again', async () => {
    installFakeBackend({ '/api/auth/refresh': () => json(401, { code: 'REFRESH_REVOKED' }) });
    upsertSavedAccount({ id: 'a1', email: 'agency@example.com', role: 'agency', fullName: 'Sakura Agency' }, { refreshToken: 'revoked' });
    await renderRoleScreen();

    fireEvent.click(await screen.findByText('Sakura Agency'));

    await waitFor(() => expect((screen.getByLabelText('Email') as HTMLInputElement).value).toBe('agency@example.com'));
    expect(screen.getByText('Agency / RSO')).toBeTruthy();
    expect(JSON.parse(localStorage.getItem('zelvo_saved_accounts_v1')!)[0].refreshToken).toBeUndefined();
  });

  it('shows the session-expired notice until it is dismissed', async () => {
    installFakeBackend({});
    await renderRoleScreen();
    act(() => {
      window.dispatchEvent(new CustomEvent('zelvo:session-expired'));
    });
    expect(await screen.findByText('Your session expired. Please sign in again.')).toBeTruthy();
    expect(sessionStorage.getItem('zelvo_session_expired_notice_v1')).toBe('1');
    fireEvent.click(screen.getByLabelText('Dismiss session expired notice'));
    expect(screen.queryByText('Your session expired. Please sign in again.')).toBeNull();
    expect(sessionStorage.getItem('zelvo_session_expired_notice_v1')).toBeNull();
  });

  it('opens on the roles after an earlier visit to the form that sent no code, and fills that form in again quietly', async () => {
    installFakeBackend({ '/api/auth/check-email': () => json(200, { exists: false }) });
    saveSignupDraft({ role: 'driver' }, { ...emptyRegistrationForm('early@example.com'), fullName: 'Bobur' });
    await renderRoleScreen();
    expect(await screen.findByText('Driver')).toBeTruthy();
    expect(screen.queryByText('Registration resumed. Enter your 6-digit email verification code.')).toBeNull();

    fireEvent.click(screen.getByText('Driver'));
    fireEvent.click(await screen.findByText('No account yet? Register'));
    expect(((await screen.findByLabelText('Full name')) as HTMLInputElement).value).toBe('Bobur');
    expect(screen.queryByText('Registration resumed. Enter your 6-digit email verification code.')).toBeNull();
  });

  it('resumes with the form as it was left when the code went to the same address', async () => {
    installFakeBackend({});
    savePendingSignup({ email: 'new@example.com', selectedRole: 'driver', fullName: 'Aziz' });
    saveSignupDraft({ role: 'driver' }, { ...emptyRegistrationForm('New@example.com'), fullName: 'Aziz Karimov', phone: '090-1111-2222' });
    await renderRoleScreen();
    expect(await screen.findByText('Registration resumed. Enter your 6-digit email verification code.')).toBeTruthy();
    expect((screen.getByLabelText('Full name') as HTMLInputElement).value).toBe('Aziz Karimov');
  });

  it('resumes an interrupted registration and can start over', async () => {
    installFakeBackend({});
    savePendingSignup({ email: 'new@example.com', selectedRole: 'driver', fullName: 'Aziz' });
    await renderRoleScreen();
    expect(await screen.findByText('Registration resumed. Enter your 6-digit email verification code.')).toBeTruthy();
    expect((screen.getByLabelText('Full name') as HTMLInputElement).value).toBe('Aziz');
    fireEvent.click(screen.getByText('Start Over'));
    expect(screen.getByText('Driver')).toBeTruthy();
    expect(localStorage.getItem('zelvo_pending_signup_v1')).toBeNull();
  });
});
