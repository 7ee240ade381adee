// Whether a listing's publication is running out, for the expiry row and the renew button.
export type ExpiryState = 'none' | 'ok' | 'soon' | 'expired';

const DAY_MS = 86_400_000;

export function expiryOf(listing: { status?: unknown; expiresAt?: unknown }, now: number): { state: ExpiryState; days: number } {
  if (listing.status === 'expired') return { state: 'expired', days: 0 };
  const at = typeof listing.expiresAt === 'string' || typeof listing.expiresAt === 'number' ? new Date(listing.expiresAt).getTime() : NaN;
  if (!Number.isFinite(at)) return { state: 'none', days: 0 };
  const days = Math.ceil((at - now) / DAY_MS);
  if (days <= 0) return { state: 'expired', days: 0 };
  return { state: days <= 7 ? 'soon' : 'ok', days };
}

const QUIET_STATUSES = new Set(['active', 'expired', 'deleted', 'trashed', 'paused', '']);

export type ModerationNotice = null | { kind: 'rejected' | 'pending' | 'hidden'; reason: string };

/** The notice a card shows for a listing moderation holds back. */
export function moderationNotice(listing: { status?: unknown; moderation?: unknown }): ModerationNotice {
  const status = typeof listing.status === 'string' ? listing.status : '';
  if (QUIET_STATUSES.has(status)) return null;
  const moderation = (listing.moderation ?? {}) as { reason?: unknown };
  const reason = typeof moderation.reason === 'string' ? moderation.reason : '';
  const kind = status === 'rejected' ? 'rejected' : status === 'pending' ? 'pending' : 'hidden';
  return { kind, reason: kind === 'pending' ? '' : reason };
}
