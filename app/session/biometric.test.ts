import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { resetBrowserState } from '../shared/testing/fakes';

beforeEach(() => {
  vi.resetModules();
  resetBrowserState();
});
afterEach(() => vi.unstubAllGlobals());

async function withAccount(biometric: boolean) {
  const store = await import('./savedAccounts');
  store.upsertSavedAccount({ id: 'u1', email: 'u1@example.com', role: 'driver' }, { refreshToken: 'r1', biometricEnabled: biometric, biometricCredentialId: 'AQID' });
  return { store, bio: await import('./biometric') };
}

describe('biometric lock without a usable authenticator', () => {
  it('answers "unsupported" on an origin that is not a secure context', async () => {
    vi.stubGlobal('isSecureContext', false);
    const { bio, store } = await withAccount(false);
    expect(await bio.isBiometricSupported()).toBe(false);
    expect(await bio.setAccountBiometricLock('u1', true)).toEqual({ ok: false, reason: 'unsupported' });
    expect(store.getSavedAccounts()[0].biometricEnabled).toBeUndefined();
  });

  it('answers "biometric_unavailable" when there is no platform authenticator', async () => {
    vi.stubGlobal('isSecureContext', true);
    vi.stubGlobal('PublicKeyCredential', { isUserVerifyingPlatformAuthenticatorAvailable: async () => false });
    Object.defineProperty(navigator, 'credentials', { value: { create: vi.fn(), get: vi.fn() }, configurable: true });
    const { bio } = await withAccount(false);
    expect(await bio.setAccountBiometricLock('u1', true)).toEqual({ ok: false, reason: 'biometric_unavailable' });
  });

  it('maps a dismissed prompt to "cancelled" and an account without the lock unlocks at once', async () => {
    vi.stubGlobal('isSecureContext', true);
    vi.stubGlobal('PublicKeyCredential', { isUserVerifyingPlatformAuthenticatorAvailable: async () => true });
    const get = vi.fn().mockRejectedValue(new DOMException('dismissed', 'NotAllowedError'));
    Object.defineProperty(navigator, 'credentials', { value: { create: vi.fn(), get }, configurable: true });
    const { bio, store } = await withAccount(true);
    expect(await bio.verifyAccountBiometricUnlock(store.getSavedAccounts()[0])).toEqual({ ok: false, reason: 'cancelled' });
    expect(await bio.verifyAccountBiometricUnlock({ biometricEnabled: false })).toEqual({ ok: true });
    expect(await bio.setAccountBiometricLock('nobody', true)).toEqual({ ok: false, reason: 'account_not_found' });
    expect(await bio.setAccountBiometricLock('u1', false)).toEqual({ ok: true });
    expect(store.getSavedAccounts()[0].biometricCredentialId).toBeUndefined();
  });
});
