import { useState, type FormEvent } from 'react';
import { ArrowLeft } from 'lucide-react';
import { reportApiIncident } from '../../api/incidents';
import { ENDPOINTS, SUPPORT_EMAIL } from '../../api/config';
import { useAuth } from '../AuthProvider';
import type { AuthError } from '../authError';
import { Field, Message, PasswordField } from './Field';
import { authenticatedResult, clearOldSignInCounters, roleLabelKey, roleMismatchKey, type AuthenticatedResult, type RoleChoice } from './authFlow';
import { useAuthText, type AuthTextKey } from './useAuthText';

interface Props {
  choice: RoleChoice;
  initialEmail: string;
  onBack: () => void;
  onRegister: (email: string) => void;
  onForgotPassword: (email: string) => void;
  onAuthenticated: (result: AuthenticatedResult) => void;
}

type Failure =
  | { kind: 'text'; key: AuthTextKey }
  | { kind: 'suspended'; until?: string; reason?: string };

function formatDate(value: string, locale: string): string {
  const date = new Date(value);
  return Number.isFinite(date.getTime()) ? date.toLocaleDateString(locale, { timeZone: 'Asia/Tokyo', year: 'numeric', month: 'long', day: 'numeric' }) : value;
}

export function LoginStep({ choice, initialEmail, onBack, onRegister, onForgotPassword, onAuthenticated }: Props) {
  const { say, lang } = useAuthText();
  const { login } = useAuth();
  const [email, setEmail] = useState(initialEmail);
  const [password, setPassword] = useState('');
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<Failure | null>(null);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    setFailure(null);
    setBusy(true);
    try {
      const user = await login(email.trim(), password, choice.role, choice.companyType ?? null);
      clearOldSignInCounters(email);
      onAuthenticated(authenticatedResult(user));
    } catch (err) {
      const error = err as AuthError;
      const url = ENDPOINTS.LOGIN;
      if (error.code === 'ROLE_MISMATCH') {
        reportApiIncident({ url, status: 403, code: 'ROLE_MISMATCH', isUserAction: true });
        setFailure({ kind: 'text', key: roleMismatchKey(error.actualRole, error.actualCompanyType) });
      } else if (error.code === 'SUSPENDED') {
        setFailure({ kind: 'suspended', until: error.until, reason: error.reason });
      } else if (error.status === 429) {
        reportApiIncident({ url, status: 429, isUserAction: true });
        setFailure({ kind: 'text', key: 'loginTooManyAttempts' });
      } else if (error.name === 'TimeoutError') {
        reportApiIncident({ url, status: 0, message: error.message, isUserAction: true });
        setFailure({ kind: 'text', key: 'loginTimeout' });
      } else if (error.status === 401 || error.code === 'INVALID_CREDENTIALS' || error.code === 'AUTH_FAILED') {
        setFailure({ kind: 'text', key: 'invalidLoginCredentials' });
      } else {
        reportApiIncident({ url, status: error.status ?? 0, message: error.message, isUserAction: true });
        setFailure({ kind: 'text', key: 'loginNetworkError' });
      }
    } finally {
      setBusy(false);
    }
  };

  return (
    <form className="auth-card" data-step="login" onSubmit={submit} noValidate>
      <button type="button" className="link-button back-row" onClick={onBack}>
        <ArrowLeft size={18} aria-hidden="true" /> {say('back')}
      </button>
      <h2>{say('loginTitle')}</h2>
      <span className="chip">{say(roleLabelKey(choice.role, choice.companyType))}</span>
      <Field label={say('emailLabel')} type="email" name="email" autoComplete="username" inputMode="email" value={email} onChange={setEmail} />
      <PasswordField
        label={say('passwordLabel')}
        name="password"
        value={password}
        onChange={setPassword}
        autoComplete="current-password"
        showLabel={say('showPassword')}
        hideLabel={say('hidePassword')}
      />
      {failure?.kind === 'text' ? <Message kind="error">{say(failure.key)}</Message> : null}
      {failure?.kind === 'suspended' ? (
        <div className="auth-suspended" role="alert">
          <strong>{failure.until ? say('loginSuspendedUntil', { date: formatDate(failure.until, lang) }) : say('loginSuspendedPermanent')}</strong>
          {failure.reason ? (
            <p>
              {say('moderationReasonLabel')}: {failure.reason}
            </p>
          ) : null}
          <p>
            {say('suspensionHelp')} <a href={`mailto:${SUPPORT_EMAIL}`}>{SUPPORT_EMAIL}</a>
          </p>
        </div>
      ) : null}
      <button type="submit" className="btn btn--primary auth-submit" disabled={busy || !email.trim() || !password}>
        {busy ? say('loginLoading') : say('loginBtn')}
      </button>
      <div className="auth-links">
        <button type="button" className="link-button" onClick={() => onForgotPassword(email)}>
          {say('forgotPassword')}
        </button>
        <button type="button" className="link-button" onClick={() => onRegister(email)}>
          {say('noAccountRegister')}
        </button>
      </div>
    </form>
  );
}
