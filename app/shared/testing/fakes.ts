// Test doubles for the browser facilities the session relies on: a scripted backend behind fetch, the Web
// Locks lock manager and broadcast channels (jsdom has neither), and JWTs with a chosen expiry.
import { vi } from 'vitest';

export function base64url(text: string): string {
  return Buffer.from(text, 'utf8').toString('base64').replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

/** An unsigned JWT whose exp is secondsFromNow away. */
export function makeJwt(secondsFromNow: number, claims: Record<string, unknown> = {}): string {
  const payload = { sub: 'u1', exp: Math.floor(Date.now() / 1000) + secondsFromNow, ...claims };
  return `${base64url('{"alg":"none","typ":"JWT"}')}.${base64url(JSON.stringify(payload))}.sig`;
}

export interface RecordedCall {
  url: string;
  method: string;
  headers: Headers;
  body: unknown;
}

export type Route = (call: RecordedCall, signal?: AbortSignal | null) => Response | Promise<Response>;

export function json(status: number, body: unknown, headers: Record<string, string> = {}): Response {
  return new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json', ...headers } });
}

/** Routes requests by path (the part after the origin); unrouted paths answer 404. */
export function installFakeBackend(routes: Record<string, Route>) {
  const calls: RecordedCall[] = [];
  const fetchMock = vi.fn(async (input: RequestInfo | URL, init: RequestInit = {}) => {
    const url = String(input);
    let body: unknown = init.body;
    if (typeof body === 'string') {
      try {
        body = JSON.parse(body);
      } catch {
        /* keep text */
      }
    }
    const call: RecordedCall = { url, method: (init.method ?? 'GET').toUpperCase(), headers: new Headers(init.headers), body };
    calls.push(call);
    const path = new URL(url).pathname;
    const key = Object.keys(routes).find((route) => {
      const [method, routePath] = route.includes(' ') ? route.split(' ') : [null, route];
      return routePath === path && (!method || method === call.method);
    });
    if (!key) return json(404, { error: 'not found' });
    return routes[key](call, init.signal);
  });
  vi.stubGlobal('fetch', fetchMock);
  return {
    calls,
    fetchMock,
    callsTo: (path: string) => calls.filter((c) => new URL(c.url).pathname === path),
  };
}

/** A fetch answer that never comes, unless the request is aborted. */
export function hang(signal?: AbortSignal | null): Promise<Response> {
  return new Promise((_, reject) => {
    signal?.addEventListener('abort', () => reject(new DOMException('The operation was aborted.', 'AbortError')));
  });
}

/** One exclusive lock per name, granted in request order, like the browser's lock manager. */
export function installFakeLocks() {
  const tails = new Map<string, Promise<unknown>>();
  let requests = 0;
  const locks = {
    request(name: string, optionsOrCallback: unknown, maybeCallback?: () => Promise<unknown>) {
      const callback = (typeof optionsOrCallback === 'function' ? optionsOrCallback : maybeCallback) as () => Promise<unknown>;
      requests += 1;
      const previous = tails.get(name) ?? Promise.resolve();
      const run = previous.then(() => callback());
      tails.set(
        name,
        run.catch(() => undefined),
      );
      return run;
    },
  };
  Object.defineProperty(navigator, 'locks', { value: locks, configurable: true });
  return { requestCount: () => requests };
}

export function removeLocks(): void {
  Object.defineProperty(navigator, 'locks', { value: undefined, configurable: true });
}

/** Broadcast channels of one page that deliver to every other open channel of the same name. */
export function installFakeBroadcastChannel() {
  const open = new Set<FakeChannel>();
  class FakeChannel {
    name: string;
    onmessage: ((event: MessageEvent) => void) | null = null;
    constructor(name: string) {
      this.name = name;
      open.add(this);
    }
    postMessage(data: unknown) {
      for (const other of open) {
        if (other !== this && other.name === this.name) queueMicrotask(() => other.onmessage?.({ data } as MessageEvent));
      }
    }
    close() {
      open.delete(this);
    }
  }
  vi.stubGlobal('BroadcastChannel', FakeChannel);
  return { posted: () => open.size };
}

/** Lets pending promise continuations run. */
export async function flush(times = 10): Promise<void> {
  for (let i = 0; i < times; i += 1) await Promise.resolve();
}

export function resetBrowserState(): void {
  localStorage.clear();
  sessionStorage.clear();
  window.history.replaceState(null, '', '/');
}
