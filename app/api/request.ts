// The request wrapper every backend call goes through: base headers and the session token, renewal ahead of
// expiry, a time-out, one retry of reads on gateway errors, incidents for failures the user should hear about,
// and the 401 path, where one renewal per page is shared by every request that hit it.
import { API_BASE } from './config';
import { getDeviceHeaders } from './device';
import { ApiError } from './errors';
import { reportApiIncident } from './incidents';
import { sessionHooks, type RenewalResult } from './sessionHooks';
import { fetchWithTimeout, readJsonBody } from './timedFetch';

export interface ApiRequestOptions extends RequestInit {
  isUserAction?: boolean;
}

const REQUEST_TIMEOUT_MS = 15_000;
const GATEWAY_RETRY_DELAY_MS = 350;
const PROACTIVE_SKEW_MS = 300_000;
const READ_METHODS = new Set(['GET', 'HEAD', 'OPTIONS']);
const GATEWAY_STATUSES = new Set([502, 503, 504]);
const SESSION_URL_PARTS = [
  '/api/auth/refresh',
  '/api/auth/login',
  '/api/auth/register',
  '/api/auth/send-otp',
  '/api/auth/verify-otp',
  '/api/auth/reset-password',
  '/api/auth/logout',
];
const CREDENTIAL_URL_PARTS = SESSION_URL_PARTS.filter((part) => part !== '/api/auth/refresh' && part !== '/api/auth/logout');

export function readOnlyResponse(): Response {
  return new Response(JSON.stringify({ success: false, error: 'Admin view: read-only', code: 'IMPERSONATION_READ_ONLY' }), {
    status: 403,
    headers: { 'Content-Type': 'application/json' },
  });
}

// ---- the shared renewal of the 401 path ----------------------------------------------------------------------

interface Waiter {
  resolve: (token: string | null) => void;
  reject: (error: unknown) => void;
}

let renewalRunning = false;
let waiters: Waiter[] = [];
let renewalGeneration = 0;

export function getRenewalGeneration(): number {
  return renewalGeneration;
}

function releaseWaiters(token: string | null): void {
  const pending = waiters;
  waiters = [];
  for (const waiter of pending) waiter.resolve(token);
}

function failWaiters(error: unknown): void {
  const pending = waiters;
  waiters = [];
  for (const waiter of pending) waiter.reject(error);
}

function waitForRenewal(): Promise<string | null> {
  return new Promise((resolve, reject) => waiters.push({ resolve, reject }));
}

// ---- helpers -------------------------------------------------------------------------------------------------

function headerRecord(headers: HeadersInit | undefined): Record<string, string> {
  const out: Record<string, string> = {};
  if (!headers) return out;
  new Headers(headers).forEach((value, name) => {
    out[name] = value;
  });
  return out;
}

function hasHeader(headers: Record<string, string>, name: string): boolean {
  const wanted = name.toLowerCase();
  return Object.keys(headers).some((key) => key.toLowerCase() === wanted);
}

function buildHeaders(callerHeaders: HeadersInit | undefined, token: string | null, withToken: boolean): Headers {
  const caller = headerRecord(callerHeaders);
  const merged = new Headers({ 'Content-Type': 'application/json', ...getDeviceHeaders() });
  for (const [name, value] of Object.entries(caller)) merged.set(name, value);
  if (withToken && token && sessionHooks().isSendable(token) && !hasHeader(caller, 'Authorization')) {
    merged.set('Authorization', `Bearer ${token}`);
  }
  return merged;
}

function delay(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

async function reportAnswer(url: string, response: Response, isUserAction: boolean): Promise<void> {
  const { status } = response;
  if (status !== 413 && status !== 429 && status < 500) return;
  reportApiIncident({ url, status, isUserAction });
}

// ---- apiRequest ----------------------------------------------------------------------------------------------

export async function apiRequest(url: string, options: ApiRequestOptions = {}): Promise<Response> {
  const { isUserAction: callerUserAction, ...init } = options;
  const method = (init.method ?? 'GET').toUpperCase();
  const session = sessionHooks();

  if (init.method && !READ_METHODS.has(method) && session.isReadOnly()) return readOnlyResponse();

  const isSessionUrl = SESSION_URL_PARTS.some((part) => url.includes(part));
  const isCredentialUrl = CREDENTIAL_URL_PARTS.some((part) => url.includes(part));
  const isUserAction = callerUserAction ?? isCredentialUrl;

  const startEpoch = session.epoch();
  const startToken = session.accessToken();
  let sessionLost = false;

  if (!isSessionUrl && (!startToken || session.isExpired(startToken, PROACTIVE_SKEW_MS))) {
    // Only a device that holds a session can lose one; a guest simply sends without a token.
    const hadSession = Boolean(startToken || session.refreshToken());
    const alreadyExpired = session.isExpired(startToken);
    const fresh = await session.ensureFresh(PROACTIVE_SKEW_MS);
    if (hadSession && fresh === false && alreadyExpired) {
      const now = session.accessToken();
      if (!now || session.isExpired(now)) {
        sessionLost = true;
        if (session.epoch() === startEpoch) await session.signOutExpired();
      }
    }
  }

  const send = async (token: string | null, withToken: boolean): Promise<Response> => {
    const requestInit: RequestInit = { ...init, method, headers: buildHeaders(init.headers, token, withToken) };
    const sendOnce = () => fetchWithTimeout(url, requestInit, REQUEST_TIMEOUT_MS);
    try {
      let response = await sendOnce();
      if (READ_METHODS.has(method) && GATEWAY_STATUSES.has(response.status)) {
        await delay(GATEWAY_RETRY_DELAY_MS);
        response = await sendOnce();
      }
      await reportAnswer(url, response, isUserAction);
      return response;
    } catch (err) {
      if ((err as Error)?.name !== 'AbortError') {
        reportApiIncident({ url, status: 0, message: (err as Error)?.message, isUserAction });
      }
      throw err;
    }
  };

  const sentToken = sessionLost ? null : session.accessToken();
  const sendEpoch = session.epoch();
  const response = await send(sentToken, !sessionLost);

  if (response.status !== 401 || isSessionUrl) return response;
  if (sessionLost) return response;
  if (session.epoch() !== sendEpoch) return response;

  const storedNow = session.accessToken();
  if (storedNow && storedNow !== sentToken && session.isSendable(storedNow)) return send(storedNow, true);

  // Without any session there is nothing to renew, and a guest must not be told their session expired.
  if (!sentToken && !session.refreshToken()) return response;

  if (renewalRunning) {
    const token = await waitForRenewal();
    if (token && session.epoch() === sendEpoch) return send(token, true);
    return response;
  }

  renewalRunning = true;
  let result: RenewalResult;
  try {
    result = await session.renew();
  } catch (err) {
    renewalRunning = false;
    failWaiters(err);
    throw err;
  }
  renewalRunning = false;
  const epochUnchanged = session.epoch() === sendEpoch;
  if (result === true && epochUnchanged) {
    renewalGeneration += 1;
    const token = session.accessToken();
    releaseWaiters(token);
    return token ? send(token, true) : response;
  }
  releaseWaiters(null);
  if (result === false && epochUnchanged) await session.signOutExpired();
  return response;
}

// ---- shorthands --------------------------------------------------------------------------------------------

function serialise(body: unknown): BodyInit | undefined {
  if (body === undefined) return undefined;
  return typeof body === 'string' ? body : JSON.stringify(body);
}

export const api = {
  get: (url: string, options: ApiRequestOptions = {}) => apiRequest(url, { ...options, method: 'GET' }),
  post: (url: string, body?: unknown, options: ApiRequestOptions = {}) => apiRequest(url, { ...options, method: 'POST', body: serialise(body) }),
  put: (url: string, body?: unknown, options: ApiRequestOptions = {}) => apiRequest(url, { ...options, method: 'PUT', body: serialise(body) }),
  delete: (url: string, options: ApiRequestOptions = {}) => apiRequest(url, { ...options, method: 'DELETE' }),
};

export async function apiJson<T = Record<string, unknown>>(path: string, { method = 'GET', body }: { method?: string; body?: unknown } = {}): Promise<T> {
  const response = await apiRequest(`${API_BASE}${path}`, {
    method,
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const data = await readJsonBody(response);
  if (!response.ok) {
    const message = (typeof data.error === 'string' && data.error) || (typeof data.message === 'string' && data.message) || `Request failed (${response.status})`;
    throw new ApiError(message, response.status, typeof data.code === 'string' ? data.code : undefined, data);
  }
  return data as T;
}

/** Headers for modules that call fetch themselves. */
export function authHeaders(): Record<string, string> {
  const headers: Record<string, string> = { 'Content-Type': 'application/json' };
  const token = sessionHooks().accessToken();
  if (token && sessionHooks().isSendable(token)) headers.Authorization = `Bearer ${token}`;
  return headers;
}
