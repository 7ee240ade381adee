import { useEffect, useState, type FormEvent } from 'react';
import { ArrowLeft } from 'lucide-react';
import { API_BASE, ENDPOINTS } from '../../api/config';
import { recordIncident } from '../../api/incidentSink';
import { reportApiIncident } from '../../api/incidents';
import { apiRequest } from '../../api/request';
import { localeFor } from '../../i18n';
import { useAuth } from '../AuthProvider';
import { prepareAccountRules } from '../accountRules';
import type { AuthError } from '../authError';
import { savePendingSignup } from '../pendingSignup';
import { EmailCodeBlock } from './EmailCodeBlock';
import { Field, Message, PasswordField } from './Field';
import { authenticatedResult, clearOldSignInCounters, roleLabelKey, type AuthenticatedResult, type RoleChoice } from './authFlow';
import { passwordStrength } from './passwordStrength';
import { AGENCY_LANGUAGE_CODES, NATIONALITY_CODES, buildRegistrationPayload, countryName } from './registrationPayload';
import { emptyRegistrationForm, firstRegistrationProblem, type RegistrationForm } from './registrationRules';
import { clearSignupDraft, saveSignupDraft } from './signupDraft';
import { textInAllLanguages, useAuthText, type AuthTextKey } from './useAuthText';

interface Props {
  choice: RoleChoice;
  initialForm?: Partial<RegistrationForm>;
  resumed: boolean;
  onBack: () => void;
  onStartOver: () => void;
  onLogin: (email: string) => void;
  onAuthenticated: (result: AuthenticatedResult) => void;
}

type Note = { kind: 'error' | 'info'; text: string; switchToLogin?: boolean };

function languageName(code: string, locale: string): string {
  try {
    return new Intl.DisplayNames([locale], { type: 'language' }).of(code) ?? code;
  } catch {
    return code;
  }
}

export function RegisterStep({ choice, initialForm, resumed, onBack, onStartOver, onLogin, onAuthenticated }: Props) {
  const { say, lang } = useAuthText();
  const { register } = useAuth();
  const locale = localeFor(lang);
  const [form, setForm] = useState<RegistrationForm>(() => ({ ...emptyRegistrationForm(), ...initialForm, password: '' }));
  const [verified, setVerified] = useState(false);
  const [verificationToken, setVerificationToken] = useState<string | undefined>();
  const [permitFile, setPermitFile] = useState<File | null>(null);
  const [busy, setBusy] = useState(false);
  const [note, setNote] = useState<Note | null>(resumed ? { kind: 'info', text: say('registrationResumed') } : null);

  useEffect(() => saveSignupDraft(choice, form), [choice, form]);
  // The form's checks run in the engine module: have it ready before the user presses the button.
  useEffect(() => prepareAccountRules(), []);

  const set = <K extends keyof RegistrationForm>(field: K, value: RegistrationForm[K]) => setForm((f) => ({ ...f, [field]: value }));
  const toggle = (field: 'agencySubTypes' | 'supportedLanguages', value: string) =>
    setForm((f) => ({ ...f, [field]: f[field].includes(value) ? f[field].filter((v) => v !== value) : [...f[field], value] }));

  const rememberPendingSignup = () =>
    savePendingSignup({
      email: form.email,
      selectedRole: choice.role,
      companyType: choice.companyType ?? 'logistics',
      fullName: choice.role === 'driver' ? form.fullName : form.companyName,
      birthDate: form.birthDate,
      residenceCountry: form.residenceCountry,
      nationalityCode: form.nationalityCode,
      driverZipCode: form.driverZipCode,
      address: form.address,
      corporateNumber: form.corporateNumber,
      phone: form.phone,
      companyName: form.companyName,
    });

  /** The upload's HTTP status, 0 when it never got an answer. */
  const uploadPermit = async (file: File): Promise<number> => {
    try {
      const response = await apiRequest(`${API_BASE}/api/agency/kyc-upload`, {
        method: 'POST',
        body: file,
        headers: { 'Content-Type': file.type || 'application/octet-stream' },
        isUserAction: true,
      });
      return response.status;
    } catch {
      return 0;
    }
  };

  const failureNote = (error: AuthError): Note => {
    const code = error.code ?? '';
    const status = error.status ?? 0;
    const keyed = (key: AuthTextKey): Note => ({ kind: 'error', text: say(key) });
    if (status === 409 || code === 'EMAIL_EXISTS') {
      reportApiIncident({ url: ENDPOINTS.REGISTER, status: 409, code, isUserAction: true });
      return { kind: 'error', text: say('emailExistsMsg'), switchToLogin: true };
    }
    if (code === 'EMAIL_VERIFICATION_INVALID' || code === 'EMAIL_NOT_VERIFIED') {
      setVerified(false);
      setVerificationToken(undefined);
      return keyed('emailVerificationExpired');
    }
    if (code === 'INVALID_BIRTH_DATE') return keyed('invalidBirthDateServer');
    if (code === 'CONSENT_REQUIRED') return keyed('consentRequiredServer');
    if (code === 'PAYLOAD_TOO_LARGE' || status === 413) return keyed('payloadTooLarge');
    if (code === 'RATE_LIMITED' || status === 429) return keyed('rateLimited');
    if (code === 'MAINTENANCE_MODE' || status === 503) return keyed('maintenanceMode');
    if (code === 'CORPORATE_NUMBER_INVALID') return keyed('corporateNumberInvalid');
    if (error.name === 'TimeoutError' || error.name === 'TypeError' || status === 0) return keyed('registerNetworkError');
    if (lang === 'uz' && error.message && (error.data?.message || error.data?.error)) return { kind: 'error', text: error.message };
    return keyed('registerErrorMsg');
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    setBusy(true);
    try {
      const problem = await firstRegistrationProblem(form, choice.role, verified);
      if (problem) {
        setNote({ kind: 'error', text: say(problem) });
        return;
      }
      setNote(null);
      const payload = buildRegistrationPayload(form, {
        role: choice.role,
        companyType: choice.companyType,
        verificationToken,
        roleName: say(roleLabelKey(choice.role, choice.companyType)),
        locale,
      });
      const user = await register(payload);
      clearOldSignInCounters(form.email);
      if (choice.role === 'agency' && permitFile) {
        const status = await uploadPermit(permitFile);
        if (status < 200 || status >= 300) {
          recordIncident({
            code: 'AGENCY_KYC_UPLOAD_FAILED',
            subsystem: 'api',
            severity: 'warning',
            showBanner: false,
            detail: `${API_BASE}/api/agency/kyc-upload (${status || 'Network'})`,
            message: textInAllLanguages('kycUploadFailed'),
            at: Date.now(),
          });
          window.alert(say('kycUploadFailed'));
        }
      }
      clearSignupDraft();
      onAuthenticated(authenticatedResult(user));
    } catch (err) {
      setNote(failureNote(err as AuthError));
    } finally {
      setBusy(false);
    }
  };

  const strength = passwordStrength(form.password);
  const isDriver = choice.role === 'driver';
  const isAgency = choice.role === 'agency';

  return (
    <form className="auth-card" data-step="register" onSubmit={submit} noValidate>
      <button type="button" className="link-button back-row" onClick={onBack}>
        <ArrowLeft size={18} aria-hidden="true" /> {say('back')}
      </button>
      <h2>{say('registerTitle')}</h2>
      <span className="chip">{say(roleLabelKey(choice.role, choice.companyType))}</span>
      {resumed ? (
        <button type="button" className="link-button" onClick={onStartOver}>
          {say('startOver')}
        </button>
      ) : null}

      {isDriver ? (
        <>
          <Field label={say('fullNameLabel')} name="fullName" autoComplete="name" value={form.fullName} onChange={(v) => set('fullName', v)} />
          <Field label={say('birthDateLabel')} name="birthDate" type="date" value={form.birthDate} onChange={(v) => set('birthDate', v)} />
          <Field label={say('phoneLabel')} name="phone" type="tel" autoComplete="tel" value={form.phone} onChange={(v) => set('phone', v)} />
          <fieldset className="auth-choices">
            <legend>{say('residenceCountryLabel')}</legend>
            {[
              ['JP', 'residenceJapan'],
              ['OTHER', 'residenceOverseas'],
            ].map(([value, key]) => (
              <label key={value}>
                <input type="radio" name="residence" checked={form.residenceCountry === value} onChange={() => set('residenceCountry', value)} />
                {say(key as AuthTextKey)}
              </label>
            ))}
          </fieldset>
          <div className="auth-field">
            <label htmlFor="reg-nationality">{say('nationalityLabel')}</label>
            <select id="reg-nationality" value={form.nationalityCode} onChange={(e) => set('nationalityCode', e.target.value)}>
              <option value="">{say('selectPlaceholder')}</option>
              {NATIONALITY_CODES.map((code) => (
                <option key={code} value={code}>
                  {countryName(code, locale)}
                </option>
              ))}
            </select>
          </div>
          {form.residenceCountry === 'JP' ? (
            <>
              <Field label={say('postalCodeLabel')} name="postalCode" inputMode="numeric" autoComplete="postal-code" value={form.driverZipCode} onChange={(v) => set('driverZipCode', v)} />
              <Field label={say('addressLabel')} name="address" autoComplete="street-address" value={form.address} onChange={(v) => set('address', v)} />
            </>
          ) : null}
        </>
      ) : (
        <>
          <Field
            label={say(isAgency ? 'agencyNameLabel' : 'companyNameLabel')}
            name="companyName"
            autoComplete="organization"
            value={form.companyName}
            onChange={(v) => set('companyName', v)}
          />
          <Field label={say('contactPersonLabel')} name="contactPerson" autoComplete="name" value={form.contactPerson} onChange={(v) => set('contactPerson', v)} />
          <Field label={say('phoneLabel')} name="phone" type="tel" autoComplete="tel" value={form.phone} onChange={(v) => set('phone', v)} />
          <Field label={say('postalCodeLabel')} name="companyPostalCode" inputMode="numeric" autoComplete="postal-code" value={form.driverZipCode} onChange={(v) => set('driverZipCode', v)} />
          <Field label={say('addressLabel')} name="address" autoComplete="street-address" value={form.address} onChange={(v) => set('address', v)} />
          <Field
            label={say('corporateNumberLabel')}
            name="corporateNumber"
            inputMode="numeric"
            value={form.corporateNumber}
            onChange={(v) => set('corporateNumber', v)}
            hint={isAgency ? undefined : say('corporateNumberHint')}
          />
        </>
      )}

      {isAgency ? (
        <>
          <fieldset className="auth-choices">
            <legend>{say('agencyLicenseLabel')}</legend>
            <label>
              <input type="checkbox" checked={form.agencySubTypes.includes('placement')} onChange={() => toggle('agencySubTypes', 'placement')} />
              {say('agencyPlacement')}
            </label>
            <label>
              <input type="checkbox" checked={form.agencySubTypes.includes('rso')} onChange={() => toggle('agencySubTypes', 'rso')} />
              {say('agencyRso')}
            </label>
          </fieldset>
          {form.agencySubTypes.includes('placement') ? (
            <>
              <Field label={say('permitNumberLabel')} name="permitNumber" value={form.mhlwPermitNumber} onChange={(v) => set('mhlwPermitNumber', v)} />
              <Field label={say('permitExpiryLabel')} name="permitExpiry" type="date" value={form.mhlwPermitValidUntil} onChange={(v) => set('mhlwPermitValidUntil', v)} />
              <div className="auth-field">
                <label htmlFor="reg-permit-file">{say('permitDocumentLabel')}</label>
                <input id="reg-permit-file" type="file" accept="image/*,application/pdf" onChange={(e) => setPermitFile(e.target.files?.[0] ?? null)} />
              </div>
            </>
          ) : null}
          {form.agencySubTypes.includes('rso') ? (
            <>
              <Field label={say('rsoNumberLabel')} name="rsoNumber" value={form.isaRsoNumber} onChange={(v) => set('isaRsoNumber', v)} />
              <fieldset className="auth-choices auth-choices--inline">
                <legend>{say('supportedLanguagesLabel')}</legend>
                {AGENCY_LANGUAGE_CODES.map((code) => (
                  <label key={code}>
                    <input type="checkbox" checked={form.supportedLanguages.includes(code)} onChange={() => toggle('supportedLanguages', code)} />
                    {languageName(code, locale)}
                  </label>
                ))}
              </fieldset>
            </>
          ) : null}
        </>
      ) : null}

      <EmailCodeBlock
        email={form.email}
        onEmailChange={(v) => set('email', v)}
        verified={verified}
        resumed={resumed}
        onVerified={(token) => {
          setVerified(true);
          setVerificationToken(token);
        }}
        onReset={() => {
          setVerified(false);
          setVerificationToken(undefined);
        }}
        onEmailExists={() => onLogin(form.email)}
        onCodeSent={rememberPendingSignup}
      />

      <PasswordField
        label={say('passwordLabel')}
        name="new-password"
        value={form.password}
        onChange={(v) => set('password', v)}
        autoComplete="new-password"
        showLabel={say('showPassword')}
        hideLabel={say('hidePassword')}
      >
        <div className={`auth-strength auth-strength--${strength}`} aria-live="polite">
          <span className="auth-strength__bar" />
          {form.password
            ? say(strength === 'strong' ? 'passwordStrengthStrong' : strength === 'fair' ? 'passwordStrengthFair' : 'passwordStrengthWeak')
            : say('passwordHint')}
        </div>
      </PasswordField>

      <fieldset className="auth-choices">
        {(
          [
            ['consentTerms', 'consentTermsPrivacy'],
            ['consentLabor', 'consentLabor'],
            ['consentVisa', 'consentVisa'],
            ['consentMarketing', 'consentMarketing'],
          ] as const
        ).map(([field, key]) => (
          <label key={field}>
            <input type="checkbox" name={field} checked={form[field]} onChange={(e) => set(field, e.target.checked)} />
            {say(key)}
          </label>
        ))}
      </fieldset>

      {note ? (
        <Message kind={note.kind}>
          {note.text}
          {note.switchToLogin ? (
            <button type="button" className="link-button" onClick={() => onLogin(form.email)}>
              {say('switchToLogin')}
            </button>
          ) : null}
        </Message>
      ) : null}
      <button type="submit" className="btn btn--primary auth-submit" disabled={busy}>
        {busy ? say('registerLoading') : say('registerBtn')}
      </button>
      <button type="button" className="link-button" onClick={() => onLogin(form.email)}>
        {say('haveAccountLogin')}
      </button>
    </form>
  );
}
