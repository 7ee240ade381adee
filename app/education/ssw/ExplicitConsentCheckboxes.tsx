// The explicit opt-in consents: purpose of use, optionally sharing with the hiring company and its
// specialists, and the confirmation that no document carries a My Number. Nothing is ticked for the user.
import { pickText, useT } from '../../i18n';
import { CONSENT_TEXTS, type ConsentId } from './legalTexts';
import './ssw.css';

export type ConsentValues = Partial<Record<ConsentId, boolean>>;

export interface ExplicitConsentCheckboxesProps {
  values: ConsentValues;
  onChange?: (id: ConsentId, checked: boolean) => void;
  /** Ask for the consent to share with the hiring company (candidates, not every form). */
  includeThirdPartySharing?: boolean;
  /** Shown from the candidate's record, for anyone but the candidate. */
  readOnly?: boolean;
}

export function ExplicitConsentCheckboxes({ values, onChange, includeThirdPartySharing = false, readOnly = false }: ExplicitConsentCheckboxesProps) {
  const { t, lang } = useT();
  const ids: ConsentId[] = ['privacyPurposeAgreed', ...(includeThirdPartySharing ? ['thirdPartySharingConsentGranted' as const] : []), 'noMyNumberConfirmed'];
  return (
    <fieldset className="ssw-consents" data-testid="explicit-consent-checkboxes" disabled={readOnly}>
      <legend>{t('sswConsentTitle', '同意の確認')}</legend>
      {ids.map((id) => (
        <label key={id} className="ssw-check">
          <input type="checkbox" name={id} checked={values[id] === true} readOnly={readOnly} onChange={(e) => onChange?.(id, e.target.checked)} />
          <span>{pickText(lang, CONSENT_TEXTS[id])}</span>
        </label>
      ))}
    </fieldset>
  );
}
