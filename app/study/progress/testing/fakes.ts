// Fake surroundings for the progress module: storage in a map, a backend that keeps one copy and merges
// concurrent PUTs through the engine (as the server does), and a page that can be hidden on demand.
import { vi } from 'vitest';
import type { CloudTransport, KeyValueStore, ProgressDeps } from '../deps';
import { compactState, mergeStates, normalizeState } from '../engineCalls';

export class MapStorage implements KeyValueStore {
  readonly map = new Map<string, string>();
  failWrites = false;
  get(key: string) {
    return this.map.get(key) ?? null;
  }
  set(key: string, value: string) {
    if (this.failWrites) return false;
    this.map.set(key, value);
    return true;
  }
  remove(key: string) {
    this.map.delete(key);
  }
}

/** One user's copy on the backend. */
export class FakeBackend {
  copy: unknown = null;
  requests: { method: string; keepalive?: boolean; body?: string }[] = [];
  failDeletes = false;
  failAll = false;
  /** Holds PUT answers until released, to see two requests overlap (or not). */
  holdPuts = false;
  private held: (() => void)[] = [];
  inFlight = 0;
  maxInFlight = 0;

  transport(enabled: () => boolean = () => true): CloudTransport {
    const answer = (status: number, body: unknown = {}) =>
      new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } });
    return {
      enabled,
      get: async () => {
        this.requests.push({ method: 'GET' });
        if (this.failAll) throw new TypeError('offline');
        return answer(200, { state: this.copy });
      },
      put: async (body, { keepalive }) => {
        this.requests.push({ method: 'PUT', keepalive, body });
        if (this.failAll) throw new TypeError('offline');
        this.inFlight += 1;
        this.maxInFlight = Math.max(this.maxInFlight, this.inFlight);
        if (this.holdPuts) await new Promise<void>((r) => this.held.push(r));
        const incoming = (JSON.parse(body) as { state: unknown }).state;
        const now = Date.now();
        const merged = this.copy ? mergeStates(normalizeState(this.copy, now), incoming, now) : incoming;
        this.copy = compactState(merged, now);
        this.inFlight -= 1;
        return answer(200, { ok: true });
      },
      delete: async () => {
        this.requests.push({ method: 'DELETE' });
        if (this.failAll || this.failDeletes) return answer(503);
        this.copy = null;
        return answer(200, { ok: true });
      },
    };
  }

  releasePuts() {
    const held = this.held;
    this.held = [];
    held.forEach((r) => r());
  }

  count(method: string) {
    return this.requests.filter((r) => r.method === method).length;
  }
}

export interface FakePage {
  deps: ProgressDeps;
  storage: MapStorage;
  events: EventTarget;
  hide(): void;
  updates: unknown[];
}

export function fakePage(backend = new FakeBackend(), storage = new MapStorage(), signedIn = () => true): FakePage {
  const hideCallbacks: (() => void)[] = [];
  const events = new EventTarget();
  const updates: unknown[] = [];
  events.addEventListener('zelvo-kanji-progress-updated', (e) => updates.push((e as CustomEvent).detail));
  const deps: ProgressDeps = {
    storage,
    now: () => Date.now(),
    events,
    whenIdle(callback, timeoutMs) {
      const id = setTimeout(callback, timeoutMs);
      return () => clearTimeout(id);
    },
    onPageHide: (cb) => hideCallbacks.push(cb),
    cloud: backend.transport(signedIn),
  };
  return { deps, storage, events, hide: () => hideCallbacks.forEach((cb) => cb()), updates };
}

/** Lets pending promise callbacks run under fake timers. */
export async function settle(): Promise<void> {
  for (let i = 0; i < 10; i += 1) await vi.advanceTimersByTimeAsync(0);
}
