// The 30-second job form: a role, a salary range and a hiring corridor; the statutory texts start filled.
import { useRef, useState } from 'react';
import { useT } from '../../i18n';
import { createListing } from './api';
import { fallbackCoordinates, formProblems, quickPostSalary } from './engineCalls';
import { Field } from './Field';
import { PrefecturePicker } from './PrefecturePicker';
import { formatPostalCode, parseAddressParts } from './form';
import { announceAdsUpdated, toOwnListing, type OwnListing } from './ownListings';
import type { AgencyContext } from './payload';
import { CORRIDOR_PRESETS, DEFAULT_SALARY_PRESET, ROLE_PRESETS, SALARY_PRESETS, statutoryDefaultsFor } from './presets';
import { buildQuickJob, quickRulesInput, withRole, type QuickPostForm as QuickForm } from './quickPost';
import { messageOf } from './validation';

export interface QuickPostProps {
  profile: Record<string, unknown>;
  companyName: string;
  agency: AgencyContext | null;
  publishBlocked: boolean;
  onPublished: (listing: OwnListing) => void;
  onOpenFullEditor: (values: QuickForm) => void;
  onClose: () => void;
}

// The quick form names the place it needs as the work place, not the company address.
const QUICK_TEXT: Record<string, { key: string; def: string }> = {
  reqPrefecture: { key: 'quickNeedPrefecture', def: '勤務地の都道府県を入力してください。' },
};

const CORRIDOR_TEXT: Record<string, string> = {
  track_c: '国内在住・日本の免許あり（すぐ働ける方）',
  track_cb: '国内在住（外免切替中の方も可）',
  track_cba: '国内在住＋海外の特定技能人材も受け入れる',
};

function initialForm(profile: Record<string, unknown>, companyName: string): QuickForm {
  const s = (k: string) => (typeof profile[k] === 'string' ? (profile[k] as string) : '');
  const parsed = parseAddressParts(s('companyAddress') || s('address'));
  const statutory = statutoryDefaultsFor(profile);
  const salary = SALARY_PRESETS.find((p) => p.id === DEFAULT_SALARY_PRESET)!;
  return {
    roleId: ROLE_PRESETS[0].id, title: ROLE_PRESETS[0].title, titleEdited: false,
    salaryMin: String(salary.min), salaryMax: String(salary.max), companyName,
    postalCode: formatPostalCode(s('companyPostalCode') || s('postalCode') || parsed.postalCode),
    prefecture: s('companyPrefecture') || s('prefecture') || parsed.prefecture,
    city: s('companyCity') || parsed.city, town: s('companyTown') || parsed.town,
    corridorId: 'track_c', acceptsAgencyPitches: false, maxAgencyFeeYen: '500000',
    ...statutory,
    socialInsurance: true, carCommuteOk: true, nearestStation: '', disclosuresConfirmed: true,
  };
}

export function QuickPostForm({ profile, companyName, agency, publishBlocked, onPublished, onOpenFullEditor, onClose }: QuickPostProps) {
  const { t } = useT();
  const [form, setForm] = useState<QuickForm>(() => initialForm(profile, companyName));
  const [message, setMessage] = useState('');
  const [busy, setBusy] = useState(false);
  const busyRef = useRef(false);
  const set = <K extends keyof QuickForm>(key: K, value: QuickForm[K]) => setForm((f) => ({ ...f, [key]: value }));
  const input = (key: keyof QuickForm) => ({ name: String(key), value: String(form[key]), onChange: (e: { target: { value: string } }) => set(key, e.target.value as never) });

  const publish = async () => {
    if (busyRef.current) return;
    if (publishBlocked) {
      setMessage(t('agencyNotVerified', '🏛️ 厚生労働省許可証の運営確認中：確認完了後に紹介求人の公開が可能になります'));
      return;
    }
    const [problem] = formProblems(quickRulesInput(form), 'job', 'quick');
    if (problem) {
      const text = QUICK_TEXT[problem.rule] ?? messageOf(problem);
      setMessage(t(text.key, text.def));
      return;
    }
    busyRef.current = true;
    setBusy(true);
    setMessage('');
    try {
      const job = buildQuickJob(form, quickPostSalary(form.salaryMin, form.salaryMax), fallbackCoordinates(form.prefecture, form.city), agency);
      const answer = await createListing('job', job);
      if (!answer.id) throw new Error(t('quickNoId', 'サーバーから求人IDが返却されませんでした。時間をおいて再度お試しください。'));
      const listing = toOwnListing('job', { ...job, ...answer });
      if (!listing) throw new Error(t('quickNoId', 'サーバーから求人IDが返却されませんでした。時間をおいて再度お試しください。'));
      announceAdsUpdated();
      onPublished(listing);
    } catch (error) {
      setMessage((error as Error)?.message || t('quickPublishFailed', '求人の公開に失敗しました。通信環境や入力内容を確認して再度お試しください。'));
    } finally {
      busyRef.current = false;
      setBusy(false);
    }
  };

  return (
    <div className="ad-editor" data-editor="quick">
      <h2>{t('quickPostTitle', '30秒で求人を掲載')}</h2>
      {message && <p className="ad-alert" role="alert" data-quick-message>{message}</p>}
      <Field name="roleId" label={t('quickRole', '募集する職種')}>
        <select name="roleId" value={form.roleId} onChange={(e) => setForm((f) => withRole(f, e.target.value))}>
          {ROLE_PRESETS.map((r) => <option key={r.id} value={r.id}>{t(`quickRole_${r.id}`, r.label)}</option>)}
        </select>
      </Field>
      <Field name="title" label={t('adTitle', 'タイトル')}>
        <input name="title" value={form.title} onChange={(e) => setForm((f) => ({ ...f, title: e.target.value, titleEdited: true }))} />
      </Field>
      <div className="ad-chips">
        {SALARY_PRESETS.map((p) => (
          <button key={p.id} type="button" className="ad-chip" data-salary-preset={p.id} aria-pressed={form.salaryMin === String(p.min) && form.salaryMax === String(p.max)} onClick={() => setForm((f) => ({ ...f, salaryMin: String(p.min), salaryMax: String(p.max) }))}>
            {t('quickSalaryChip', '{{min}}〜{{max}}万円', { min: p.min / 10_000, max: p.max / 10_000 })}
          </button>
        ))}
      </div>
      <div className="ad-row">
        <Field name="salaryMin" label={t('quickSalaryMin', '月給（下限）')}><input {...input('salaryMin')} inputMode="numeric" /></Field>
        <Field name="salaryMax" label={t('quickSalaryMax', '月給（上限）')}><input {...input('salaryMax')} inputMode="numeric" /></Field>
      </div>
      <Field name="companyName" label={t('companyNameLabel', '会社名')}><input {...input('companyName')} /></Field>
      <div className="ad-row">
        <Field name="postalCode" label={t('postalCodeLabel', '郵便番号')}><input name="postalCode" value={form.postalCode} onChange={(e) => set('postalCode', formatPostalCode(e.target.value))} /></Field>
        <Field name="prefecture" label={t('adPrefecture', '都道府県')}><PrefecturePicker name="prefecture" value={form.prefecture} onChange={(v) => set('prefecture', v)} /></Field>
      </div>
      <div className="ad-row">
        <Field name="city" label={t('adCity', '市区町村')}><input {...input('city')} /></Field>
        <Field name="town" label={t('adTown', '町名・番地')}><input {...input('town')} /></Field>
      </div>
      <Field name="corridorId" label={t('quickCorridor', '受け入れる人材')}>
        <select name="corridorId" value={form.corridorId} onChange={(e) => set('corridorId', e.target.value)}>
          {CORRIDOR_PRESETS.map((c) => <option key={c.id} value={c.id}>{t(`quickCorridor_${c.id}`, CORRIDOR_TEXT[c.id] ?? c.id)}</option>)}
        </select>
      </Field>
      {!agency && (
        <label><input type="checkbox" name="acceptsAgencyPitches" checked={form.acceptsAgencyPitches} onChange={(e) => set('acceptsAgencyPitches', e.target.checked)} /> {t('adAcceptPitches', '許可を持つ紹介事業者からの候補者提案を受け付ける')}</label>
      )}
      <fieldset>
        <legend>{t('jdDisclosuresTitle', '労働条件の明示')}</legend>
        <Field name="workplaceScopeOfChange" label={t('jdWorkplaceScope', '就業場所の変更の範囲')}><input {...input('workplaceScopeOfChange')} /></Field>
        <Field name="dutiesScopeOfChange" label={t('jdDutiesScope', '業務内容の変更の範囲')}><input {...input('dutiesScopeOfChange')} /></Field>
        <Field name="renewalLimitText" label={t('jdRenewalLimit', '契約更新の上限')}><input {...input('renewalLimitText')} /></Field>
        <Field name="fixedOvertimeDisclosure" label={t('jdFixedOvertime', '固定残業代')}><input {...input('fixedOvertimeDisclosure')} /></Field>
        <Field name="passiveSmokingMeasure" label={t('jdPassiveSmoking', '受動喫煙防止措置')}><input {...input('passiveSmokingMeasure')} /></Field>
        <Field name="workHours" label={t('jdWorkHours', '勤務時間')}><input {...input('workHours')} /></Field>
        <label><input type="checkbox" name="disclosuresConfirmed" checked={form.disclosuresConfirmed} onChange={(e) => set('disclosuresConfirmed', e.target.checked)} /> {t('quickConfirmDisclosures', '上記の労働条件の表示内容を確認しました')}</label>
      </fieldset>
      <div className="my-ads__actions">
        <button type="button" className="btn btn--primary" data-action="quick-publish" disabled={busy} onClick={() => void publish()}>{busy ? t('adSaving', '保存中…') : t('adPublish', '掲載する')}</button>
        <button type="button" className="btn btn--ghost" data-action="open-full-editor" onClick={() => onOpenFullEditor(form)}>{t('quickToFullEditor', '詳細な項目も入力する')}</button>
        <button type="button" className="btn btn--ghost" onClick={onClose}>{t('cancel', 'キャンセル')}</button>
      </div>
    </div>
  );
}
