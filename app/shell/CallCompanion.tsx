import { useEffect, useReducer } from 'react';
import { Moon, Sun, Video } from 'lucide-react';
import { tableText, useT } from '../i18n';
import { session } from '../shared/storage';
import { hasRecentMeetingSession, MEET_SESSION_KEY } from './splashRules';
import { LogoTile } from '../ui/LogoTile';

interface CallState {
  active: boolean;
  peerName?: string;
  jobTitle?: string;
}

let liveCall: CallState = { active: false };

/** The call controller announces calls with "zelvo-call-state"; the shell keeps the latest. */
export function useCallPresence(): { present: boolean; peerName: string; jobTitle: string } {
  const [, refresh] = useReducer((n: number) => n + 1, 0);
  useEffect(() => {
    const onCall = (e: Event) => {
      const detail = (e as CustomEvent<Partial<CallState>>).detail ?? {};
      liveCall = { ...detail, active: detail.active === true };
      refresh();
    };
    window.addEventListener('zelvo-call-state', onCall);
    return () => window.removeEventListener('zelvo-call-state', onCall);
  }, []);
  const saved = session.getJson<{ peerName?: unknown; jobTitle?: unknown } | null>(MEET_SESSION_KEY, null);
  const text = (v: unknown) => (typeof v === 'string' ? v.trim() : '');
  const present = liveCall.active || hasRecentMeetingSession();
  return {
    present,
    peerName: text(liveCall.peerName) || (hasRecentMeetingSession() ? text(saved?.peerName) : ''),
    jobTitle: text(liveCall.jobTitle) || (hasRecentMeetingSession() ? text(saved?.jobTitle) : ''),
  };
}

function returnToCall(): void {
  const pill = document.getElementById('call-minimized-pill');
  const expand = pill?.querySelector<HTMLElement>('[data-action="expand"], button');
  if (expand) expand.click();
  else pill?.scrollIntoView({ behavior: 'smooth', block: 'center' });
}

/** Shown instead of the language and role screens while a call runs, so the call stays one tap away. */
export function CallCompanion({ peerName, jobTitle, darkMode, onToggleDark, onEnterGuestMode }: {
  peerName: string; jobTitle: string; darkMode: boolean; onToggleDark: () => void; onEnterGuestMode: () => void;
}) {
  const { t, lang } = useT();
  const title = peerName || jobTitle || tableText(lang, 'callCompanionFallbackTitle');
  return (
    <div className="call-companion" data-screen="call-companion">
      <header className="call-companion__head">
        <LogoTile size={34} />
        <span className="app-header__name">Zelvo</span>
        <span className="badge badge--meet">MEET</span>
        <button type="button" className={`theme-switch${darkMode ? ' theme-switch--dark' : ''}`} role="switch" aria-checked={darkMode}
          aria-label={t('darkModeLabel', 'ダークモード')} onClick={onToggleDark}>
          <span className="theme-switch__knob">{darkMode ? <Moon size={14} aria-hidden="true" /> : <Sun size={14} aria-hidden="true" />}</span>
        </button>
      </header>
      <section className="call-companion__card">
        <span className="coming-soon__icon"><Video size={32} aria-hidden="true" /></span>
        <h1>{title}</h1>
        <p>{tableText(lang, 'callCompanionMinimized')}</p>
        <button type="button" className="btn btn--primary" onClick={returnToCall}>{tableText(lang, 'callCompanionReturnButton')}</button>
        <button type="button" className="btn btn--secondary" onClick={onEnterGuestMode}>{tableText(lang, 'callCompanionGuestButton')}</button>
      </section>
    </div>
  );
}
