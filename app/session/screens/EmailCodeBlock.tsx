// The e-mail field of registration with its one-time code: checks the address, sends the code with a
// resend cool-down, verifies the six digits and then locks the address until the user changes it.
import { useState } from 'react';
import { checkEmailExists } from '../account';
import { isPlausibleEmail } from '../accountRules';
import { sendEmailOtp, verifyEmailOtp } from '../otp';
import { Field, Message } from './Field';
import { isCarrierAddress, suggestEmailFix } from './emailHints';
import { useAuthText, type AuthTextKey } from './useAuthText';
import { useCooldown } from './useCooldown';

interface Props {
  email: string;
  onEmailChange: (email: string) => void;
  verified: boolean;
  onVerified: (verificationToken: string | undefined) => void;
  onReset: () => void;
  onEmailExists: () => void;
  onCodeSent: () => void;
  resumed?: boolean;
}

type Note = { kind: 'error' | 'info' | 'success'; text: string; switchToLogin?: boolean };

export function EmailCodeBlock({ email, onEmailChange, verified, onVerified, onReset, onEmailExists, onCodeSent, resumed }: Props) {
  const { say, lang } = useAuthText();
  const cooldown = useCooldown();
  const [sessionId, setSessionId] = useState<string | undefined>();
  const [codeSent, setCodeSent] = useState(Boolean(resumed));
  const [code, setCode] = useState('');
  const [busy, setBusy] = useState(false);
  const [note, setNote] = useState<Note | null>(null);

  const text = (key: string, serverMessage?: string, params?: Record<string, string | number>) =>
    // The server's own Uzbek text is shown when nothing more specific fits.
    lang === 'uz' && serverMessage && (key === 'otpSendFailed' || key === 'registerErrorMsg') ? serverMessage : say(key as AuthTextKey, params);

  const send = async () => {
    if (busy || cooldown.secondsLeft > 0) return;
    setNote(null);
    const address = email.trim().toLowerCase();
    setBusy(true);
    try {
      if (!(await isPlausibleEmail(address))) {
        setNote({ kind: 'error', text: say('validEmailRequired') });
        return;
      }
      if ((await checkEmailExists(address)) === true) {
        setNote({ kind: 'error', text: say('emailExistsMsg'), switchToLogin: true });
        return;
      }
      const result = await sendEmailOtp(address);
      cooldown.start(result.cooldownSec);
      if (result.ok) {
        setSessionId(result.sessionId);
        setCodeSent(true);
        setNote({ kind: result.delayed ? 'info' : 'success', text: say(result.messageKey as AuthTextKey) });
        onCodeSent();
      } else {
        if (result.messageKey === 'otpCooldown') setCodeSent(true);
        setNote({ kind: 'error', text: text(result.messageKey, result.serverMessage) });
      }
    } catch {
      // Only the engine module (which checks the address) can fail here: the app could not reach its files.
      setNote({ kind: 'error', text: say('otpNetworkError') });
    } finally {
      setBusy(false);
    }
  };

  const verify = async () => {
    if (busy) return;
    setBusy(true);
    setNote(null);
    try {
      const result = await verifyEmailOtp(email, code, sessionId);
      if (result.ok) {
        setNote({ kind: 'success', text: say('emailVerifiedSuccess') });
        onVerified(result.verificationToken);
      } else {
        if (result.cooldownSec) cooldown.start(result.cooldownSec);
        setNote({ kind: 'error', text: say(result.messageKey as AuthTextKey, { count: result.attemptsLeft ?? 0 }) });
      }
    } finally {
      setBusy(false);
    }
  };

  const suggestion = !verified ? suggestEmailFix(email) : null;

  return (
    <div className="auth-otp">
      <Field
        label={say('emailLabel')}
        type="email"
        name="email"
        autoComplete="email"
        inputMode="email"
        value={email}
        readOnly={verified}
        onChange={(value) => {
          onEmailChange(value);
          setNote(null);
        }}
        hint={
          <>
            {suggestion ? (
              <button type="button" className="link-button" onClick={() => onEmailChange(suggestion)}>
                {say('emailTypoSuggestion', { name: suggestion })}
              </button>
            ) : null}
            {isCarrierAddress(email) ? <span className="auth-warning">{say('emailCarrierWarning')}</span> : null}
          </>
        }
      />
      {verified ? (
        <div className="auth-otp__row">
          <Message kind="success">{say('emailVerifiedSuccess')}</Message>
          <button type="button" className="link-button" onClick={onReset}>
            {say('emailChange')}
          </button>
        </div>
      ) : (
        <>
          <button type="button" className="btn btn--secondary" onClick={send} disabled={busy || cooldown.secondsLeft > 0}>
            {cooldown.secondsLeft > 0 ? say('otpResendIn', { seconds: cooldown.secondsLeft }) : codeSent ? say('otpResendBtn') : say('otpSendBtn')}
          </button>
          {codeSent ? (
            <div className="auth-otp__row">
              <Field
                label={say('otpCodeLabel')}
                name="otp"
                inputMode="numeric"
                autoComplete="one-time-code"
                maxLength={12}
                value={code}
                onChange={setCode}
              />
              <button type="button" className="btn btn--primary" onClick={verify} disabled={busy}>
                {say('otpVerifyBtn')}
              </button>
            </div>
          ) : null}
        </>
      )}
      {note && !(verified && note.kind === 'success') ? (
        <Message kind={note.kind}>
          {note.text}
          {note.switchToLogin ? (
            <button type="button" className="link-button" onClick={onEmailExists}>
              {say('switchToLogin')}
            </button>
          ) : null}
        </Message>
      ) : null}
    </div>
  );
}
