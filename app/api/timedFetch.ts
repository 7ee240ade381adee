// fetch bounded in time. A time-out fails with an error named "TimeoutError" so callers can tell it from a
// network failure; a caller's own abort signal governs alone.

export class TimeoutError extends Error {
  code?: string;
  constructor(message: string, code?: string) {
    super(message);
    this.name = 'TimeoutError';
    if (code) this.code = code;
  }
}

export async function fetchWithTimeout(
  url: string,
  init: RequestInit,
  timeoutMs: number,
  timeoutMessage = `Request timed out after ${timeoutMs}ms`,
  timeoutCode?: string,
): Promise<Response> {
  if (init.signal) return fetch(url, init);
  const controller = new AbortController();
  let timedOut = false;
  const timer = setTimeout(() => {
    timedOut = true;
    controller.abort();
  }, timeoutMs);
  try {
    return await fetch(url, { ...init, signal: controller.signal });
  } catch (err) {
    if (timedOut) throw new TimeoutError(timeoutMessage, timeoutCode);
    throw err;
  } finally {
    clearTimeout(timer);
  }
}

/** The parsed JSON body, or an empty object when the body is not JSON. Never throws. */
export async function readJsonBody(response: Response): Promise<Record<string, unknown>> {
  try {
    const text = await response.clone().text();
    if (!text) return {};
    const value = JSON.parse(text);
    return value && typeof value === 'object' ? (value as Record<string, unknown>) : { value };
  } catch {
    return {};
  }
}
