// Cross-tab sync: tabs of one profile share storage, and tell each other over a broadcast channel when the
// tokens change or the user signs out, so every tab follows the same session.
import { isImpersonating } from './impersonation';
import { adoptTokensFromOtherTab, bumpAuthSessionEpoch, getStoredUserId } from './tokens';

export const AUTH_SYNC_CHANNEL = 'zelvo_auth_sync';

export interface AuthSyncMessage {
  type: 'TOKENS_UPDATED' | 'SIGNED_OUT' | 'LOGOUT';
  token?: string | null;
  refreshToken?: string | null;
  sessionId?: string | null;
  userId?: string | null;
  isUserSwitch?: boolean;
  keepSavedAccount?: boolean;
  ts?: number;
}

type SyncHandler = (message: AuthSyncMessage) => void;

let channel: BroadcastChannel | null | undefined;
const syncHandlers = new Set<SyncHandler>();

function openChannel(): BroadcastChannel | null {
  if (channel !== undefined) return channel;
  try {
    channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(AUTH_SYNC_CHANNEL) : null;
  } catch {
    channel = null;
  }
  if (channel) channel.onmessage = (event: MessageEvent) => receive(event.data);
  return channel;
}

function receive(data: unknown): void {
  if (!data || typeof data !== 'object') return;
  const message = { ...(data as AuthSyncMessage) };
  if (message.type === 'LOGOUT') message.type = 'SIGNED_OUT';
  if (isImpersonating()) return;
  if (message.type === 'SIGNED_OUT') {
    bumpAuthSessionEpoch();
  } else if (message.type === 'TOKENS_UPDATED') {
    const changesUser = Boolean(message.isUserSwitch) || (message.userId != null && String(message.userId) !== getStoredUserId());
    if (changesUser) bumpAuthSessionEpoch();
    adoptTokensFromOtherTab(message.token, message.refreshToken);
  } else {
    return;
  }
  for (const handler of [...syncHandlers]) {
    try {
      handler(message);
    } catch (err) {
      console.warn('[auth] sync handler failed:', err);
    }
  }
}

export function broadcastAuthSync(message: AuthSyncMessage): void {
  const ch = openChannel();
  if (!ch) return;
  try {
    ch.postMessage({ ...message, ts: Date.now() });
  } catch {
    /* a closed channel only loses the hint; storage still carries the change */
  }
}

export function subscribeAuthSync(handler: SyncHandler): () => void {
  openChannel();
  syncHandlers.add(handler);
  return () => syncHandlers.delete(handler);
}

/** For tests: forget the channel so a fresh one is opened with the current global. */
export function resetAuthSyncChannel(): void {
  try {
    channel?.close();
  } catch {
    /* already closed */
  }
  channel = undefined;
}
