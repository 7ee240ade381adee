// The role screen: saved accounts for one-tap sign-in, the choice of role and company type, then sign-in,
// registration or password recovery. Whatever succeeds hands the role and profile to the shell.
import { useEffect, useMemo, useState } from 'react';
import { Building2, ChevronRight, GraduationCap, Handshake, Truck, Wrench, ArrowLeft } from 'lucide-react';
import { publicPageUrl } from '../../api/config';
import { useAuth } from '../AuthProvider';
import type { AuthError } from '../authError';
import { clearPendingSignup, loadPendingSignup } from '../pendingSignup';
import type { SavedAccount } from '../types';
import { normalizeRole } from '../types';
import { ForgotPasswordStep } from './ForgotPasswordStep';
import { LoginStep } from './LoginStep';
import { RegisterStep } from './RegisterStep';
import { SavedAccounts } from './SavedAccounts';
import { SessionExpiredBanner } from './SessionExpiredBanner';
import { AUTH_STEPS, authenticatedResult, clearOldSignInCounters, type AuthStep, type AuthenticatedResult, type RoleChoice } from './authFlow';
import type { RegistrationForm } from './registrationRules';
import { clearSignupDraft, loadSignupDraft } from './signupDraft';
import { Message } from './Field';
import { useAuthText } from './useAuthText';
import './auth.css';

export interface RoleSelectProps {
  /** The step to open with ("role" unless the shell asks for another). */
  initialStep?: string;
  onEnterGuestMode: () => void;
  /** Called after a successful sign-in, registration or account switch. */
  onAuthenticated?: (result: AuthenticatedResult) => void;
}

interface Resume {
  choice: RoleChoice;
  form: Partial<RegistrationForm>;
}

/**
 * A registration is interrupted only once its e-mail code went out (the pending signup records each send):
 * merely opening the form earlier must not bring the role screen back to it. The form as it was left in this
 * tab is preferred when it belongs to the same address; otherwise the pending signup's own fields serve.
 */
function findResume(): Resume | null {
  const pending = loadPendingSignup();
  if (!pending) return null;
  const draft = loadSignupDraft();
  if (draft && String(draft.form.email ?? '').trim().toLowerCase() === pending.email) return { choice: draft.choice, form: draft.form };
  const { role, companyType } = normalizeRole(pending.selectedRole, pending.companyType);
  const choice: RoleChoice = { role: role === 'guest' ? 'driver' : role, companyType };
  const text = (v: unknown) => (typeof v === 'string' ? v : '');
  return {
    choice,
    form: {
      email: pending.email,
      fullName: choice.role === 'driver' ? text(pending.fullName) : '',
      companyName: choice.role === 'driver' ? '' : text(pending.companyName) || text(pending.fullName),
      birthDate: text(pending.birthDate),
      residenceCountry: text(pending.residenceCountry) || 'JP',
      nationalityCode: text(pending.nationalityCode),
      driverZipCode: text(pending.driverZipCode),
      address: text(pending.address),
      corporateNumber: text(pending.corporateNumber),
      phone: text(pending.phone),
    },
  };
}

/** What was typed into the form of this role earlier in this tab, without any code sent: filled in again quietly. */
function earlierForm(choice: RoleChoice, email: string): Partial<RegistrationForm> {
  const draft = loadSignupDraft();
  if (!draft || draft.choice.role !== choice.role || (draft.choice.companyType ?? '') !== (choice.companyType ?? '')) return { email };
  return { ...draft.form, email: email || draft.form.email };
}

export default function RoleSelect({ initialStep = 'role', onEnterGuestMode, onAuthenticated }: RoleSelectProps) {
  const { say, lang } = useAuthText();
  const { savedAccounts, switchAccount, forgetSavedAccount } = useAuth();
  const [resume, setResume] = useState<Resume | null>(() => findResume());
  const [step, setStep] = useState<AuthStep>(() => {
    if (resume) return 'register';
    return (AUTH_STEPS as readonly string[]).includes(initialStep) ? (initialStep as AuthStep) : 'role';
  });
  const [choice, setChoice] = useState<RoleChoice>(() => resume?.choice ?? { role: 'driver' });
  const [email, setEmail] = useState(() => resume?.form.email ?? '');
  const [notice, setNotice] = useState<string | null>(null);
  const [switching, setSwitching] = useState<string | null>(null);

  useEffect(() => clearOldSignInCounters(), []);

  const done = (result: AuthenticatedResult) => onAuthenticated?.(result);

  const pick = (next: RoleChoice) => {
    setChoice(next);
    setNotice(null);
    setStep('login');
  };

  const pickSavedAccount = async (account: SavedAccount) => {
    const key = account.userId || account.email;
    setSwitching(key);
    try {
      const user = await switchAccount(key);
      done(authenticatedResult(user));
    } catch (err) {
      const error = err as AuthError;
      if (error.code === 'BIOMETRIC_CANCELLED' && error.reason === 'cancelled') return;
      const { role, companyType } = normalizeRole(account.role, account.companyType);
      setChoice({ role: role === 'guest' ? 'driver' : role, companyType });
      setEmail(account.email);
      setNotice(null);
      setStep('login');
    } finally {
      setSwitching(null);
    }
  };

  const startOver = () => {
    clearSignupDraft();
    clearPendingSignup();
    setResume(null);
    setStep('role');
  };

  const legalLinks = useMemo(
    () => [
      ['/guide', say('legalGuide')],
      ['/privacy.html', say('legalPrivacy')],
      ['/terms.html', say('legalTerms')],
      ['/support.html', say('legalSupport')],
    ],
    [say],
  );

  return (
    <div className="role-screen" data-screen="role" data-step={step}>
      <header className="role-screen__head">
        <h1>{say('welcomeTitle')}</h1>
        <p>{say('welcomeSubtitle')}</p>
      </header>

      {step === 'role' ? (
        <>
          <SessionExpiredBanner />
          <SavedAccounts
            accounts={savedAccounts}
            busyKey={switching}
            onPick={(account) => void pickSavedAccount(account)}
            onRemove={(account) => forgetSavedAccount(account.userId || account.email)}
          />
          <div className="role-screen__cards">
            <button type="button" className="role-card" data-role="driver" onClick={() => pick({ role: 'driver' })}>
              <span className="role-card__icon role-card__icon--driver">
                <Truck size={28} aria-hidden="true" />
              </span>
              <span className="role-card__text">
                <strong>{say('roleDriverTitle')}</strong>
                <span>{say('roleDriverDesc')}</span>
              </span>
              <ChevronRight size={20} aria-hidden="true" />
            </button>
            <button type="button" className="role-card" data-role="company" onClick={() => setStep('company_type')}>
              <span className="role-card__icon role-card__icon--company">
                <Building2 size={28} aria-hidden="true" />
              </span>
              <span className="role-card__text">
                <strong>{say('roleCompanyTitle')}</strong>
                <span>{say('roleCompanyDesc')}</span>
              </span>
              <ChevronRight size={20} aria-hidden="true" />
            </button>
          </div>
          <button type="button" className="btn btn--ghost role-screen__guest" onClick={onEnterGuestMode}>
            {say('guestBtn')}
          </button>
          <nav className="role-screen__links">
            {legalLinks.map(([path, label]) => (
              <a key={path} href={publicPageUrl(path, lang)} target="_blank" rel="noopener noreferrer">
                {label}
              </a>
            ))}
          </nav>
        </>
      ) : null}

      {step === 'company_type' ? (
        <div className="role-screen__cards">
          <button type="button" className="link-button back-row" onClick={() => setStep('role')}>
            <ArrowLeft size={18} aria-hidden="true" /> {say('back')}
          </button>
          <h2 className="auth-subtitle">{say('companyTypeTitle')}</h2>
          {(
            [
              [Truck, 'roleLogisticsTitle', 'roleLogisticsDesc', { role: 'company', companyType: 'logistics' }, 'logistics'],
              [Handshake, 'roleAgencyTitle', 'roleAgencyDesc', { role: 'agency' }, 'agency'],
              [GraduationCap, 'roleSchoolTitle', 'roleSchoolDesc', { role: 'company', companyType: 'driving_school' }, 'driving_school'],
              [Wrench, 'roleAutoServiceTitle', 'roleAutoServiceDesc', { role: 'company', companyType: 'auto_service' }, 'auto_service'],
            ] as const
          ).map(([Icon, title, desc, next, id]) => (
            <button key={id} type="button" className="role-card role-card--compact" data-company-type={id} onClick={() => pick(next as RoleChoice)}>
              <span className="role-card__icon">
                <Icon size={24} aria-hidden="true" />
              </span>
              <span className="role-card__text">
                <strong>{say(title)}</strong>
                <span>{say(desc)}</span>
              </span>
              <ChevronRight size={20} aria-hidden="true" />
            </button>
          ))}
        </div>
      ) : null}

      {step === 'login' ? (
        <>
          {notice ? <Message kind="success">{notice}</Message> : null}
          <LoginStep
            key={`${choice.role}:${choice.companyType ?? ''}:${email}`}
            choice={choice}
            initialEmail={email}
            onBack={() => setStep(choice.role === 'driver' ? 'role' : 'company_type')}
            onRegister={(typed) => {
              setEmail(typed);
              setNotice(null);
              setStep('register');
            }}
            onForgotPassword={(typed) => {
              setEmail(typed);
              setNotice(null);
              setStep('forgot_password');
            }}
            onAuthenticated={done}
          />
        </>
      ) : null}

      {step === 'register' ? (
        <RegisterStep
          choice={choice}
          resumed={Boolean(resume)}
          initialForm={resume?.form ?? earlierForm(choice, email)}
          onBack={() => setStep('login')}
          onStartOver={startOver}
          onLogin={(typed) => {
            setEmail(typed);
            setStep('login');
          }}
          onAuthenticated={done}
        />
      ) : null}

      {step === 'forgot_password' ? (
        <ForgotPasswordStep
          initialEmail={email}
          onBack={() => setStep('login')}
          onDone={(address) => {
            setEmail(address);
            setNotice(say('recoveryDone'));
            setStep('login');
          }}
        />
      ) : null}
    </div>
  );
}
