// The full editor: job and course ads on one form, autosaved as a draft while new, checked field by field
// before one save runs, sent with the resubmission, coordinate and lane rules of the payload builders.
import { useEffect, useRef, useState, type ChangeEvent } from 'react';
import { useT } from '../../i18n';
import { jobCategories, categoryName } from '../jobCategories';
import { createListing, notifyPublished, updateListing } from './api';
import { fallbackCoordinates, jobPublishRules, prepareDrafts, schoolPublishRules } from './engineCalls';
import { BranchEditor } from './BranchEditor';
import { COURSE_LABELS, coursePriceSummary, withCourseChange } from './coursePrices';
import { Field } from './Field';
import { formatPostalCode, type AdForm } from './form';
import { compressImage } from './imageCompressor';
import {
  BONUS_OPTIONS, COURSE_OPTIONS, DISCOUNT_OPTIONS, EMPLOYMENT_TYPES, FACILITY_OPTIONS, FOREIGNER_OPTIONS, HOLIDAY_OPTIONS, HOUSING_OPTIONS,
  INSURANCE_OPTIONS, LANGUAGE_OPTIONS, LICENCE_OPTIONS, SHIFT_OPTIONS, type Option,
} from './options';
import { announceAdsUpdated, toOwnListing, type OwnListing } from './ownListings';
import { buildJobPayload, buildSchoolPayload, type AgencyContext } from './payload';
import { lookupPostalCode } from './postalLookup';
import { PrefecturePicker } from './PrefecturePicker';
import { JOB_TEMPLATES, statutoryDefaultsFor, TEMPLATE_COMMON } from './presets';
import { DRAFT_DELAY_MS, deleteDraft, draftKindOf, saveDraft } from './drafts';
import { errorsOf, firstFailingField, type FormErrors } from './validation';

export interface AdEditorProps {
  initial: AdForm;
  profile: Record<string, unknown>;
  companyName: string;
  draftOwner: string;
  agency: AgencyContext | null;
  /** An agency not yet checked by an administrator may not publish. */
  publishBlocked: boolean;
  onSaved: (listing: OwnListing) => void;
  onClose: () => void;
}

const FIELD_LABELS: Record<string, { key: string; def: string }> = {
  branches: { key: 'adBranches', def: '募集する支店・営業所' },
  title: { key: 'adTitle', def: 'タイトル' },
  salary: { key: 'jdSalary', def: '給与' },
  type: { key: 'adEmploymentType', def: '雇用形態' },
  bonus: { key: 'jdBonus', def: '賞与・特典' },
  subcategory: { key: 'adSubcategory', def: '職種' },
  postalCode: { key: 'postalCodeLabel', def: '郵便番号' },
  prefecture: { key: 'adPrefecture', def: '都道府県' },
  detailAddress: { key: 'adCity', def: '市区町村' },
  townAddress: { key: 'adTown', def: '町名・番地' },
  courses: { key: 'schoolCourses', def: 'コース' },
  langs: { key: 'supportedLanguagesLabel', def: '対応言語' },
  phone: { key: 'phoneLabel', def: '電話番号' },
  email: { key: 'emailLabel', def: 'メールアドレス' },
  description: { key: 'jdDescription', def: '仕事内容' },
  workplaceScopeOfChange: { key: 'jdWorkplaceScope', def: '就業場所の変更の範囲' },
  dutiesScopeOfChange: { key: 'jdDutiesScope', def: '業務内容の変更の範囲' },
  renewalLimitText: { key: 'jdRenewalLimit', def: '契約更新の上限' },
  hasShoukai: { key: 'adReferral', def: '紹介報酬' },
  shoukaiFee: { key: 'adReferralAmount', def: '紹介報酬の金額（円）' },
};

function Chips({ options, selected, onToggle, name }: { options: Option[]; selected: string[]; onToggle: (v: string) => void; name: string }) {
  const { t } = useT();
  return (
    <div className="ad-chips" data-chips={name}>
      {options.map((opt) => (
        <button key={opt.value} type="button" className="ad-chip" aria-pressed={selected.includes(opt.value)} data-value={opt.value} onClick={() => onToggle(opt.value)}>
          {t(opt.key, opt.def)}
        </button>
      ))}
    </div>
  );
}

function Select({ value, options, onChange, name }: { value: string; options: Option[]; onChange: (v: string) => void; name: string }) {
  const { t } = useT();
  return (
    <select name={name} value={value} onChange={(e) => onChange(e.target.value)}>
      <option value="">{t('selectPlaceholder', '選択してください')}</option>
      {options.map((opt) => <option key={opt.value} value={opt.value}>{t(opt.key, opt.def)}</option>)}
    </select>
  );
}

const toggle = (list: string[], value: string) => (list.includes(value) ? list.filter((v) => v !== value) : [...list, value]);

export function AdEditor({ initial, profile, companyName, draftOwner, agency, publishBlocked, onSaved, onClose }: AdEditorProps) {
  const { t, lang } = useT();
  const [form, setForm] = useState<AdForm>(initial);
  const [errors, setErrors] = useState<FormErrors>({});
  const [alertFields, setAlertFields] = useState<string[]>([]);
  const [saving, setSaving] = useState(false);
  const [saveError, setSaveError] = useState('');
  const [postalNote, setPostalNote] = useState('');
  const [pasted, setPasted] = useState('');
  const [assistNote, setAssistNote] = useState(false);
  // Branch fields show their own messages once a save was tried, not while the first one is being typed.
  const [triedSave, setTriedSave] = useState(false);
  const savingRef = useRef(false);
  const topRef = useRef<HTMLDivElement>(null);
  const job = form.kind === 'job';
  const set = <K extends keyof AdForm>(key: K, value: AdForm[K]) => setForm((f) => ({ ...f, [key]: value }));
  const text = (key: keyof AdForm) => ({
    name: String(key),
    value: String(form[key] ?? ''),
    onChange: (e: ChangeEvent<HTMLInputElement | HTMLTextAreaElement>) => set(key, e.target.value as never),
  });

  // The draft of a new listing follows the form 300 ms after the last change.
  useEffect(() => {
    if (form.id) return undefined;
    const timer = setTimeout(() => saveDraft(draftOwner, form), DRAFT_DELAY_MS);
    return () => clearTimeout(timer);
  }, [form, draftOwner]);

  const applyTemplate = (id: string) => {
    const tpl = JOB_TEMPLATES.find((x) => x.id === id);
    if (!tpl) return;
    const statutory = statutoryDefaultsFor(profile);
    setForm((f) => ({
      ...f, title: tpl.title, salary: tpl.salary, category: tpl.category, subcategory: tpl.subcategory, licenses: tpl.licenses, hours: tpl.hours,
      dayOff: TEMPLATE_COMMON.dayOff, type: TEMPLATE_COMMON.employmentType, description: f.description || tpl.description, workHours: statutory.workHours,
      workplaceScopeOfChange: statutory.workplaceScopeOfChange, dutiesScopeOfChange: statutory.dutiesScopeOfChange, renewalLimitText: statutory.renewalLimitText,
      fixedOvertimeDisclosure: statutory.fixedOvertimeDisclosure, passiveSmokingMeasure: statutory.passiveSmokingMeasure,
    }));
  };

  // One engine call reads the pasted text and lays what it states over the form.
  const quickFill = () => {
    const [prepared] = prepareDrafts([{ text: pasted, form, kind: form.kind, scope: 'editor' }]);
    const fill = prepared?.fill;
    if (!fill) return;
    setForm((f) => {
      const next = { ...f };
      for (const [key, value] of Object.entries(fill)) {
        if (key === 'prefectureId' || value === '' || value === null || value === false || (Array.isArray(value) && value.length === 0)) continue;
        if (key === 'subcategory' && f.subcategory) continue;
        if (key in next) (next as Record<string, unknown>)[key] = value;
      }
      return next;
    });
  };

  const lookup = async () => {
    setPostalNote(t('postalLooking', '住所を検索中…'));
    const result = await lookupPostalCode(form.postalCode);
    if (!result) return;
    if (!result.ok) {
      setPostalNote(result.reason === 'offline' ? t('postalOffline', 'オフラインのため住所を検索できません。住所を入力してください。') : t('postalFailed', 'エラーが発生しました'));
      return;
    }
    const { prefecture, city, town } = result.address;
    setForm((f) => ({ ...f, prefecture: prefecture || f.prefecture, detailAddress: city || f.detailAddress, townAddress: town || f.townAddress }));
    setPostalNote(city ? `${prefecture}${city}${town}` : t('manualAddressTip', '市区町村以降は手入力してください'));
  };

  const onImage = async (e: ChangeEvent<HTMLInputElement>) => {
    const file = e.target.files?.[0];
    if (!file) return;
    try {
      set('image', await compressImage(file));
    } catch (error) {
      setSaveError((error as Error).message);
    }
  };

  const save = async () => {
    if (savingRef.current) return;
    if (publishBlocked) {
      setSaveError(t('agencyNotVerified', '🏛️ 厚生労働省許可証の運営確認中：確認完了後に紹介求人の公開が可能になります'));
      return;
    }
    setTriedSave(true);
    const [checked] = prepareDrafts([{ form, kind: form.kind, scope: 'editor' }]);
    const found = errorsOf(checked?.problems ?? [], form.branches.map((b) => b.name));
    setErrors(found);
    const first = firstFailingField(found);
    if (first) {
      setAlertFields(Object.keys(found));
      document.querySelector(`[data-field="${first}"]`)?.scrollIntoView({ block: 'center' });
      return;
    }
    setAlertFields([]);
    savingRef.current = true;
    setSaving(true);
    setSaveError('');
    try {
      const ctx = { companyName, agency };
      const payload = job ? buildJobPayload(form, jobPublishRules(form), ctx, fallbackCoordinates) : buildSchoolPayload(form, schoolPublishRules(form), ctx, fallbackCoordinates);
      const answer = form.id ? await updateListing(form.kind, form.id, payload) : await createListing(form.kind, payload);
      const merged: Record<string, unknown> = { ...payload, ...answer };
      if (job && !(Array.isArray(answer.allowedTracks) && answer.allowedTracks.length)) {
        merged.acceptedSswLanes = payload.acceptedSswLanes;
        merged.allowedTracks = payload.allowedTracks;
      }
      const listing = toOwnListing(form.kind, merged);
      if (!listing) throw new Error('no id');
      if (!form.id) {
        deleteDraft(draftOwner, draftKindOf(form));
        if (job && form.email) void notifyPublished({ companyEmail: form.email, companyName, jobTitle: form.title });
      }
      announceAdsUpdated();
      onSaved(listing);
    } catch (error) {
      const server = (error as Error)?.message ?? '';
      setSaveError(job ? `${t('jobSaveError', '求人の保存に失敗しました。通信環境を確認して再度お試しください。')}${server ? ` (${server})` : ''}` : `${t('schoolSaveError', '教習所情報の保存に失敗しました。')}${server ? ` (${server})` : ''}`);
      topRef.current?.scrollIntoView({ block: 'start' });
    } finally {
      savingRef.current = false;
      setSaving(false);
    }
  };

  const subcategories = jobCategories.flatMap((c) => c.subcategories);

  return (
    <div className="ad-editor" ref={topRef} data-editor={form.kind} data-editing={form.id ?? ''}>
      <h2>{form.id ? t('adEditTitle', '掲載内容を編集') : job ? t('adNewJobTitle', '求人を作成') : t('adNewCourseTitle', 'コース広告を作成')}</h2>
      {publishBlocked && <p className="ad-alert">{t('agencyNotVerified', '🏛️ 厚生労働省許可証の運営確認中：確認完了後に紹介求人の公開が可能になります')}</p>}
      {saveError && <p className="ad-alert" role="alert" data-save-error>{saveError}</p>}
      {alertFields.length > 0 && (
        <div className="ad-alert" role="alert" data-validation-alert>
          <strong>{t('validationFailedAlert', '入力内容を確認してください')}</strong>
          <ul>{alertFields.map((f) => <li key={f}>{t(FIELD_LABELS[f]?.key ?? f, FIELD_LABELS[f]?.def ?? f)}</li>)}</ul>
        </div>
      )}

      {job && !form.id && (
        <fieldset>
          <legend>{t('adTemplates', 'テンプレートから作成')}</legend>
          <div className="ad-chips">
            {JOB_TEMPLATES.map((tpl) => <button key={tpl.id} type="button" className="ad-chip" data-template={tpl.id} onClick={() => applyTemplate(tpl.id)}>{tpl.title}</button>)}
          </div>
          <Field name="pasted" label={t('adQuickFillLabel', '求人票の文章を貼り付けて自動入力')}>
            <textarea name="pasted" rows={3} value={pasted} onChange={(e) => setPasted(e.target.value)} />
          </Field>
          <button type="button" className="btn btn--secondary btn--small" data-action="quick-fill" disabled={!pasted.trim()} onClick={quickFill}>{t('adQuickFillButton', '文章から入力')}</button>
        </fieldset>
      )}

      <BranchEditor
        scope={form.hiringScope} branches={form.branches} showErrors={triedSave}
        error={errors.branches ? t(errors.branches.key, errors.branches.def, errors.branches.params) : undefined}
        onScope={(scope) => set('hiringScope', scope)} onChange={(branches) => set('branches', branches)}
      />

      <Field name="title" label={t(job ? 'adTitle' : 'adCourseType', job ? 'タイトル' : 'コースの種類')} error={errors.title}><input {...text('title')} maxLength={120} /></Field>
      <Field name="salary" label={t(job ? 'jdSalary' : 'adPrice', job ? '給与' : '料金')} error={errors.salary}><input {...text('salary')} placeholder={job ? '月給 300,000円〜' : '¥300,000〜'} /></Field>
      {job && <Field name="type" label={t('adEmploymentType', '雇用形態')} error={errors.type}><Select name="type" value={form.type} options={EMPLOYMENT_TYPES} onChange={(v) => set('type', v)} /></Field>}
      <Field name="bonus" label={t(job ? 'jdBonus' : 'adDiscount', job ? '賞与・特典' : '割引')} error={errors.bonus}>
        <Select name="bonus" value={form.bonus} options={job ? BONUS_OPTIONS : DISCOUNT_OPTIONS} onChange={(v) => set('bonus', v)} />
      </Field>
      {job && (
        <Field name="subcategory" label={t('adSubcategory', '職種')} error={errors.subcategory}>
          <select name="subcategory" value={form.subcategory} onChange={(e) => set('subcategory', e.target.value)}>
            <option value="">{t('selectPlaceholder', '選択してください')}</option>
            {subcategories.map((s) => <option key={s.id} value={s.id}>{categoryName(s, lang)}</option>)}
          </select>
        </Field>
      )}

      <fieldset>
        <legend>{t('addressLabel', '住所')}</legend>
        <div className="ad-row">
          <Field name="postalCode" label={t('postalCodeLabel', '郵便番号')} error={errors.postalCode}>
            <input name="postalCode" inputMode="numeric" value={form.postalCode} onChange={(e) => set('postalCode', formatPostalCode(e.target.value))} />
          </Field>
          <button type="button" className="btn btn--secondary btn--small" data-action="postal-lookup" disabled={form.postalCode.replace(/\D/g, '').length !== 7} onClick={() => void lookup()}>
            {t('postalLookup', '住所を検索')}
          </button>
        </div>
        {postalNote && <p className="ad-hint" data-postal-note>{postalNote}</p>}
        <Field name="prefecture" label={t('adPrefecture', '都道府県')} error={errors.prefecture}><PrefecturePicker name="prefecture" value={form.prefecture} onChange={(v) => set('prefecture', v)} /></Field>
        <Field name="detailAddress" label={t('adCity', '市区町村')} error={errors.detailAddress}><input {...text('detailAddress')} /></Field>
        <Field name="townAddress" label={t('adTown', '町名・番地')} error={errors.townAddress}><input {...text('townAddress')} /></Field>
        <Field name="buildingAddress" label={t('adBuilding', '建物名')}><input {...text('buildingAddress')} /></Field>
        <Field name="nearestStation" label={t('jdStation', '最寄り駅')}><input {...text('nearestStation')} /></Field>
        <label><input type="checkbox" name="carCommuteOk" checked={form.carCommuteOk} onChange={(e) => set('carCommuteOk', e.target.checked)} /> {t('jdCarCommute', 'マイカー通勤可')}</label>
      </fieldset>

      {job ? (
        <fieldset>
          <legend>{t('adConditions', '勤務条件')}</legend>
          <Field name="hours" label={t('jdHours', '勤務時間帯')}><Select name="hours" value={form.hours} options={SHIFT_OPTIONS} onChange={(v) => set('hours', v)} /></Field>
          <Field name="workHours" label={t('jdWorkHours', '勤務時間')}><input {...text('workHours')} /></Field>
          <Field name="dayOff" label={t('jdDayOff', '休日')}><Select name="dayOff" value={form.dayOff} options={HOLIDAY_OPTIONS} onChange={(v) => set('dayOff', v)} /></Field>
          <Field name="insurance" label={t('jdInsurance', '社会保険')}><Select name="insurance" value={form.insurance} options={INSURANCE_OPTIONS} onChange={(v) => set('insurance', v)} /></Field>
          <Field name="foreigners" label={t('jdForeigners', '外国人の受け入れ')}><Select name="foreigners" value={form.foreigners} options={FOREIGNER_OPTIONS} onChange={(v) => set('foreigners', v)} /></Field>
          <Field name="housing" label={t('jdHousing', '住まい')}><Select name="housing" value={form.housing} options={HOUSING_OPTIONS} onChange={(v) => set('housing', v)} /></Field>
          <Field name="licenses" label={t('jdLicenses', '必要な免許')}><Chips name="licenses" options={LICENCE_OPTIONS} selected={form.licenses} onToggle={(v) => set('licenses', toggle(form.licenses, v))} /></Field>
          <label><input type="checkbox" name="isInternational" checked={form.isInternational} onChange={(e) => set('isInternational', e.target.checked)} /> {t('adInternational', '海外在住の応募者も受け付ける')}</label>
          <div className="ad-chips" data-chips="lanes">
            {(['C', 'B', 'A'] as const).filter((l) => form.isInternational || l !== 'A').map((lane) => (
              <button key={lane} type="button" className="ad-chip" aria-pressed={form.acceptedSswLanes.includes(lane)} onClick={() => set('acceptedSswLanes', toggle(form.acceptedSswLanes, lane))}>
                {t(`jdTrack_${lane === 'C' ? 'TRACK_C_JP_READY' : lane === 'B' ? 'TRACK_B_IN_JP_CONVERT' : 'TRACK_A_OVERSEAS_SSW'}`, lane)}
              </button>
            ))}
          </div>
          {!agency && (
            <>
              <label><input type="checkbox" name="acceptsAgencyPitches" checked={form.acceptsAgencyPitches} onChange={(e) => set('acceptsAgencyPitches', e.target.checked)} /> {t('adAcceptPitches', '許可を持つ紹介事業者からの候補者提案を受け付ける')}</label>
              {form.acceptsAgencyPitches && (
                <div className="ad-row">
                  <Field name="maxAgencyFeeYen" label={t('adFeeCapYen', '紹介手数料の上限（円）')}><input {...text('maxAgencyFeeYen')} inputMode="numeric" /></Field>
                  <Field name="maxAgencyFeePercent" label={t('adFeeCapPercent', '紹介手数料の上限（%）')}><input {...text('maxAgencyFeePercent')} inputMode="decimal" /></Field>
                </div>
              )}
            </>
          )}
        </fieldset>
      ) : (
        <fieldset>
          <legend>{t('schoolCourses', 'コース')}</legend>
          <Field name="courses" label={t('schoolCourses', 'コース')} error={errors.courses}><Chips name="courses" options={COURSE_OPTIONS} selected={form.courses} onToggle={(v) => setForm((f) => withCourseChange(f, { courses: toggle(f.courses, v) }))} /></Field>
          {form.courses.length > 0 && (
            <div className="app-card__section" data-course-prices>
              <span className="ad-field__label">{t('adCoursePrices', 'コースごとの料金（税込）')}</span>
              {form.courses.map((course) => (
                <div key={course} className="ad-row" data-course-price={course}>
                  <label className="ad-field__label">{t(course, COURSE_LABELS[course] ?? course)}
                    <input name={`coursePrice_${course}`} value={form.coursePrices[course] ?? ''} placeholder="300000"
                      onChange={(e) => { const value = e.target.value; setForm((f) => withCourseChange(f, { coursePrices: { ...f.coursePrices, [course]: value } })); }} />
                  </label>
                  <label>
                    <input type="checkbox" name={`courseSubsidy_${course}`} checked={form.courseSubsidy[course] === true}
                      onChange={(e) => { const on = e.target.checked; setForm((f) => withCourseChange(f, { courseSubsidy: { ...f.courseSubsidy, [course]: on } })); }} />{' '}
                    {t('adCourseSubsidy', '教育訓練給付金の対象')}
                  </label>
                </div>
              ))}
              {coursePriceSummary(form.courses, form.coursePrices, form.courseSubsidy) && (
                <p className="ad-hint" data-price-summary>{t('adPriceSummary', '料金の表示')}: {coursePriceSummary(form.courses, form.coursePrices, form.courseSubsidy)}</p>
              )}
            </div>
          )}
          <Field name="langs" label={t('supportedLanguagesLabel', '対応言語')} error={errors.langs}><Chips name="langs" options={LANGUAGE_OPTIONS} selected={form.langs} onToggle={(v) => set('langs', toggle(form.langs, v))} /></Field>
          <Field name="facilities" label={t('adFacilities', '設備・特徴')}><Chips name="facilities" options={FACILITY_OPTIONS} selected={form.facilities} onToggle={(v) => set('facilities', toggle(form.facilities, v))} /></Field>
        </fieldset>
      )}

      <fieldset>
        <legend>{t('adContact', '連絡先')}</legend>
        <Field name="phone" label={t('phoneLabel', '電話番号')} error={errors.phone}><input {...text('phone')} inputMode="tel" /></Field>
        <label><input type="checkbox" name="phoneInterviewOnly" checked={form.phoneMode === 'interview_only'} onChange={(e) => set('phoneMode', e.target.checked ? 'interview_only' : 'public')} /> {t('adPhoneInterviewOnly', '電話番号は面接が決まった応募者にだけ表示する')}</label>
        <Field name="email" label={t('emailLabel', 'メールアドレス')} error={errors.email}><input {...text('email')} inputMode="email" /></Field>
      </fieldset>

      <Field name="description" label={t('jdDescription', '仕事内容')} error={errors.description}><textarea {...text('description')} rows={6} maxLength={2000} /></Field>
      <button type="button" className="btn btn--ghost btn--small" data-action="assist" aria-disabled="true" onClick={() => setAssistNote(true)}>{t('adAssist', '✨ AIで説明文を作成')}</button>
      {assistNote && <p className="ad-hint" data-assist-note>{t('adAssistUnavailable', '現在AIアシストを利用できません。入力内容は保持されています。')}</p>}

      {job && (
        <fieldset>
          <legend>{t('jdDisclosuresTitle', '労働条件の明示')}</legend>
          <Field name="workplaceScopeOfChange" label={t('jdWorkplaceScope', '就業場所の変更の範囲')} error={errors.workplaceScopeOfChange}><input {...text('workplaceScopeOfChange')} placeholder={t('adExampleNoChange', '（例：変更なし）')} /></Field>
          <Field name="dutiesScopeOfChange" label={t('jdDutiesScope', '業務内容の変更の範囲')} error={errors.dutiesScopeOfChange}><input {...text('dutiesScopeOfChange')} placeholder={t('adExampleNoChange', '（例：変更なし）')} /></Field>
          <Field name="renewalLimitText" label={t('jdRenewalLimit', '契約更新の上限')} error={errors.renewalLimitText}><input {...text('renewalLimitText')} placeholder={t('adExampleNoLimit', '（例：期間の定めなし）')} /></Field>
          <Field name="fixedOvertimeDisclosure" label={t('jdFixedOvertime', '固定残業代')}><input {...text('fixedOvertimeDisclosure')} /></Field>
          <Field name="passiveSmokingMeasure" label={t('jdPassiveSmoking', '受動喫煙防止措置')}><input {...text('passiveSmokingMeasure')} /></Field>
        </fieldset>
      )}

      <fieldset>
        <legend>{t('adReferral', '紹介報酬')}</legend>
        <Field name="hasShoukai" label={t('adReferralChoice', '紹介報酬を設定しますか')} error={errors.hasShoukai}>
          <select name="hasShoukai" value={form.hasShoukai} onChange={(e) => set('hasShoukai', e.target.value as AdForm['hasShoukai'])}>
            <option value="">{t('selectPlaceholder', '選択してください')}</option>
            <option value="yes">{t('adReferralYes', 'あり')}</option>
            <option value="no">{t('adReferralNo', 'なし')}</option>
          </select>
        </Field>
        {form.hasShoukai === 'yes' && (
          <>
            <Field name="shoukaiFee" label={t('adReferralAmount', '紹介報酬の金額（円）')} error={errors.shoukaiFee}><input {...text('shoukaiFee')} inputMode="numeric" /></Field>
            <Field name="shoukaiConditions" label={t('adReferralConditions', '支払い条件')}><input {...text('shoukaiConditions')} /></Field>
          </>
        )}
      </fieldset>

      <Field name="image" label={t('adImage', '写真（600px以内に自動で縮小されます）')}><input type="file" name="image" accept="image/*" onChange={(e) => void onImage(e)} /></Field>
      {form.image && <img src={form.image} alt="" style={{ maxWidth: 200 }} data-image-preview />}

      <div className="my-ads__actions">
        <button type="button" className="btn btn--primary" data-action="save-ad" disabled={saving} onClick={() => void save()}>
          {saving ? t('adSaving', '保存中…') : form.id ? t('adSave', '保存する') : t('adPublish', '掲載する')}
        </button>
        <button type="button" className="btn btn--ghost" data-action="close-editor" onClick={onClose}>{t('cancel', 'キャンセル')}</button>
      </div>
    </div>
  );
}
