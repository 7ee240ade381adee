export type UpdateStatus =
  | 'idle'
  | 'checking'
  | 'available'
  | 'downloading'
  | 'ready'
  | 'restarting'
  | 'up-to-date'
  | 'error';

/** `host`: the desktop host's self-update; "store": an outside download page; "pwa": a new web build. */
export type UpdateSource = 'host' | 'store' | 'pwa';

export interface UpdateState {
  status: UpdateStatus;
  version: string | null;
  notes: string;
  pubDate: string | null;
  source: UpdateSource | null;
  storeUrl: string | null;
  rid: number | null;
  progress: number;
  downloadedBytes: number;
  totalBytes: number;
  lastCheckedAt: number;
  errorMessage: string;
  buildId: string;
}

export interface CheckResult {
  hasUpdate: boolean;
  version?: string | null;
  source?: UpdateSource | null;
  storeUrl?: string | null;
  buildId?: string;
  skipped?: boolean;
}

export const INITIAL_STATE: UpdateState = {
  status: 'idle',
  version: null,
  notes: '',
  pubDate: null,
  source: null,
  storeUrl: null,
  rid: null,
  progress: 0,
  downloadedBytes: 0,
  totalBytes: 0,
  lastCheckedAt: 0,
  errorMessage: '',
  buildId: '',
};

export type Listener = (state: UpdateState) => void;

/** One record, published to every subscriber on each change. */
export class UpdateStore {
  private state: UpdateState = { ...INITIAL_STATE };
  private listeners = new Set<Listener>();

  get(): UpdateState {
    return this.state;
  }

  set(patch: Partial<UpdateState>): void {
    this.state = { ...this.state, ...patch };
    for (const listener of [...this.listeners]) {
      try {
        listener(this.state);
      } catch (err) {
        console.warn('[updater] listener failed', err);
      }
    }
  }

  /** Hands the current state to the listener at once, then every change; returns the unsubscribe function. */
  subscribe(listener: Listener): () => void {
    this.listeners.add(listener);
    listener(this.state);
    return () => {
      this.listeners.delete(listener);
    };
  }
}
