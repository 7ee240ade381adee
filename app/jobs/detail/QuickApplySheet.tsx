// The sheet that stands between a tap on "apply" and a sent application: either the few profile fields
// still missing (and the licence, for jobs), or the explanation that the job takes residents of Japan only.
import { useEffect, useState } from 'react';
import { useT } from '../../i18n';
import { AppSheet } from '../../ui/AppSheet';
import { GUEST_NAME } from '../../shared/guestProfile';
import { listingName } from './listingName';
import type { RawRecord } from '../types';

export const QUICK_FIELDS = ['fullName', 'birthDate', 'phone', 'address', 'education'] as const;
export type QuickField = (typeof QUICK_FIELDS)[number];
export const LICENSE_CHOICES = ['futsu', 'chugata', 'oogata', 'foreign_gaimen', 'school_planned'] as const;

export interface QuickApplyState {
  mode: 'missing_fields' | 'residence_blocked';
  target?: unknown;
  missing: string[];
  needsLicense: boolean;
  defaultLicense: string;
}

export type QuickApplyValues = Partial<Record<QuickField | 'license', string>>;
export type QuickApplyResult = { ok: true } | { ok: false; error: 'required' | 'birthDate' };

export interface QuickApplySheetProps {
  sheet: QuickApplyState | null;
  profile: RawRecord | null;
  onClose: () => void;
  onSubmit: (values: QuickApplyValues) => Promise<QuickApplyResult>;
  onShowInternational: () => void;
  onOpenProfile: () => void;
}

const FIELD_TEXT: Record<QuickField, { label: [string, string]; example: [string, string]; type: string; autoComplete: string }> = {
  fullName: { label: ['jdFieldFullName', '氏名'], example: ['jdFieldFullNameExample', '例：カリモフ アジズ'], type: 'text', autoComplete: 'name' },
  birthDate: { label: ['jdFieldBirthDate', '生年月日'], example: ['jdFieldBirthDateExample', '例：1995-04-12'], type: 'text', autoComplete: 'bday' },
  phone: { label: ['jdFieldPhone', '電話番号'], example: ['jdFieldPhoneExample', '例：090-1234-5678'], type: 'tel', autoComplete: 'tel' },
  address: { label: ['jdFieldAddress', '現住所'], example: ['jdFieldAddressExample', '例：東京都江東区豊洲1-2-3'], type: 'text', autoComplete: 'street-address' },
  education: { label: ['jdFieldEducation', '最終学歴'], example: ['jdFieldEducationExample', '例：タシケント第5高等学校'], type: 'text', autoComplete: 'off' },
};

const text = (v: unknown) => (typeof v === 'string' ? v : '');

/** What the profile already says, so the user only types what is really new. */
function initialValues(profile: RawRecord | null): Record<QuickField, string> {
  const p = profile ?? {};
  const name = text(p.fullName);
  return {
    fullName: name === GUEST_NAME ? '' : name,
    birthDate: text(p.birthDate),
    phone: text(p.phone) || text(p.companyPhone),
    address: text(p.address) || text(p.prefecture),
    education: text(p.education),
  };
}

export function QuickApplySheet({ sheet, profile, onClose, onSubmit, onShowInternational, onOpenProfile }: QuickApplySheetProps) {
  const { t } = useT();
  const [values, setValues] = useState<Record<QuickField, string>>(() => initialValues(profile));
  const [license, setLicense] = useState('');
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);

  // A new sheet starts from the profile as it is now.
  useEffect(() => {
    if (!sheet) return;
    setValues(initialValues(profile));
    setLicense(sheet.defaultLicense || 'futsu');
    setError('');
    setBusy(false);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [sheet]);

  if (!sheet) return null;

  // The sheet may open on its own after a restart, far from the listing: it says which job it is for.
  const { title: jobTitle, company } = listingName(sheet.target, t);
  const named = jobTitle ? (
    <p className="sheet-listing" data-sheet-listing><strong>{jobTitle}</strong>{company && <span> · {company}</span>}</p>
  ) : null;

  if (sheet.mode === 'residence_blocked') {
    return (
      <AppSheet open onClose={onClose} title={t('jdResidentsBanner', '日本在住者限定の求人')}>
        <div data-sheet="residence-blocked">
          {named}
          <p className="sheet-hint">{t('jdResidenceText', '🇯🇵 この求人は現在日本にお住まいの方のみ対象です — 海外からビザ支援（特定技能）を受けられる求人を表示する')}</p>
          <button type="button" className="feed-button primary wide" onClick={onShowInternational}>
            {t('jdResidenceButton', '海外から応募できる求人を見る')}
          </button>
        </div>
      </AppSheet>
    );
  }

  const shown = QUICK_FIELDS.filter((f) => sheet.missing.includes(f));
  const submit = async () => {
    if (busy) return;
    // Checked here first so the message appears without waiting; the flow checks again before saving.
    if (shown.some((f) => !values[f].trim()) || (sheet.needsLicense && !license)) {
      setError(t('jdQuickRequired', '表示されている必須項目をすべて入力してください。'));
      return;
    }
    const input: QuickApplyValues = Object.fromEntries(shown.map((f) => [f, values[f].trim()]));
    if (sheet.needsLicense) input.license = license;
    setBusy(true);
    try {
      const answer = await onSubmit(input);
      if (!answer.ok) {
        setError(answer.error === 'birthDate'
          ? t('jdQuickBirthDate', '生年月日を正しく入力してください（16歳〜100歳）。')
          : t('jdQuickRequired', '表示されている必須項目をすべて入力してください。'));
      }
    } finally {
      setBusy(false);
    }
  };

  return (
    <AppSheet
      open
      onClose={onClose}
      title={t('jdQuickTitle', 'あと少しで応募できます')}
      footer={
        <div className="sheet-actions column">
          <button type="button" className="feed-button primary wide" disabled={busy} onClick={() => void submit()}>
            {t('jdQuickSubmit', '保存してすぐ応募する')}
          </button>
          <button type="button" className="feed-button wide" onClick={onOpenProfile}>{t('jdQuickFullProfile', 'プロフィールを詳しく入力する')}</button>
        </div>
      }
    >
      <form data-sheet="quick-apply" onSubmit={(e) => { e.preventDefault(); void submit(); }}>
        {named}
        <p className="sheet-hint">{t('jdQuickIntro', '応募に必要なプロフィール項目を入力してください。')}</p>
        {shown.map((field) => {
          const meta = FIELD_TEXT[field];
          return (
            <label key={field} className="sheet-field">
              <span>{t(meta.label[0], meta.label[1])}</span>
              <input
                name={field} type={meta.type} autoComplete={meta.autoComplete} value={values[field]} placeholder={t(meta.example[0], meta.example[1])}
                onChange={(e) => { setValues((v) => ({ ...v, [field]: e.target.value })); setError(''); }} required
              />
            </label>
          );
        })}
        {sheet.needsLicense && (
          <fieldset className="sheet-field">
            <legend>{t('jdLicenseTitle', '運転免許')}</legend>
            <div className="feed-chips">
              {LICENSE_CHOICES.map((choice) => (
                <button key={choice} type="button" className={license === choice ? 'feed-chip on' : 'feed-chip'} aria-pressed={license === choice}
                  data-license={choice} onClick={() => setLicense(choice)}>
                  {t(`jdLic_${choice}`)}
                </button>
              ))}
            </div>
          </fieldset>
        )}
        {error && <p className="sheet-error" role="alert">{error}</p>}
        <button type="submit" hidden />
      </form>
    </AppSheet>
  );
}
