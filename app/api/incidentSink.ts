// Keeps the incidents that requests and sign-in report. The runtime guardian reads and shows them; until a
// guardian subscribes, incidents that want a banner are shown in a small toast so the user is still told.
import type { LocalizedText } from './uiLanguage';
import { currentUiLanguage, textIn } from './uiLanguage';

export interface Incident {
  code: string;
  subsystem: 'api' | 'auth';
  severity: 'warning';
  showBanner: boolean;
  actionLabel?: string;
  onAction?: () => void;
  detail: string;
  message: LocalizedText;
  at: number;
}

type Listener = (incident: Incident) => void;

const MAX_KEPT = 50;
const TOAST_MS = 6000;
const kept: Incident[] = [];
const listeners = new Set<Listener>();

export function recordIncident(incident: Incident): void {
  kept.push(incident);
  if (kept.length > MAX_KEPT) kept.splice(0, kept.length - MAX_KEPT);
  if (listeners.size > 0) {
    for (const listener of [...listeners]) {
      try {
        listener(incident);
      } catch (err) {
        console.warn('[api] incident listener failed:', err);
      }
    }
  } else if (incident.showBanner) {
    showIncidentToast(incident);
  }
}

export function listIncidents(): Incident[] {
  return [...kept];
}

export function clearIncidents(): void {
  kept.length = 0;
  removeToast();
}

/** A guardian that subscribes takes over showing banners. */
export function subscribeIncidents(listener: Listener): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

const TOAST_ID = 'zelvo-incident-toast';
let toastTimer: ReturnType<typeof setTimeout> | undefined;

function removeToast(): void {
  if (toastTimer) clearTimeout(toastTimer);
  toastTimer = undefined;
  if (typeof document === 'undefined') return;
  document.getElementById(TOAST_ID)?.remove();
}

function showIncidentToast(incident: Incident): void {
  if (typeof document === 'undefined' || !document.body) return;
  removeToast();
  const box = document.createElement('div');
  box.id = TOAST_ID;
  box.setAttribute('role', 'status');
  box.setAttribute('aria-live', 'polite');
  box.className = 'zelvo-incident-toast';
  Object.assign(box.style, {
    position: 'fixed',
    left: '50%',
    bottom: '88px',
    transform: 'translateX(-50%)',
    maxWidth: 'min(92vw, 480px)',
    padding: '12px 16px',
    borderRadius: '12px',
    background: 'rgba(28,28,30,0.94)',
    color: '#fff',
    font: '14px/1.45 system-ui, sans-serif',
    zIndex: '2147483000',
    display: 'flex',
    gap: '12px',
    alignItems: 'center',
  });
  const text = document.createElement('span');
  text.textContent = textIn(currentUiLanguage(), incident.message);
  box.appendChild(text);
  if (incident.actionLabel && incident.onAction) {
    const action = document.createElement('button');
    action.type = 'button';
    action.textContent = incident.actionLabel;
    Object.assign(action.style, { background: 'none', border: '0', color: '#64D2FF', font: 'inherit', cursor: 'pointer' });
    const run = incident.onAction;
    action.addEventListener('click', () => {
      removeToast();
      run();
    });
    box.appendChild(action);
  }
  document.body.appendChild(box);
  toastTimer = setTimeout(removeToast, TOAST_MS);
}
