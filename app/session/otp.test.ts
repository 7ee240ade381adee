import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { cooldownSeconds, normalizeOtpCode, otpMessageKey } from './otp';
import { loadTestEngine } from '../platform/testing/engine';
import { installFakeBackend, installFakeBroadcastChannel, installFakeLocks, json, resetBrowserState } from '../shared/testing/fakes';

describe('resend cool-down', () => {
  const now = Date.UTC(2026, 0, 1, 0, 0, 0);
  it.each([
    ['retryAfterSec in the body', { retryAfterSec: 42 }, {}, 400, 42],
    ['resendAfterSec in the body', { resendAfterSec: 30 }, { 'Retry-After': '99' }, 400, 30],
    ['Retry-After seconds', {}, { 'Retry-After': '17' }, 429, 17],
    ['Retry-After date', {}, { 'Retry-After': new Date(now + 25_000).toUTCString() }, 429, 25],
    ['RateLimit-Reset seconds', {}, { 'RateLimit-Reset': '12' }, 429, 12],
    ['X-RateLimit-Reset epoch', {}, { 'X-RateLimit-Reset': String(now / 1000 + 40) }, 429, 40],
    ['429 without hints', {}, {}, 429, 60],
    ['RATE_LIMITED without hints', { code: 'RATE_LIMITED' }, {}, 400, 60],
    ['other failures', { code: 'OTP_INVALID' }, {}, 400, 0],
  ] as const)('%s', (_name, body, headers, status, expected) => {
    expect(cooldownSeconds(body, new Headers(headers), status, now)).toBe(expected);
  });
});

describe('codes', () => {
  it('maps server codes to message keys', () => {
    expect(otpMessageKey('OTP_GLOBAL_LIMIT')).toBe('otpSendLimit');
    expect(otpMessageKey('otp_locked')).toBe('otpMaxAttemptsExceeded');
    expect(otpMessageKey(undefined, 429)).toBe('rateLimited');
    expect(otpMessageKey('SOMETHING')).toBeUndefined();
  });

  it('reads full-width digits and ignores separators', () => {
    expect(normalizeOtpCode('１２３ ４５６')).toBe('123456');
    expect(normalizeOtpCode('12-34')).toBe('1234');
  });
});

describe('sendEmailOtp and verifyEmailOtp', () => {
  beforeEach(async () => {
    vi.resetModules();
    resetBrowserState();
    installFakeLocks();
    installFakeBroadcastChannel();
    // The address check runs in the engine module, loaded here as the app loads it at start.
    await loadTestEngine();
  });
  afterEach(() => vi.unstubAllGlobals());

  it('sends to the lower-cased address and reports the delayed notice', async () => {
    const backend = installFakeBackend({ '/api/auth/send-otp': () => json(200, { session_id: 'otp1', resendAfterSec: 45, delayed: true }) });
    const { sendEmailOtp } = await import('./otp');
    const result = await sendEmailOtp(' Taro@Example.COM ');
    expect(result).toMatchObject({ ok: true, sessionId: 'otp1', cooldownSec: 45, messageKey: 'otpDelayedNotice', expiresInSec: 600 });
    expect(backend.calls[0].body).toEqual({ email: 'taro@example.com' });
    expect(backend.calls[0].headers.get('Accept')).toBe('application/json');
  });

  it('refuses a malformed address without asking the server', async () => {
    const backend = installFakeBackend({});
    const { sendEmailOtp } = await import('./otp');
    expect((await sendEmailOtp('taro@example')).messageKey).toBe('validEmailRequired');
    expect(backend.calls).toHaveLength(0);
  });

  it('verifies six digits and reports the attempts left', async () => {
    const backend = installFakeBackend({
      '/api/auth/verify-otp': (call) =>
        (call.body as { code: string }).code === '123456' ? json(200, { verified: true, verificationToken: 'vt' }) : json(400, { code: 'OTP_INVALID', attemptsLeft: 2 }),
    });
    const { verifyEmailOtp } = await import('./otp');
    expect((await verifyEmailOtp('a@b.jp', '12345')).messageKey).toBe('enter6DigitCode');
    expect(await verifyEmailOtp('a@b.jp', '１２３４５６', 'otp1')).toMatchObject({ ok: true, verificationToken: 'vt' });
    expect(backend.calls[0].body).toEqual({ email: 'a@b.jp', code: '123456', session_id: 'otp1' });
    expect(await verifyEmailOtp('a@b.jp', '000000')).toMatchObject({ ok: false, attemptsLeft: 2, messageKey: 'invalidCodeWithRemaining' });
  });

  it('maps reset-password failures and drops the reset token where the code is gone', async () => {
    let answer = json(400, { code: 'OTP_EXPIRED' });
    installFakeBackend({ '/api/auth/reset-password': () => answer });
    const { resetPassword } = await import('./otp');
    expect(await resetPassword('a@b.jp', 'longpassword', { resetToken: 't' })).toMatchObject({ ok: false, messageKey: 'otpExpired', dropResetToken: true });
    answer = json(400, { code: 'OTP_INVALID' });
    expect(await resetPassword('a@b.jp', 'longpassword', { code: '123456' })).toMatchObject({ messageKey: 'invalidOtpCode' });
    answer = json(429, {});
    expect(await resetPassword('a@b.jp', 'longpassword', { code: '123456' })).toMatchObject({ messageKey: 'rateLimited' });
    answer = json(200, { success: true });
    expect(await resetPassword('a@b.jp', 'longpassword', { resetToken: 't' })).toMatchObject({ ok: true });
  });
});
