// What the progress module needs from its surroundings, handed in so tests can run it on fake storage,
// a fake clock and a fake backend.
export interface KeyValueStore {
  get(key: string): string | null;
  /** False when the value could not be stored (quota, private mode). */
  set(key: string, value: string): boolean;
  remove(key: string): void;
}

/** The backend copy at /api/kanji-sync; each call resolves to the response or rejects on network errors. */
export interface CloudTransport {
  /** Only with a real session (not the development preview's placeholder token). */
  enabled(): boolean;
  get(): Promise<Response>;
  put(body: string, options: { keepalive: boolean }): Promise<Response>;
  delete(): Promise<Response>;
}

export interface ProgressDeps {
  storage: KeyValueStore;
  now(): number;
  /** Where the update event is dispatched (the window). */
  events: EventTarget;
  /** Runs the callback when the page is idle, at the latest after `timeoutMs`; returns a cancel function. */
  whenIdle(callback: () => void, timeoutMs: number): () => void;
  /** Calls back when the page is hidden or left (visibility hidden, page hide). */
  onPageHide(callback: () => void): void;
  cloud: CloudTransport;
}
