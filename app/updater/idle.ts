/*
 * Whether the user may be interrupted by a restart or a reload. A call, the meeting lobby, turn-by-turn
 * guidance or a focused field always means busy; otherwise the user counts as idle once input has rested
 * for a while (or right after start, before any input at all).
 */
const BUSY_SELECTORS = ['#call-overlay', '#call-minimized-pill', '#meeting-lobby-modal', '.zelvo-map.is-navigating'];
const CALL_SELECTORS = ['#call-overlay', '#call-minimized-pill'];
const STARTUP_GRACE_MS = 18_000;
const QUIET_MS = 12_000;

let startedAt = Date.now();
let lastActivityAt = 0;

export function noteActivity(now = Date.now()): void {
  lastActivityAt = now;
}

/** For tests and for a fresh boot of the manager. */
export function resetActivity(now = Date.now()): void {
  startedAt = now;
  lastActivityAt = 0;
}

function present(selectors: string[]): boolean {
  if (typeof document === 'undefined') return false;
  return selectors.some((s) => document.querySelector(s) !== null);
}

export function isCallOnScreen(): boolean {
  return present(CALL_SELECTORS);
}

function isTyping(): boolean {
  if (typeof document === 'undefined') return false;
  const el = document.activeElement as HTMLElement | null;
  if (!el || el === document.body) return false;
  const tag = el.tagName;
  return tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT' || el.isContentEditable || el.getAttribute('contenteditable') === 'true';
}

export function isUserBusy(): boolean {
  return present(BUSY_SELECTORS) || isTyping();
}

export function isUserIdle(options: { ignoreActivity?: boolean } = {}, now = Date.now()): boolean {
  if (isUserBusy()) return false;
  if (options.ignoreActivity) return true;
  if (lastActivityAt === 0 && now - startedAt <= STARTUP_GRACE_MS) return true;
  return now - lastActivityAt >= QUIET_MS;
}
