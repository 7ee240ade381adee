// E-mail one-time codes for registration and password recovery. Answers are turned into message keys of the
// language tables and a resend cool-down, so the screens never show raw server texts unless nothing fits.
import { ENDPOINTS } from '../api/config';
import { apiRequest } from '../api/request';
import { getDeviceHeaders } from '../api/device';
import { TimeoutError, fetchWithTimeout, readJsonBody } from '../api/timedFetch';
import { isPlausibleEmail } from './accountRules';

const OTP_TIMEOUT_MS = 26_000;
const DEFAULT_RESEND_SEC = 60;

const CODE_KEYS: Record<string, string> = {
  OTP_COOLDOWN: 'otpCooldown',
  OTP_SEND_LIMIT: 'otpSendLimit',
  OTP_GLOBAL_LIMIT: 'otpSendLimit',
  RATE_LIMITED: 'rateLimited',
  OTP_DELIVERY_FAILED: 'otpSendFailed',
  OTP_EXPIRED: 'otpExpired',
  OTP_NOT_FOUND: 'otpExpired',
  OTP_LOCKED: 'otpMaxAttemptsExceeded',
  OTP_MAX_ATTEMPTS: 'otpMaxAttemptsExceeded',
  OTP_INVALID: 'invalidOtpCode',
  OTP_FORMAT: 'enter6DigitCode',
};

export function otpMessageKey(code: unknown, status?: number): string | undefined {
  const key = typeof code === 'string' ? CODE_KEYS[code.toUpperCase()] : undefined;
  if (key) return key;
  if (status === 429) return 'rateLimited';
  return undefined;
}

function num(value: unknown): number | undefined {
  const n = typeof value === 'string' && value.trim() !== '' ? Number(value) : value;
  return typeof n === 'number' && Number.isFinite(n) && n >= 0 ? n : undefined;
}

/** Seconds the user must wait before asking for another code. */
export function cooldownSeconds(data: Record<string, unknown>, headers: Headers | null, status: number, now = Date.now()): number {
  const fromBody = num(data.retryAfterSec) ?? num(data.resendAfterSec);
  if (fromBody !== undefined) return Math.ceil(fromBody);
  const retryAfter = headers?.get('Retry-After');
  if (retryAfter) {
    const seconds = num(retryAfter);
    if (seconds !== undefined) return Math.ceil(seconds);
    const at = Date.parse(retryAfter);
    if (Number.isFinite(at)) return Math.max(0, Math.ceil((at - now) / 1000));
  }
  const reset = headers?.get('RateLimit-Reset') ?? headers?.get('X-RateLimit-Reset');
  const resetValue = num(reset);
  if (resetValue !== undefined) {
    return resetValue > 1e9 ? Math.max(0, Math.ceil(resetValue - now / 1000)) : Math.ceil(resetValue);
  }
  const code = typeof data.code === 'string' ? data.code.toUpperCase() : '';
  return status === 429 || code === 'RATE_LIMITED' ? DEFAULT_RESEND_SEC : 0;
}

async function postOtp(url: string, body: Record<string, unknown>): Promise<{ response: Response; data: Record<string, unknown> }> {
  const controller = new AbortController();
  let timedOut = false;
  const timer = setTimeout(() => {
    timedOut = true;
    controller.abort();
  }, OTP_TIMEOUT_MS);
  try {
    const response = await apiRequest(url, {
      method: 'POST',
      body: JSON.stringify(body),
      headers: { Accept: 'application/json' },
      cache: 'no-store',
      credentials: 'omit',
      signal: controller.signal,
    });
    return { response, data: await readJsonBody(response) };
  } catch (err) {
    if (timedOut) throw new TimeoutError(`OTP request timed out after ${OTP_TIMEOUT_MS}ms`);
    throw err;
  } finally {
    clearTimeout(timer);
  }
}

export interface OtpSendResult {
  ok: boolean;
  sessionId?: string;
  expiresInSec: number;
  cooldownSec: number;
  delayed: boolean;
  messageKey: string;
  serverMessage?: string;
  code?: string;
  status: number;
}

export async function sendEmailOtp(email: string): Promise<OtpSendResult> {
  const address = String(email ?? '').trim().toLowerCase();
  // The shape check runs in the engine module; if even that cannot be fetched, the server is out of reach too.
  const plausible = await isPlausibleEmail(address).catch(() => null);
  if (plausible === null) {
    return { ok: false, expiresInSec: 0, cooldownSec: 0, delayed: false, messageKey: 'otpNetworkError', status: 0 };
  }
  if (!plausible) {
    return { ok: false, expiresInSec: 0, cooldownSec: 0, delayed: false, messageKey: 'validEmailRequired', status: 0 };
  }
  let result: { response: Response; data: Record<string, unknown> };
  try {
    result = await postOtp(ENDPOINTS.SEND_OTP, { email: address });
  } catch (err) {
    return { ok: false, expiresInSec: 0, cooldownSec: 0, delayed: false, messageKey: (err as Error)?.name === 'TimeoutError' ? 'otpTimeout' : 'otpNetworkError', status: 0 };
  }
  const { response, data } = result;
  const serverMessage = (typeof data.error === 'string' && data.error) || (typeof data.message === 'string' && data.message) || undefined;
  if (!response.ok || data.success === false) {
    const code = typeof data.code === 'string' ? data.code : undefined;
    return {
      ok: false,
      expiresInSec: 0,
      cooldownSec: cooldownSeconds(data, response.headers, response.status),
      delayed: false,
      messageKey: otpMessageKey(code, response.status) ?? 'otpSendFailed',
      serverMessage,
      code,
      status: response.status,
    };
  }
  const delayed = Boolean(data.delayed);
  return {
    ok: true,
    sessionId: typeof data.session_id === 'string' ? data.session_id : typeof data.sessionId === 'string' ? data.sessionId : undefined,
    expiresInSec: num(data.expiresInSec) ?? 600,
    cooldownSec: Math.ceil(num(data.resendAfterSec) ?? DEFAULT_RESEND_SEC),
    delayed,
    messageKey: delayed ? 'otpDelayedNotice' : 'otpSentSuccess',
    serverMessage,
    status: response.status,
  };
}

/** The six digits of what the user typed (full-width digits and spaces allowed). */
export function normalizeOtpCode(code: string): string {
  return String(code ?? '').normalize('NFKC').replace(/\D/g, '');
}

export interface OtpVerifyResult {
  ok: boolean;
  verificationToken?: string;
  resetToken?: string;
  attemptsLeft?: number;
  cooldownSec: number;
  messageKey: string;
  serverMessage?: string;
  code?: string;
  status: number;
}

export async function verifyEmailOtp(email: string, code: string, sessionId?: string | null): Promise<OtpVerifyResult> {
  const digits = normalizeOtpCode(code);
  if (digits.length !== 6) return { ok: false, cooldownSec: 0, messageKey: 'enter6DigitCode', status: 0 };
  const body: Record<string, unknown> = { email: String(email ?? '').trim().toLowerCase(), code: digits };
  if (sessionId) body.session_id = sessionId;
  let result: { response: Response; data: Record<string, unknown> };
  try {
    result = await postOtp(ENDPOINTS.VERIFY_OTP, body);
  } catch (err) {
    return { ok: false, cooldownSec: 0, messageKey: (err as Error)?.name === 'TimeoutError' ? 'otpTimeout' : 'otpNetworkError', status: 0 };
  }
  const { response, data } = result;
  const serverMessage = (typeof data.error === 'string' && data.error) || (typeof data.message === 'string' && data.message) || undefined;
  if (response.ok && data.verified === true) {
    return {
      ok: true,
      verificationToken: typeof data.verificationToken === 'string' ? data.verificationToken : undefined,
      resetToken: typeof data.resetToken === 'string' ? data.resetToken : undefined,
      cooldownSec: 0,
      messageKey: 'emailVerifiedSuccess',
      status: response.status,
    };
  }
  const failureCode = typeof data.code === 'string' ? data.code : undefined;
  const attemptsLeft = num(data.attemptsLeft);
  const key = otpMessageKey(failureCode, response.status) ?? 'invalidOtpCode';
  return {
    ok: false,
    attemptsLeft,
    cooldownSec: cooldownSeconds(data, response.headers, response.status),
    messageKey: key === 'invalidOtpCode' && attemptsLeft !== undefined ? 'invalidCodeWithRemaining' : key,
    serverMessage,
    code: failureCode,
    status: response.status,
  };
}

export interface ResetPasswordResult {
  ok: boolean;
  messageKey?: string;
  dropResetToken?: boolean;
  status: number;
}

/** Sets a new password with the token of a verified recovery code (or the code itself). */
export async function resetPassword(email: string, newPassword: string, proof: { resetToken?: string; code?: string }): Promise<ResetPasswordResult> {
  const body: Record<string, unknown> = { email: String(email).trim().toLowerCase(), newPassword };
  if (proof.resetToken) body.resetToken = proof.resetToken;
  else if (proof.code) {
    body.code = proof.code;
    body.otpCode = proof.code;
  }
  let response: Response;
  try {
    response = await fetchWithTimeout(
      ENDPOINTS.RESET_PASSWORD,
      {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', Accept: 'application/json', ...getDeviceHeaders() },
        body: JSON.stringify(body),
        credentials: 'omit',
        cache: 'no-store',
      },
      12_000,
    );
  } catch {
    return { ok: false, messageKey: 'passwordResetFailed', status: 0 };
  }
  const data = await readJsonBody(response);
  if (response.ok && data.success !== false) return { ok: true, status: response.status };
  const code = typeof data.code === 'string' ? data.code.toUpperCase() : '';
  if (code === 'OTP_EXPIRED' || code === 'OTP_NOT_FOUND') return { ok: false, messageKey: 'otpExpired', dropResetToken: true, status: response.status };
  if (code === 'OTP_LOCKED' || code === 'OTP_MAX_ATTEMPTS') return { ok: false, messageKey: 'otpMaxAttemptsExceeded', dropResetToken: true, status: response.status };
  if (code === 'OTP_INVALID') return { ok: false, messageKey: 'invalidOtpCode', status: response.status };
  if (response.status === 429 || code === 'RATE_LIMITED') return { ok: false, messageKey: 'rateLimited', status: response.status };
  return { ok: false, messageKey: 'passwordResetFailed', status: response.status };
}
