// The application's side of the desktop host's script bridge. Inside the desktop host the page gets
// window.__ZELVO_IPC__ before any of its own scripts run; everywhere else (web site, mobile shells,
// tests) it is absent, calls fail with a clear error and channels stay silent.

export interface ZelvoIpc {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  registerCallback(fn: (payload: unknown) => void): number;
  unregisterCallback(id: number): void;
}

declare global {
  interface Window {
    __ZELVO_IPC__?: ZelvoIpc;
  }
}

function bridge(): ZelvoIpc | undefined {
  return typeof window === 'undefined' ? undefined : window.__ZELVO_IPC__;
}

/** True inside the desktop host: the presence of the bridge object is the sign. */
export function isDesktopHost(): boolean {
  return bridge() !== undefined;
}

export class BridgeUnavailableError extends Error {
  constructor(command: string) {
    super(`the desktop bridge is unavailable: ${command} can only run inside the Zelvo desktop app`);
    this.name = 'BridgeUnavailableError';
  }
}

/** Calls a host command ("plugin:<namespace>|<command>"); rejects with the host's error when refused. */
export function invoke<T = unknown>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  const ipc = bridge();
  if (!ipc) return Promise.reject(new BridgeUnavailableError(command));
  try {
    return Promise.resolve(ipc.invoke(command, args)) as Promise<T>;
  } catch (err) {
    return Promise.reject(err);
  }
}

const CHANNEL_PREFIX = '__CHANNEL__:';

type IndexedPayload = { index: number; message?: unknown; end?: unknown };

function isIndexed(payload: unknown): payload is IndexedPayload {
  return (
    typeof payload === 'object' &&
    payload !== null &&
    typeof (payload as { index?: unknown }).index === 'number' &&
    Number.isInteger((payload as { index: number }).index)
  );
}

/**
 * A stream of messages from a host command. Pass it in the command's arguments (it serialises to
 * "__CHANNEL__:<id>"). Messages { index, message } reach the listener in index order, early arrivals are
 * held until the gap is filled, and the callback is unregistered once everything before the end marker
 * { index, end } has been delivered. Without the bridge the channel is "__CHANNEL__:0" and never fires.
 */
export class Channel<T = unknown> {
  readonly id: number;
  onmessage: (message: T) => void;
  private nextIndex = 0;
  private readonly held = new Map<number, T>();
  private endIndex: number | null = null;
  private closed = false;

  constructor(onmessage?: (message: T) => void) {
    this.onmessage = onmessage ?? (() => {});
    const ipc = bridge();
    this.id = ipc ? ipc.registerCallback((payload) => this.receive(payload)) : 0;
  }

  toJSON(): string {
    return `${CHANNEL_PREFIX}${this.id}`;
  }

  toString(): string {
    return this.toJSON();
  }

  /** Stops delivery and releases the callback (also done automatically after the end marker). */
  close(): void {
    if (this.closed) return;
    this.closed = true;
    this.held.clear();
    if (this.id !== 0) bridge()?.unregisterCallback(this.id);
  }

  private receive(payload: unknown): void {
    if (this.closed) return;
    if (!isIndexed(payload)) {
      // Messages without an index are not part of the ordered stream.
      const hasMessage = typeof payload === 'object' && payload !== null && 'message' in payload;
      this.deliver((hasMessage ? (payload as { message: unknown }).message : payload) as T);
      return;
    }
    if ('end' in payload) {
      this.endIndex = payload.index;
    } else if (payload.index >= this.nextIndex && !this.held.has(payload.index)) {
      this.held.set(payload.index, payload.message as T);
    }
    this.drain();
  }

  private drain(): void {
    while (!this.closed && this.held.has(this.nextIndex)) {
      const message = this.held.get(this.nextIndex) as T;
      this.held.delete(this.nextIndex);
      this.nextIndex += 1;
      this.deliver(message);
    }
    if (this.endIndex !== null && this.nextIndex >= this.endIndex) this.close();
  }

  private deliver(message: T): void {
    try {
      this.onmessage(message);
    } catch (err) {
      // One failing listener call must not stall the rest of the stream.
      console.error('[zelvo] channel listener failed', err);
    }
  }
}
