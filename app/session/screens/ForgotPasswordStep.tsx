// Password recovery in three steps: send a code to the address, verify it, set the new password.
import { useEffect, useState, type FormEvent } from 'react';
import { ArrowLeft } from 'lucide-react';
import { passwordLengthProblem, prepareAccountRules } from '../accountRules';
import { resetPassword, sendEmailOtp, verifyEmailOtp } from '../otp';
import { Field, Message, PasswordField } from './Field';
import { clearOldSignInCounters } from './authFlow';
import { useAuthText, type AuthTextKey } from './useAuthText';
import { useCooldown } from './useCooldown';

type SubStep = 'email' | 'code' | 'new_password';

interface Props {
  initialEmail: string;
  onBack: () => void;
  onDone: (email: string) => void;
}

export function ForgotPasswordStep({ initialEmail, onBack, onDone }: Props) {
  const { say } = useAuthText();
  const cooldown = useCooldown();
  const [sub, setSub] = useState<SubStep>('email');
  const [email, setEmail] = useState(initialEmail);
  const [sessionId, setSessionId] = useState<string | undefined>();
  const [code, setCode] = useState('');
  const [resetToken, setResetToken] = useState<string | undefined>();
  const [password, setPassword] = useState('');
  const [busy, setBusy] = useState(false);
  const [note, setNote] = useState<{ kind: 'error' | 'info' | 'success'; key: AuthTextKey; count?: number } | null>(null);
  // The address and password checks run in the engine module: have it ready before they are needed.
  useEffect(() => prepareAccountRules(), []);

  const sendCode = async () => {
    if (busy || cooldown.secondsLeft > 0) return;
    setBusy(true);
    setNote(null);
    try {
      const result = await sendEmailOtp(email);
      cooldown.start(result.cooldownSec);
      if (result.ok) {
        setSessionId(result.sessionId);
        setNote({ kind: result.delayed ? 'info' : 'success', key: result.messageKey as AuthTextKey });
        setSub('code');
      } else {
        setNote({ kind: 'error', key: result.messageKey as AuthTextKey });
        if (result.messageKey === 'otpCooldown') setSub('code');
      }
    } finally {
      setBusy(false);
    }
  };

  const verifyCode = async () => {
    if (busy) return;
    setBusy(true);
    setNote(null);
    try {
      const result = await verifyEmailOtp(email, code, sessionId);
      if (result.ok) {
        setResetToken(result.resetToken ?? result.verificationToken);
        setSub('new_password');
      } else {
        if (result.cooldownSec) cooldown.start(result.cooldownSec);
        setNote({ kind: 'error', key: result.messageKey as AuthTextKey, count: result.attemptsLeft });
      }
    } finally {
      setBusy(false);
    }
  };

  const savePassword = async () => {
    if (busy) return;
    setBusy(true);
    setNote(null);
    try {
      const lengthProblem = await passwordLengthProblem(password).catch(() => 'unchecked' as const);
      if (lengthProblem === 'unchecked') return setNote({ kind: 'error', key: 'passwordResetFailed' });
      if (lengthProblem === 'passwordTooShort') return setNote({ kind: 'error', key: 'newPasswordTooShort' });
      if (lengthProblem === 'passwordTooLong') return setNote({ kind: 'error', key: 'newPasswordTooLong' });
      const result = await resetPassword(email, password, { resetToken, code });
      if (result.ok) {
        clearOldSignInCounters(email);
        onDone(email.trim().toLowerCase());
        return;
      }
      if (result.dropResetToken) setResetToken(undefined);
      setNote({ kind: 'error', key: (result.messageKey ?? 'passwordResetFailed') as AuthTextKey });
    } finally {
      setBusy(false);
    }
  };

  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (sub === 'email') void sendCode();
    else if (sub === 'code') void verifyCode();
    else void savePassword();
  };

  return (
    <form className="auth-card" data-step="forgot_password" data-substep={sub} onSubmit={submit} noValidate>
      <button type="button" className="link-button back-row" onClick={onBack}>
        <ArrowLeft size={18} aria-hidden="true" /> {say('backToLogin')}
      </button>
      <h2>{say('recoveryTitle')}</h2>
      {sub === 'email' ? (
        <>
          <p>{say('recoveryEmailDesc')}</p>
          <Field label={say('emailLabel')} type="email" name="email" autoComplete="username" inputMode="email" value={email} onChange={setEmail} />
          <button type="submit" className="btn btn--primary auth-submit" disabled={busy || cooldown.secondsLeft > 0}>
            {cooldown.secondsLeft > 0 ? say('otpResendIn', { seconds: cooldown.secondsLeft }) : say('otpSendBtn')}
          </button>
        </>
      ) : null}
      {sub === 'code' ? (
        <>
          <p>{say('recoveryCodeDesc', { name: email.trim().toLowerCase() })}</p>
          <Field label={say('otpCodeLabel')} name="otp" inputMode="numeric" autoComplete="one-time-code" maxLength={12} value={code} onChange={setCode} />
          <button type="submit" className="btn btn--primary auth-submit" disabled={busy}>
            {say('otpVerifyBtn')}
          </button>
          <button type="button" className="btn btn--secondary" onClick={sendCode} disabled={busy || cooldown.secondsLeft > 0}>
            {cooldown.secondsLeft > 0 ? say('otpResendIn', { seconds: cooldown.secondsLeft }) : say('otpResendBtn')}
          </button>
        </>
      ) : null}
      {sub === 'new_password' ? (
        <>
          <PasswordField
            label={say('newPasswordLabel')}
            name="new-password"
            value={password}
            onChange={setPassword}
            autoComplete="new-password"
            showLabel={say('showPassword')}
            hideLabel={say('hidePassword')}
          />
          <button type="submit" className="btn btn--primary auth-submit" disabled={busy}>
            {say('recoverySaveBtn')}
          </button>
        </>
      ) : null}
      {note ? <Message kind={note.kind}>{say(note.key, { count: note.count ?? 0 })}</Message> : null}
    </form>
  );
}
