// Optional biometric lock on a saved account, through the platform authenticator (WebAuthn). The desktop
// host's app origin is not a secure context on every system, so "unsupported" is an ordinary answer here and
// every path that touches the authenticator is guarded.
import { findSavedAccount, patchSavedAccount } from './savedAccounts';
import type { SavedAccount } from './types';

export type BiometricFailure = 'account_not_found' | 'cancelled' | 'unsupported' | 'biometric_failed' | 'biometric_unavailable';
export type BiometricResult = { ok: true } | { ok: false; reason: BiometricFailure };

const TIMEOUT_MS = 45_000;

interface WebAuthnGlobals {
  PublicKeyCredential?: { isUserVerifyingPlatformAuthenticatorAvailable?: () => Promise<boolean> };
  isSecureContext?: boolean;
}

function webAuthnCredentials(): CredentialsContainer | null {
  if (typeof window === 'undefined' || typeof navigator === 'undefined') return null;
  const w = window as unknown as WebAuthnGlobals;
  if (!w.isSecureContext || !w.PublicKeyCredential) return null;
  const credentials = navigator.credentials;
  if (!credentials || typeof credentials.create !== 'function' || typeof credentials.get !== 'function') return null;
  return credentials;
}

export async function isBiometricSupported(): Promise<boolean> {
  if (!webAuthnCredentials()) return false;
  try {
    const check = (window as unknown as WebAuthnGlobals).PublicKeyCredential?.isUserVerifyingPlatformAuthenticatorAvailable;
    return typeof check === 'function' ? Boolean(await check.call((window as unknown as WebAuthnGlobals).PublicKeyCredential)) : false;
  } catch {
    return false;
  }
}

function randomChallenge(): Uint8Array {
  const bytes = new Uint8Array(32);
  crypto.getRandomValues(bytes);
  return bytes;
}

export function toBase64Url(buffer: ArrayBuffer | Uint8Array): string {
  const bytes = buffer instanceof Uint8Array ? buffer : new Uint8Array(buffer);
  let binary = '';
  for (const b of bytes) binary += String.fromCharCode(b);
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

export function fromBase64Url(text: string): Uint8Array {
  const b64 = text.replace(/-/g, '+').replace(/_/g, '/');
  const binary = atob(b64 + '='.repeat((4 - (b64.length % 4)) % 4));
  return Uint8Array.from(binary, (ch) => ch.charCodeAt(0));
}

function failureOf(err: unknown): BiometricFailure {
  const name = (err as { name?: string } | null)?.name;
  if (name === 'NotAllowedError' || name === 'AbortError') return 'cancelled';
  if (name === 'NotSupportedError' || name === 'SecurityError') return 'unsupported';
  if (name === 'InvalidStateError') return 'biometric_unavailable';
  return 'biometric_failed';
}

async function platformAuthenticatorReady(): Promise<BiometricResult> {
  if (!webAuthnCredentials()) return { ok: false, reason: 'unsupported' };
  if (!(await isBiometricSupported())) return { ok: false, reason: 'biometric_unavailable' };
  return { ok: true };
}

export async function setAccountBiometricLock(idOrEmail: string, enabled: boolean): Promise<BiometricResult> {
  const account = findSavedAccount(idOrEmail);
  if (!account) return { ok: false, reason: 'account_not_found' };
  if (!enabled) {
    patchSavedAccount(idOrEmail, { biometricEnabled: false }, ['biometricCredentialId']);
    return { ok: true };
  }
  const ready = await platformAuthenticatorReady();
  if (!ready.ok) return ready;
  try {
    const userHandle = new TextEncoder().encode(String(account.userId || account.email).slice(0, 64));
    const credential = (await webAuthnCredentials()!.create({
      publicKey: {
        challenge: randomChallenge() as BufferSource,
        rp: { name: 'Zelvo App' },
        user: { id: userHandle as BufferSource, name: account.email || account.userId, displayName: account.fullName || 'Zelvo User' },
        pubKeyCredParams: [
          { type: 'public-key', alg: -7 },
          { type: 'public-key', alg: -257 },
        ],
        authenticatorSelection: { authenticatorAttachment: 'platform', userVerification: 'required' },
        timeout: TIMEOUT_MS,
      },
    })) as PublicKeyCredential | null;
    if (!credential) return { ok: false, reason: 'cancelled' };
    patchSavedAccount(idOrEmail, { biometricEnabled: true, biometricCredentialId: toBase64Url(credential.rawId) });
    return { ok: true };
  } catch (err) {
    return { ok: false, reason: failureOf(err) };
  }
}

export async function verifyAccountBiometricUnlock(account: Pick<SavedAccount, 'biometricEnabled' | 'biometricCredentialId'> | null | undefined): Promise<BiometricResult> {
  if (!account) return { ok: false, reason: 'account_not_found' };
  if (!account.biometricEnabled) return { ok: true };
  if (!account.biometricCredentialId) return { ok: false, reason: 'biometric_failed' };
  const ready = await platformAuthenticatorReady();
  if (!ready.ok) return ready;
  try {
    const assertion = await webAuthnCredentials()!.get({
      publicKey: {
        challenge: randomChallenge() as BufferSource,
        allowCredentials: [{ type: 'public-key', id: fromBase64Url(account.biometricCredentialId) as BufferSource }],
        userVerification: 'required',
        timeout: TIMEOUT_MS,
      },
    });
    return assertion ? { ok: true } : { ok: false, reason: 'cancelled' };
  } catch (err) {
    return { ok: false, reason: failureOf(err) };
  }
}
