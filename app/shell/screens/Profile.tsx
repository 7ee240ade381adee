import {
  ArrowLeft, Bell, ChevronRight, Globe, Info, LifeBuoy, LogIn, LogOut, Moon, Settings, Smartphone, UserRound, Volume2,
} from 'lucide-react';
import { useState } from 'react';
import { LANGUAGES, useT } from '../../i18n';
import { useShell } from '../ShellContext';
import { ComingSoonPanel } from '../ComingSoon';
import { SUB_PAGE_DESCRIPTIONS, SUB_PAGE_TITLES } from '../features';
import { resolveSubPage, SUB_PAGES } from '../subPages';
import { displayName } from '../../shared/guestProfile';
import { readSoundSettings, storeSoundSettings, type SoundSettings } from '../settings';
import { AccountDeletionSection } from '../../session/screens/AccountDeletion';
import { ProfileWorkPage, WORK_PAGES } from './ProfileWorkPages';
import SswPassportSection from '../../education/ssw/SswPassportSection';
import { prepDraftOwner } from '../../education/ssw/prepDraft';
import { isDevPreviewSession, isImpersonating } from '../../session';

const ROLE_LABEL = {
  driver: { key: 'roleDriver', def: 'ドライバー' },
  company: { key: 'roleCompany', def: '企業' },
  agency: { key: 'roleAgency', def: '紹介事業者' },
  guest: { key: 'roleGuest', def: 'ゲスト' },
} as const;

const HIDDEN_FROM_LIST = new Set(['main', 'company_ssw', 'assist_showcase', 'notifications', 'settings', 'support', 'about']);

function Switch({ checked, onChange, label, icon: Icon }: { checked: boolean; onChange: (v: boolean) => void; label: string; icon: typeof Moon }) {
  return (
    <label className="setting-row">
      <Icon size={20} aria-hidden="true" />
      <span className="setting-row__label">{label}</span>
      <input type="checkbox" role="switch" className="switch" checked={checked} onChange={(e) => onChange(e.target.checked)} />
    </label>
  );
}

/** My page: who you are, the pages your role can open, and the app's own settings. */
export default function Profile() {
  const { t, lang } = useT();
  const shell = useShell();
  const { userRole, profileActivePage, profileData } = shell;
  const [sound, setSound] = useState<SoundSettings>(readSoundSettings);
  const updateSound = (patch: Partial<SoundSettings>) => {
    const next = { ...sound, ...patch };
    setSound(next);
    storeSoundSettings(next);
  };

  if (profileActivePage !== 'main') {
    const title = SUB_PAGE_TITLES[profileActivePage] ?? SUB_PAGE_TITLES.main;
    return (
      <div className="tab-screen" data-screen="profile" data-subpage={profileActivePage}>
        <button type="button" className="link-button back-row" onClick={shell.closeProfileSubPage}>
          <ArrowLeft size={18} aria-hidden="true" /> {t('back', '戻る')}
        </button>
        {WORK_PAGES.has(profileActivePage) && userRole && userRole !== 'guest' ? (
          <>
            <h1 className="section-title">{t(title.key, title.def)}</h1>
            <ProfileWorkPage page={profileActivePage} role={userRole} profile={profileData as Record<string, unknown>} />
          </>
        ) : (
          <ComingSoonPanel feature="profile" title={t(title.key, title.def)} description={SUB_PAGE_DESCRIPTIONS[profileActivePage]} />
        )}
      </div>
    );
  }

  const role = userRole ?? 'guest';
  const name = displayName(profileData);
  const pages = SUB_PAGES.filter((id) => !HIDDEN_FROM_LIST.has(id) && role !== 'guest' && 'page' in resolveSubPage(id, role) && (resolveSubPage(id, role) as { page: string }).page === id);
  const currentLanguage = LANGUAGES.find((l) => l.code === lang)?.name ?? lang;

  return (
    <div className="tab-screen profile" data-screen="profile" data-subpage="main">
      <section className="profile__head">
        <span className="avatar" aria-hidden="true">{name ? name.slice(0, 1).toUpperCase() : <UserRound size={30} />}</span>
        <div>
          <h1>{name || t('guestName', 'ゲストさん')}</h1>
          {role !== 'guest' && <span className="chip">{t(ROLE_LABEL[role].key, ROLE_LABEL[role].def)}</span>}
        </div>
      </section>

      {role === 'guest' && (
        <div className="notice-card">
          <p>{t('guestProfileNote', 'アカウントを作ると、応募・履歴書・保存した求人が使えるようになります。')}</p>
          <button type="button" className="btn btn--primary" onClick={() => shell.onRequireAuth()}>
            <LogIn size={18} aria-hidden="true" /> {t('signInOrRegister', 'ログイン・新規登録')}
          </button>
        </div>
      )}

      {pages.length > 0 && (
        <ul className="menu-list">
          {pages.map((id) => {
            const title = SUB_PAGE_TITLES[id];
            return (
              <li key={id}>
                <button type="button" className="menu-row" data-open-subpage={id} onClick={() => shell.setProfileActivePage(id)}>
                  <span>{t(title.key, title.def)}</span>
                  <ChevronRight size={18} aria-hidden="true" />
                </button>
              </li>
            );
          })}
        </ul>
      )}

      {role === 'driver' && (
        <SswPassportSection owner={prepDraftOwner(String(profileData.userId ?? ''))} profile={profileData as Record<string, unknown>}
          readOnly={isImpersonating() || isDevPreviewSession()} senderName={name} />
      )}

      <h2 className="section-title"><Settings size={16} aria-hidden="true" /> {t('pageSettings', '設定')}</h2>
      <ul className="menu-list">
        <li>
          <button type="button" className="menu-row" data-action="language" onClick={shell.openLanguageScreen}>
            <Globe size={20} aria-hidden="true" />
            <span>{t('settingsLanguage', '言語')}</span>
            <span className="menu-row__value">{currentLanguage}</span>
            <ChevronRight size={18} aria-hidden="true" />
          </button>
        </li>
        <li><Switch icon={Moon} label={t('darkModeLabel', 'ダークモード')} checked={shell.darkMode} onChange={shell.setDarkMode} /></li>
        <li><Switch icon={Volume2} label={t('settingsSound', '効果音')} checked={sound.sound} onChange={(v) => updateSound({ sound: v })} /></li>
        <li><Switch icon={Smartphone} label={t('settingsVibration', 'バイブレーション')} checked={sound.vibration} onChange={(v) => updateSound({ vibration: v })} /></li>
        <li>
          <button type="button" className="menu-row" onClick={() => shell.setProfileActivePage('notifications')}>
            <Bell size={20} aria-hidden="true" /><span>{t('pageNotifications', '通知')}</span><ChevronRight size={18} aria-hidden="true" />
          </button>
        </li>
        {role !== 'guest' && (
          <li>
            <button type="button" className="menu-row" onClick={() => shell.setProfileActivePage('support')}>
              <LifeBuoy size={20} aria-hidden="true" /><span>{t('pageSupport', 'サポート')}</span><ChevronRight size={18} aria-hidden="true" />
            </button>
          </li>
        )}
        <li>
          <button type="button" className="menu-row" onClick={() => shell.setProfileActivePage('about')}>
            <Info size={20} aria-hidden="true" /><span>{t('pageAbout', 'Zelvoについて')}</span><ChevronRight size={18} aria-hidden="true" />
          </button>
        </li>
      </ul>

      {role !== 'guest' && <AccountDeletionSection />}
      {role !== 'guest' && (
        <button type="button" className="btn btn--danger profile__logout" data-action="logout" onClick={() => shell.logout()}>
          <LogOut size={18} aria-hidden="true" /> {t('logoutBtn', 'ログアウト')}
        </button>
      )}
    </div>
  );
}
