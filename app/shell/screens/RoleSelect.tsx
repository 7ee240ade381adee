import { useState } from 'react';
import { ArrowLeft, Building2, ChevronRight, GraduationCap, Handshake, LogIn, Truck, UserRound, Wrench } from 'lucide-react';
import { useT } from '../../i18n';
import { publicPageUrl } from '../../api/config';
import { LogoTile } from '../LogoTile';
import type { UserRole } from '../roles';

type Step = 'role' | 'company_type' | 'login';
type Choice = { role: UserRole; companyType?: string };

interface Props {
  initialStep?: string;
  onEnterGuestMode: () => void;
  onRoleChosen?: (role: UserRole) => void;
}

/**
 * The role screen: who is using Zelvo. Signing in and registering complete the last step; until that
 * step is on board, it says so plainly and offers browsing as a guest.
 */
export default function RoleSelect({ initialStep = 'role', onEnterGuestMode }: Props) {
  const { t, lang } = useT();
  const [step, setStep] = useState<Step>(initialStep === 'company_type' ? 'company_type' : 'role');
  const [choice, setChoice] = useState<Choice | null>(null);

  const pick = (c: Choice) => {
    setChoice(c);
    setStep('login');
  };

  return (
    <div className="role-screen" data-screen="role" data-step={step}>
      <header className="role-screen__head">
        <LogoTile size={56} />
        <h1>{t('welcomeTitle', 'Zelvoへようこそ')}</h1>
        <p>{t('welcomeSubtitle', '日本で働くドライバーと企業をつなぎます')}</p>
      </header>

      {step === 'role' && (
        <div className="role-screen__cards">
          <button type="button" className="role-card" data-role="driver" onClick={() => pick({ role: 'driver' })}>
            <span className="role-card__icon role-card__icon--driver"><Truck size={28} aria-hidden="true" /></span>
            <span className="role-card__text">
              <strong>{t('roleDriverTitle', 'ドライバー')}</strong>
              <span>{t('roleDriverDesc', '仕事を探す・応募する・日本語を学ぶ')}</span>
            </span>
            <ChevronRight size={20} aria-hidden="true" />
          </button>
          <button type="button" className="role-card" data-role="company" onClick={() => setStep('company_type')}>
            <span className="role-card__icon role-card__icon--company"><Building2 size={28} aria-hidden="true" /></span>
            <span className="role-card__text">
              <strong>{t('roleCompanyTitle', '企業・団体')}</strong>
              <span>{t('roleCompanyDesc', '運送会社・登録支援機関・教習所・整備工場')}</span>
            </span>
            <ChevronRight size={20} aria-hidden="true" />
          </button>
        </div>
      )}

      {step === 'company_type' && (
        <div className="role-screen__cards">
          <BackRow onBack={() => setStep('role')} label={t('back', '戻る')} />
          {[
            { icon: Truck, key: 'roleLogisticsTitle', def: '運送会社', c: { role: 'company', companyType: 'logistics' } },
            { icon: Handshake, key: 'roleAgencyTitle', def: '登録支援機関・人材紹介', c: { role: 'agency' } },
            { icon: GraduationCap, key: 'roleSchoolTitle', def: '自動車教習所', c: { role: 'company', companyType: 'driving_school' } },
            { icon: Wrench, key: 'roleAutoServiceTitle', def: '整備工場・自動車サービス', c: { role: 'company', companyType: 'auto_service' } },
          ].map(({ icon: Icon, key, def, c }) => (
            <button key={key} type="button" className="role-card role-card--compact" onClick={() => pick(c as Choice)}>
              <span className="role-card__icon"><Icon size={24} aria-hidden="true" /></span>
              <span className="role-card__text"><strong>{t(key, def)}</strong></span>
              <ChevronRight size={20} aria-hidden="true" />
            </button>
          ))}
        </div>
      )}

      {step === 'login' && (
        <div className="role-screen__cards">
          <BackRow onBack={() => setStep(choice?.role === 'driver' ? 'role' : 'company_type')} label={t('back', '戻る')} />
          <div className="notice-card" role="status">
            <LogIn size={28} aria-hidden="true" />
            <h2>{t('signInSoonTitle', 'ログイン機能は準備中です')}</h2>
            <p>{t('signInSoonBody', 'アカウントの登録とログインはまもなく使えるようになります。それまではゲストとして求人や教習所をご覧いただけます。')}</p>
          </div>
        </div>
      )}

      <button type="button" className="btn btn--ghost role-screen__guest" data-action="guest" onClick={onEnterGuestMode}>
        <UserRound size={18} aria-hidden="true" /> {t('guestBtn', 'ゲストとして見る')}
      </button>

      <nav className="role-screen__links" aria-label={t('legalLinksLabel', '規約とサポート')}>
        <a href={publicPageUrl('/guide.html', lang)} target="_blank" rel="noopener noreferrer">{t('legalGuide', '使い方ガイド')}</a>
        <a href={publicPageUrl('/privacy.html', lang)} target="_blank" rel="noopener noreferrer">{t('legalPrivacy', 'プライバシーポリシー')}</a>
        <a href={publicPageUrl('/terms.html', lang)} target="_blank" rel="noopener noreferrer">{t('legalTerms', '利用規約')}</a>
        <a href={publicPageUrl('/support.html', lang)} target="_blank" rel="noopener noreferrer">{t('legalSupport', 'サポート')}</a>
      </nav>
    </div>
  );
}

function BackRow({ onBack, label }: { onBack: () => void; label: string }) {
  return (
    <button type="button" className="link-button back-row" onClick={onBack}>
      <ArrowLeft size={18} aria-hidden="true" /> {label}
    </button>
  );
}
