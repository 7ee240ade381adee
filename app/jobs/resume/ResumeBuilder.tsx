// The résumé builder (profile page "resume_builder"): the driver fills the form in their own language and
// downloads or previews the Japanese JIS résumé. The form is kept in the profile as it is typed.
import { Download, Eye } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { useT } from '../../i18n';
import {
  formatLicenseLabel, LICENSE_CLASSES, LICENSE_ORDER, LICENSE_ORIGINS, MOTIVATION_PRESETS, pickLocalizedText, RESIDENCE_COUNTRIES,
  SELF_PR_PRESETS, TONNAGE_CLASSES, TRANSMISSIONS, VISA_STATUSES,
} from '../../shared/reference';
import { BirthDateSelect } from './BirthDateSelect';
import { EducationEditor, WorkEditor } from './HistoryEditor';
import { MotivationField } from './MotivationField';
import { generateRirekishoBlob, type ResumeProgress } from './resumeGenerator';
import { formFingerprint, formToProfileChanges, type ResumeForm } from './resumeForm';
import { saveResumeBlob } from './saveResume';
import { todayInTokyo } from './resumeDates';
import { setFormField, applyVoiceUpdate, VOICE_RESUME_EVENT } from './voiceUpdate';
import { useResumeAutosave } from './useResumeAutosave';
import './resume.css';

const CERTIFICATES = ['forklift', 'tamakake', 'crane', 'excavator', 'aerial_work', 'welding', 'hazardous'] as const;
const CERTIFICATE_LABELS: Record<(typeof CERTIFICATES)[number], { key: string; def: string }> = {
  forklift: { key: 'rbCertForklift', def: 'フォークリフト' },
  tamakake: { key: 'rbCertTamakake', def: '玉掛け' },
  crane: { key: 'rbCertCrane', def: '小型移動式クレーン' },
  excavator: { key: 'rbCertExcavator', def: '車両系建設機械' },
  aerial_work: { key: 'rbCertAerialWork', def: '高所作業車' },
  welding: { key: 'rbCertWelding', def: 'ガス溶接' },
  hazardous: { key: 'rbCertHazardous', def: '危険物取扱者' },
};
const JLPT_LEVELS = ['N1', 'N2', 'N3', 'N4', 'N5'];

export interface ResumeBuilderProps {
  profileData: Record<string, unknown>;
  onUpdateProfile?: (changes: Record<string, unknown>) => Promise<unknown>;
  onSave?: (changes: Record<string, unknown>) => Promise<unknown>;
  onBack?: () => void;
  /** Whether the résumé voice agent may fill this form (it announces fields by window event). */
  voiceAssistantEnabled?: boolean;
}

type TextField = { [K in keyof ResumeForm]: ResumeForm[K] extends string ? K : never }[keyof ResumeForm];

export default function ResumeBuilder({ profileData, onUpdateProfile, onSave, voiceAssistantEnabled = true }: ResumeBuilderProps) {
  const { t, lang } = useT();
  const save = onUpdateProfile ?? onSave ?? (async () => undefined);
  const { form, update, flush, saveState } = useResumeAutosave(profileData, save);
  const [progress, setProgress] = useState<ResumeProgress | null>(null);
  const [message, setMessage] = useState<{ kind: 'ok' | 'error'; text: string } | null>(null);
  const cache = useRef<{ key: string; blob: Blob } | null>(null);

  useEffect(() => {
    if (!voiceAssistantEnabled) return;
    const onVoice = (event: Event) => {
      const detail = (event as CustomEvent<{ field?: unknown; value?: unknown }>).detail ?? {};
      update((f) => applyVoiceUpdate(f, detail.field, detail.value));
    };
    window.addEventListener(VOICE_RESUME_EVENT, onVoice);
    return () => window.removeEventListener(VOICE_RESUME_EVENT, onVoice);
  }, [update, voiceAssistantEnabled]);

  const text = (field: TextField) => ({
    value: form[field],
    onChange: (e: { target: { value: string } }) => update((f) => setFormField(f, field, e.target.value)),
  });

  async function makePdf(): Promise<Blob> {
    await flush();
    const key = formFingerprint(form);
    if (cache.current?.key === key) return cache.current.blob;
    const profile = { ...profileData, ...formToProfileChanges(form, profileData), email: form.email, nationalityCode: form.nationalityCode };
    const blob = await generateRirekishoBlob(profile, { onProgress: setProgress });
    cache.current = { key, blob };
    return blob;
  }

  async function download() {
    setMessage(null);
    try {
      const blob = await makePdf();
      saveResumeBlob(blob, form.fullName);
      setMessage({ kind: 'ok', text: t('resumeSaved', '履歴書のPDFを保存しました') });
    } catch {
      setMessage({ kind: 'error', text: t('pdfError', 'PDFを作成できませんでした。もう一度お試しください。') });
    } finally {
      setProgress(null);
    }
  }

  async function preview() {
    setMessage(null);
    // The tab is opened while the click still counts as the user's, or pop-up blockers refuse it.
    const tab = window.open('', '_blank');
    if (!tab) {
      setMessage({ kind: 'error', text: t('popupBlocked', 'ポップアップがブロックされました。ブラウザの設定で許可してください。') });
      return;
    }
    try {
      const blob = await makePdf();
      tab.location.href = URL.createObjectURL(blob);
    } catch {
      tab.close();
      setMessage({ kind: 'error', text: t('pdfError', 'PDFを作成できませんでした。もう一度お試しください。') });
    } finally {
      setProgress(null);
    }
  }

  const busy = progress === 'loading_font' || progress === 'generating_pdf';
  const busyLabel = progress === 'loading_font' ? t('resumeLoadingFont', 'フォントを読み込み中…') : t('resumePreparing', 'PDFを作成中…');
  const licenseIds = LICENSE_ORDER.filter((id) => LICENSE_CLASSES.some((c) => c.shortId === id));
  const toggle = (list: string[], id: string) => (list.includes(id) ? list.filter((x) => x !== id) : [...list, id]);
  const choose = t('rbChoose', '選択してください');

  return (
    <div className="resume-builder resume-builder-container" data-save-state={saveState}>
      <p className="rb-intro">{t('rbIntro', 'ご自分の言葉で入力してください。PDFは日本語のJIS規格の履歴書になります。')}</p>

      <section className="rb-section" data-section="personal">
        <h2>{t('rbSectionPersonal', '基本情報')}</h2>
        <label className="rb-field"><span>{t('rbFullName', '氏名')}</span><input name="fullName" autoComplete="name" {...text('fullName')} /></label>
        <label className="rb-field"><span>{t('rbFurigana', 'ふりがな')}</span><input name="furigana" {...text('furigana')} /></label>
        <div className="rb-field"><span>{t('rbBirthDate', '生年月日')}</span>
          <BirthDateSelect value={form.birthDate} thisYear={todayInTokyo().year} onChange={(v) => update((f) => ({ ...f, birthDate: v }))} /></div>
        <label className="rb-field"><span>{t('rbGender', '性別')}</span>
          <select name="gender" {...text('gender')}>
            <option value="">{t('rbGenderNone', '選択しない')}</option>
            <option value="male">{t('rbGenderMale', '男性')}</option>
            <option value="female">{t('rbGenderFemale', '女性')}</option>
          </select></label>
        <label className="rb-field"><span>{t('rbNationality', '国籍')}</span><input name="nationality" {...text('nationality')} /></label>
        <label className="rb-field"><span>{t('rbResidence', '現在住んでいる国')}</span>
          <select name="residenceCountry" {...text('residenceCountry')}>
            {RESIDENCE_COUNTRIES.map((c) => <option key={c.code} value={c.code}>{`${c.flag} ${pickLocalizedText(lang, c.labels)}`}</option>)}
          </select></label>
        <label className="rb-field"><span>{t('rbVisa', '在留資格・応募区分')}</span>
          <select name="visaStatus" {...text('visaStatus')}>
            <option value="">{choose}</option>
            {VISA_STATUSES.map((v) => <option key={v.id} value={v.id}>{pickLocalizedText(lang, v.labels)}</option>)}
          </select></label>
        <label className="rb-field"><span>{t('rbPhone', '電話番号')}</span><input name="phone" type="tel" autoComplete="tel" {...text('phone')} /></label>
        <label className="rb-field"><span>{t('rbEmail', 'メールアドレス')}</span><input name="email" type="email" value={form.email} readOnly /></label>
        <label className="rb-field"><span>{t('rbPostalCode', '郵便番号')}</span><input name="postalCode" inputMode="numeric" {...text('postalCode')} /></label>
        <label className="rb-field rb-field--wide"><span>{t('rbAddress', '現住所')}</span><textarea name="address" rows={2} {...text('address')} /></label>
        <label className="rb-field rb-field--wide"><span>{t('rbAddressFurigana', '住所のふりがな')}</span><input name="addressFurigana" {...text('addressFurigana')} /></label>
      </section>

      <section className="rb-section" data-section="licences">
        <h2>{t('rbSectionLicense', '免許・資格')}</h2>
        <label className="rb-field rb-field--wide"><span>{t('rbLicenseOrigin', '免許の状況')}</span>
          <select name="licenseOrigin" {...text('licenseOrigin')}>
            {LICENSE_ORIGINS.map((o) => <option key={o.id} value={o.id}>{pickLocalizedText(lang, o.labels)}</option>)}
          </select></label>
        <label className="rb-field"><span>{t('rbTransmission', 'トランスミッション')}</span>
          <select name="licenseTransmission" {...text('licenseTransmission')}>
            {TRANSMISSIONS.map((o) => <option key={o.id} value={o.id}>{pickLocalizedText(lang, o.labels)}</option>)}
          </select></label>
        <label className="rb-field"><span>{t('rbTonnage', '実際に運転した最大の車両')}</span>
          <select name="maxDrivenTonnage" {...text('maxDrivenTonnage')}>
            <option value="">{choose}</option>
            {TONNAGE_CLASSES.map((o) => <option key={o.id} value={o.id}>{pickLocalizedText(lang, o.labels)}</option>)}
          </select></label>
        <fieldset className="rb-field rb-field--wide"><legend>{t('rbLicenses', '運転免許')}</legend>
          <div className="rb-checks">
            {licenseIds.map((id) => (
              <label key={id} className="rb-check"><input type="checkbox" data-license={id} checked={form.driverLicenses.includes(id)}
                onChange={() => update((f) => ({ ...f, driverLicenses: toggle(f.driverLicenses, id) }))} />
                {formatLicenseLabel(id, lang, form.licenseOrigin, form.residenceCountry)}</label>
            ))}
          </div>
        </fieldset>
        <fieldset className="rb-field rb-field--wide"><legend>{t('rbCertificates', '技能講習・資格')}</legend>
          <div className="rb-checks">
            {CERTIFICATES.map((id) => (
              <label key={id} className="rb-check"><input type="checkbox" checked={form.techCertificates.includes(id)}
                onChange={() => update((f) => ({ ...f, techCertificates: toggle(f.techCertificates, id) }))} /> {t(CERTIFICATE_LABELS[id].key, CERTIFICATE_LABELS[id].def)}</label>
            ))}
          </div>
        </fieldset>
        <label className="rb-field"><span>{t('rbJlpt', '日本語能力（JLPT相当・自己申告）')}</span>
          <select name="jlpt" value={form.jlptStatus.level} onChange={(e) => update((f) => ({ ...f, jlptStatus: { ...f.jlptStatus, level: e.target.value, selfDeclared: true } }))}>
            <option value="">{t('rbNone', 'なし')}</option>
            {JLPT_LEVELS.map((l) => <option key={l} value={l}>{l}</option>)}
          </select></label>
      </section>

      <EducationEditor form={form} update={update} />
      <WorkEditor form={form} update={update} />

      <section className="rb-section" data-section="motivation">
        <h2>{t('rbSectionMotivation', '志望動機・自己PR')}</h2>
        <p className="rb-hint">{t('rbPresetHint', '例文を選ぶと、日本語の文章が履歴書に入ります。')}</p>
        <MotivationField kind="motivation" label={t('rbMotivation', '志望動機')} presets={MOTIVATION_PRESETS} form={form} update={update} assistant={null} />
        <MotivationField kind="selfPR" label={t('rbSelfPr', '自己PR')} presets={SELF_PR_PRESETS} form={form} update={update} assistant={null} />
        <label className="rb-field rb-field--wide"><span>{t('rbHobbies', '趣味・特技')}</span><textarea name="hobbies" rows={2} {...text('hobbies')} /></label>
        <label className="rb-field rb-field--wide"><span>{t('rbRequests', '本人希望（給料・勤務地など）')}</span>
          <textarea name="personalRequests" rows={3} placeholder={t('rbRequestsHint', '空欄の場合は「貴社規定に従います。」と記載されます。')} {...text('personalRequests')} /></label>
      </section>

      <div className="rb-actions">
        <button type="button" className="btn btn--primary" data-action="resume-download" disabled={busy} onClick={() => void download()}>
          <Download size={18} aria-hidden="true" /> {busy ? busyLabel : t('rbDownload', 'PDFをダウンロード')}
        </button>
        <button type="button" className="btn btn--secondary" data-action="resume-preview" disabled={busy} onClick={() => void preview()}>
          <Eye size={18} aria-hidden="true" /> {t('rbPreview', 'プレビュー')}
        </button>
        <span className="rb-hint" role="status" data-save-status={saveState}>
          {saveState === 'saving' ? t('rbSaving', '保存中…') : saveState === 'saved' ? t('rbSaved', '保存しました') : saveState === 'failed' ? t('rbSaveFailed', '保存できませんでした。入力内容はこの画面に残っています。') : ''}
        </span>
      </div>
      {message && <p className={`rb-message rb-message--${message.kind}`} role={message.kind === 'error' ? 'alert' : 'status'}>{message.text}</p>}
    </div>
  );
}
