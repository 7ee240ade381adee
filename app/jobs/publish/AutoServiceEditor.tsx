// The workshop editor of auto-service companies: a template to start from, the service, certification,
// vehicles, features and languages of the workshop, prices with a menu of up to ten lines, location and
// contact. The form is kept as a draft on the device until the server has stored the workshop, so a server
// that does not take workshops yet loses nothing.
import { useEffect, useRef, useState, type ChangeEvent } from 'react';
import { useT } from '../../i18n';
import { readUserDraft, removeUserDraft, writeUserDraft } from '../../session/drafts';
import {
  blankServiceForm, CERTIFICATION_TYPES, normalizeServiceRecord, SERVICE_CATEGORIES, SERVICE_FEATURES, SERVICE_LANGUAGES, SERVICE_TEMPLATES, VEHICLE_CLASSES,
  type CatalogEntry, type MenuLine, type ServiceForm,
} from './autoServiceCatalog';
import { DRAFT_DELAY_MS } from './drafts';
import { Field } from './Field';
import { PrefecturePicker } from './PrefecturePicker';
import { createService, updateService } from './servicesApi';

export const SERVICE_DRAFT_SECTION = 'auto_service_editor';
const MAX_MENU = 10;

export interface AutoServiceEditorProps {
  profile: Record<string, unknown>;
  companyName: string;
  draftOwner: string;
  onSaved: (record: Record<string, unknown>) => void;
  onClose: () => void;
}

const toggle = (list: string[], value: string) => (list.includes(value) ? list.filter((v) => v !== value) : [...list, value]);

export function AutoServiceEditor({ profile, companyName, draftOwner, onSaved, onClose }: AutoServiceEditorProps) {
  const { t } = useT();
  const [form, setForm] = useState<ServiceForm>(() => ({ ...blankServiceForm(profile), ...readUserDraft<Partial<ServiceForm>>(SERVICE_DRAFT_SECTION, {}, draftOwner) }));
  const [error, setError] = useState('');
  const [saving, setSaving] = useState(false);
  const savingRef = useRef(false);
  const set = <K extends keyof ServiceForm>(key: K, value: ServiceForm[K]) => setForm((f) => ({ ...f, [key]: value }));
  const text = (key: keyof ServiceForm) => ({
    name: String(key),
    value: String(form[key] ?? ''),
    onChange: (e: ChangeEvent<HTMLInputElement | HTMLTextAreaElement>) => set(key, e.target.value as never),
  });

  useEffect(() => {
    const timer = setTimeout(() => writeUserDraft(SERVICE_DRAFT_SECTION, form, draftOwner), DRAFT_DELAY_MS);
    return () => clearTimeout(timer);
  }, [form, draftOwner]);

  const chips = (name: string, entries: CatalogEntry[], selected: string[], onToggle: (id: string) => void) => (
    <div className="ad-chips" data-chips={name}>
      {entries.map((x) => (
        <button key={x.id} type="button" className="ad-chip" aria-pressed={selected.includes(x.id)} data-value={x.id} onClick={() => onToggle(x.id)}>
          {x.emoji ? `${x.emoji} ` : ''}{t(x.key, x.def)}
        </button>
      ))}
    </div>
  );
  const setMenu = (index: number, patch: Partial<MenuLine>) => set('serviceMenu', form.serviceMenu.map((m, i) => (i === index ? { ...m, ...patch } : m)));

  const save = async () => {
    if (savingRef.current) return;
    if (!form.title.trim()) {
      setError(t('asTitleRequired', 'サービス名を入力してください'));
      return;
    }
    savingRef.current = true;
    setSaving(true);
    setError('');
    try {
      const record = normalizeServiceRecord(form, companyName);
      const saved = form.id ? await updateService(form.id, record) : await createService(record);
      removeUserDraft(SERVICE_DRAFT_SECTION, draftOwner);
      onSaved({ ...record, ...saved });
    } catch (failure) {
      const status = (failure as { status?: number }).status;
      setError(status === 404
        ? t('asNotAvailable', '整備工場の掲載はまだご利用いただけません。入力内容はこの端末に下書きとして保存されています。')
        : `${t('asSaveFailed', '整備工場の保存に失敗しました。通信環境を確認して再度お試しください。入力内容は保持されています。')} (${(failure as Error).message})`);
    } finally {
      savingRef.current = false;
      setSaving(false);
    }
  };

  return (
    <div className="ad-editor" data-editor="auto_service">
      <h2>{form.id ? t('asEditTitle', '整備工場・サービスを編集') : t('asNewTitle', '整備工場・サービスを掲載')}</h2>
      {error && <p className="ad-alert" role="alert" data-save-error>{error}</p>}
      {!form.id && (
        <fieldset>
          <legend>{t('adTemplates', 'テンプレートから作成')}</legend>
          <div className="ad-chips">
            {SERVICE_TEMPLATES.map((tpl) => (
              <button key={tpl.id} type="button" className="ad-chip" data-template={tpl.id} onClick={() => setForm((f) => ({ ...f, ...tpl.fill }))}>{t(tpl.label.key, tpl.label.def)}</button>
            ))}
          </div>
        </fieldset>
      )}
      <Field name="title" label={t('asTitle', 'サービス名')}><input {...text('title')} maxLength={120} /></Field>
      <Field name="shopName" label={t('asShopName', '店舗・工場名')}><input {...text('shopName')} /></Field>
      <Field name="serviceCategory" label={t('asCategory', 'サービスの種類')}>
        <select name="serviceCategory" value={form.serviceCategory} onChange={(e) => set('serviceCategory', e.target.value)}>
          {SERVICE_CATEGORIES.map((c) => <option key={c.id} value={c.id}>{c.emoji} {t(c.key, c.def)}</option>)}
        </select>
      </Field>
      <div className="ad-row">
        <Field name="certificationType" label={t('asCertification', '認証の種類')}>
          <select name="certificationType" value={form.certificationType} onChange={(e) => set('certificationType', e.target.value)}>
            {CERTIFICATION_TYPES.map((c) => <option key={c.id} value={c.id}>{t(c.key, c.def)}</option>)}
          </select>
        </Field>
        <Field name="certificationNumber" label={t('asCertNumber', '認証番号')}><input {...text('certificationNumber')} /></Field>
      </div>
      <Field name="vehicleClasses" label={t('asVehicles', '対応車種')}>{chips('vehicleClasses', VEHICLE_CLASSES, form.vehicleClasses, (id) => set('vehicleClasses', toggle(form.vehicleClasses, id)))}</Field>
      <Field name="serviceFeatures" label={t('asFeatures', '特徴')}>{chips('serviceFeatures', SERVICE_FEATURES, form.serviceFeatures, (id) => set('serviceFeatures', toggle(form.serviceFeatures, id)))}</Field>
      <Field name="languages" label={t('supportedLanguagesLabel', '対応言語')}>
        {chips('languages', SERVICE_LANGUAGES.map((l) => ({ id: l, key: l, def: l })), form.languages, (id) => set('languages', toggle(form.languages, id)))}
      </Field>
      <fieldset>
        <legend>{t('asPrices', '料金')}</legend>
        <div className="ad-row">
          <Field name="basePriceYen" label={t('asBasePrice', '基本料金（円）')}><input {...text('basePriceYen')} inputMode="numeric" /></Field>
          <Field name="priceDisplay" label={t('asPriceDisplay', '料金の表示')}><input {...text('priceDisplay')} placeholder="¥12,800〜" /></Field>
        </div>
        <Field name="statutoryFeeNote" label={t('asStatutoryNote', '法定費用についての注記')}><input {...text('statutoryFeeNote')} /></Field>
        <Field name="estimatedDuration" label={t('asDuration', '作業時間の目安')}><input {...text('estimatedDuration')} /></Field>
        <span className="ad-field__label">{t('asMenu', 'メニュー（税込・10件まで）')}</span>
        {form.serviceMenu.map((m, i) => (
          <div key={i} className="ad-row" data-menu-line={i}>
            <input name="menuName" aria-label={t('asMenuName', '項目')} value={m.name} maxLength={120} onChange={(e) => setMenu(i, { name: e.target.value })} />
            <input name="menuPrice" aria-label={t('asMenuPrice', '料金（円）')} inputMode="numeric" value={m.priceYen || ''} onChange={(e) => setMenu(i, { priceYen: Number(e.target.value.replace(/\D/g, '')) || 0 })} />
            <input name="menuDuration" aria-label={t('asMenuDuration', '時間')} value={m.duration} maxLength={60} onChange={(e) => setMenu(i, { duration: e.target.value })} />
            <button type="button" className="btn btn--ghost btn--small" onClick={() => set('serviceMenu', form.serviceMenu.filter((_, j) => j !== i))}>{t('remove', '削除')}</button>
          </div>
        ))}
        <button type="button" className="btn btn--secondary btn--small" data-action="add-menu-line" disabled={form.serviceMenu.length >= MAX_MENU}
          onClick={() => set('serviceMenu', [...form.serviceMenu, { name: '', priceYen: 0, duration: '' }])}>
          {t('asAddMenu', '＋ メニューを追加')}
        </button>
      </fieldset>
      <fieldset>
        <legend>{t('addressLabel', '住所')}</legend>
        <Field name="prefecture" label={t('adPrefecture', '都道府県')}><PrefecturePicker name="prefecture" value={form.prefecture} onChange={(v) => set('prefecture', v)} /></Field>
        <Field name="city" label={t('adCity', '市区町村')}><input {...text('city')} /></Field>
        <Field name="address" label={t('adTown', '町名・番地')}><input {...text('address')} /></Field>
        <Field name="nearestStation" label={t('asNearest', '最寄り駅・インターチェンジ')}><input {...text('nearestStation')} /></Field>
        <div className="ad-row">
          <Field name="businessHours" label={t('asHours', '営業時間')}><input {...text('businessHours')} /></Field>
          <Field name="regularHoliday" label={t('asHoliday', '定休日')}><input {...text('regularHoliday')} /></Field>
        </div>
      </fieldset>
      <fieldset>
        <legend>{t('adContact', '連絡先')}</legend>
        <Field name="phone" label={t('phoneLabel', '電話番号')}><input {...text('phone')} inputMode="tel" /></Field>
        <label><input type="checkbox" name="inquiryOnly" checked={form.phoneMode === 'inquiry_only'} onChange={(e) => set('phoneMode', e.target.checked ? 'inquiry_only' : 'public')} /> {t('asInquiryOnly', '電話番号を表示せず、問い合わせフォームだけで受け付ける')}</label>
      </fieldset>
      <Field name="description" label={t('asDescription', '紹介文')}><textarea {...text('description')} rows={5} maxLength={2000} /></Field>
      <div className="my-ads__actions">
        <button type="button" className="btn btn--primary" data-action="save-service" disabled={saving} onClick={() => void save()}>{saving ? t('adSaving', '保存中…') : t('adPublish', '掲載する')}</button>
        <button type="button" className="btn btn--ghost" data-action="close-editor" onClick={onClose}>{t('cancel', 'キャンセル')}</button>
      </div>
    </div>
  );
}
