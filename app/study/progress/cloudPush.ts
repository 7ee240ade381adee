// Pushing the progress state to the backend copy: bursts of ratings are grouped by a 2.5 s debounce
// into one request, only one request runs at a time (a state that arrives meanwhile goes out right
// after it), and a push still waiting when the page is hidden is sent at once with keep-alive so it
// survives the page.
import type { ProgressState } from '../../platform/engineRecords';
import type { ProgressDeps } from './deps';
import { compactState } from './engineCalls';

export const PUSH_DEBOUNCE_MS = 2_500;

interface Batch {
  promise: Promise<boolean>;
  resolve: (ok: boolean) => void;
}

function newBatch(): Batch {
  let resolve!: (ok: boolean) => void;
  const promise = new Promise<boolean>((r) => {
    resolve = r;
  });
  return { promise, resolve };
}

export interface CloudPush {
  schedulePush(state: ProgressState, options?: { immediate?: boolean }): Promise<boolean>;
  /** Drops a push that has not started (user switch, reset); its callers get false. */
  cancelPending(): void;
}

export function createCloudPush(deps: Pick<ProgressDeps, 'cloud' | 'now' | 'onPageHide'>): CloudPush {
  let pending: ProgressState | null = null;
  let batch: Batch | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;
  let running = false;
  let keepaliveNext = false;

  const clearTimer = () => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
  };

  async function send(state: ProgressState, keepalive: boolean): Promise<boolean> {
    if (!deps.cloud.enabled()) return false;
    try {
      const body = JSON.stringify({ state: compactState(state, deps.now()) });
      const response = await deps.cloud.put(body, { keepalive });
      return response.ok;
    } catch {
      return false;
    }
  }

  async function run(): Promise<void> {
    if (running) return; // the running loop picks the newest state up when it is done
    running = true;
    try {
      while (pending && batch) {
        const state = pending;
        const waiting = batch;
        const keepalive = keepaliveNext;
        pending = null;
        batch = null;
        keepaliveNext = false;
        clearTimer();
        waiting.resolve(await send(state, keepalive));
      }
    } finally {
      running = false;
    }
  }

  deps.onPageHide(() => {
    if (!pending) return;
    keepaliveNext = true;
    clearTimer();
    void run();
  });

  return {
    schedulePush(state, { immediate = false } = {}) {
      pending = state;
      batch ??= newBatch();
      const { promise } = batch;
      clearTimer();
      if (immediate) void run();
      else timer = setTimeout(() => void run(), PUSH_DEBOUNCE_MS);
      return promise;
    },
    cancelPending() {
      clearTimer();
      pending = null;
      batch?.resolve(false);
      batch = null;
    },
  };
}
