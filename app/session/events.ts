export const SESSION_EXPIRED_EVENT = 'zelvo:session-expired';
export const SESSION_EXPIRED_NOTICE_KEY = 'zelvo_session_expired_notice_v1';

export function dispatchSessionExpired(): void {
  if (typeof window === 'undefined') return;
  window.dispatchEvent(new CustomEvent(SESSION_EXPIRED_EVENT));
}
