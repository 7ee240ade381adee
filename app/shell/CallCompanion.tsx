import { useEffect, useReducer } from 'react';
import { Moon, Sun, Video } from 'lucide-react';
import { pickText, useT } from '../i18n';
import { session } from '../shared/storage';
import { hasRecentMeetingSession, MEET_SESSION_KEY } from './splashRules';
import { LogoTile } from '../ui/LogoTile';

const TEXTS = {
  fallbackTitle: {
    ja: 'Zelvo Meet ライブセッション', en: 'Zelvo Meet Live Session', ru: 'Сеанс Zelvo Meet', vi: 'Phiên Zelvo Meet trực tiếp',
    zh: 'Zelvo Meet 实时会议', ne: 'Zelvo Meet प्रत्यक्ष सत्र', uz: 'Zelvo Meet jonli seansi',
  },
  minimized: {
    ja: '通話は最小化されていますが、続いています。', en: 'Your call is minimised and still running.', ru: 'Звонок свёрнут, но продолжается.',
    vi: 'Cuộc gọi đang được thu nhỏ và vẫn tiếp tục.', zh: '通话已最小化，仍在进行中。', ne: 'कल सानो बनाइएको छ र अझै चलिरहेको छ।',
    uz: "Qo'ng'iroq kichraytirilgan, lekin davom etmoqda.",
  },
  returnButton: {
    ja: '🎥 会議中 — 全画面に戻る', en: '🎥 Meeting in progress — Return to full screen', ru: '🎥 Идёт встреча — вернуться на весь экран',
    vi: '🎥 Đang họp — Quay lại toàn màn hình', zh: '🎥 会议进行中 — 返回全屏', ne: '🎥 बैठक चलिरहेको छ — पूरा स्क्रिनमा फर्कनुहोस्',
    uz: "🎥 Uchrashuv davom etmoqda — To'liq ekranga qaytish",
  },
  guestButton: {
    ja: '求人・教習所を見る（ゲストモード）', en: 'Browse Jobs & Driving Schools (Guest Mode)', ru: 'Смотреть вакансии и автошколы (гостевой режим)',
    vi: 'Xem việc làm và trường lái (chế độ khách)', zh: '浏览职位和驾校（访客模式）', ne: 'जागिर र ड्राइभिङ स्कूल हेर्नुहोस् (अतिथि मोड)',
    uz: "Vakansiyalar va avtomaktablarni ko'rish (mehmon rejimi)",
  },
};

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
  const title = peerName || jobTitle || pickText(lang, TEXTS.fallbackTitle);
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
        <p>{pickText(lang, TEXTS.minimized)}</p>
        <button type="button" className="btn btn--primary" onClick={returnToCall}>{pickText(lang, TEXTS.returnButton)}</button>
        <button type="button" className="btn btn--secondary" onClick={onEnterGuestMode}>{pickText(lang, TEXTS.guestButton)}</button>
      </section>
    </div>
  );
}
