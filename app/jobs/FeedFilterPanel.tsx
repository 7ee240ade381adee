// The filter panel of the jobs tab: segment, places, distance, job type, Japanese level, benefits, pay,
// licences and the feature chips. A side column on wide windows, a section above the list otherwise.
import { Filter } from 'lucide-react';
import { useT } from '../i18n';
import { formatYen } from '../i18n/money';
import type { AgencyFilter } from './feedFilter';
import { toggled, type FeedFilterModel, type ListKey } from './feedModel';
import {
  BENEFIT_OPTIONS, CHANNEL_OPTIONS, DURATION_OPTIONS, EMPLOYMENT_OPTIONS, HIGHWAY_OPTIONS, HOLIDAY_OPTIONS, LANG_LEVEL_OPTIONS,
  LICENSE_OPTIONS, LOADING_OPTIONS, MIN_SALARY_OPTIONS, RADIUS_OPTIONS, SEGMENT_OPTIONS, SHIFT_OPTIONS, SPECIAL_OPTIONS,
  SPECIAL_SAME_AS_BENEFIT, TIME_SLOT_OPTIONS, TRUCK_OPTIONS, optionName, type FeedOption,
} from './feedOptions';
import { FeedPlaceFilters } from './FeedPlaceFilters';
import { categoryName, jobCategories } from './jobCategories';

export type LocateState = 'idle' | 'locating' | 'granted' | 'denied';

interface Props {
  model: FeedFilterModel;
  role: string;
  locate: LocateState;
  chooseRadius: (km: number) => void;
  resultCount: number;
  onShowResults: () => void;
}

interface ChipProps {
  on: boolean;
  onClick: () => void;
  label: string;
}

const Chip = ({ on, onClick, label }: ChipProps) => (
  <button type="button" className={on ? 'feed-chip on' : 'feed-chip'} aria-pressed={on} onClick={onClick}>{label}</button>
);

const AGENCY_CHIPS: [AgencyFilter, string, string][] = [
  ['all', 'feedAgencyAll', 'すべて'],
  ['pitch_welcome', 'feedAgencyPitchWelcome', '紹介歓迎'],
  ['own_mandates', 'feedAgencyOwnMandates', '自社の受託求人'],
];

export function FeedFilterPanel({ model, role, locate, chooseRadius, resultCount, onShowResults }: Props) {
  const { t, lang } = useT();
  const f = model.filters;
  const listChips = (options: FeedOption[], key: ListKey) => (
    <div className="feed-chips">
      {options.map((o) => <Chip key={o.id} on={f[key].includes(o.id)} onClick={() => model.toggle(key, o.id)} label={optionName(o, lang)} />)}
    </div>
  );
  const one = (options: FeedOption[], value: string, set: (v: string) => void) => (
    <div className="feed-chips">
      {options.map((o) => <Chip key={o.id} on={value === o.id} onClick={() => set(o.id)} label={optionName(o, lang)} />)}
    </div>
  );

  return (
    <section className="feed-panel" aria-label={t('feedFilters', '絞り込み')} data-panel="filters">
      {role === 'agency' && (
        <div className="feed-chips" role="group">
          {AGENCY_CHIPS.map(([id, key, ja]) => (
            <Chip key={id} on={model.agencyFilter === id} onClick={() => model.setAgencyFilter(id)} label={t(key, ja)} />
          ))}
        </div>
      )}

      <h3>{t('feedSectionSegment', '求人の種類')}</h3>
      {one(SEGMENT_OPTIONS, model.segment, model.setSegment)}

      <FeedPlaceFilters model={model} />

      <h3>{t('feedSectionRadius', '現在地からの距離')}</h3>
      <div className="feed-chips">
        {[0, ...RADIUS_OPTIONS].map((km) => (
          <Chip key={km} on={f.selectedRadius === km} onClick={() => chooseRadius(km)}
            label={km === 0 ? t('feedRadiusOff', '指定なし') : t('feedRadiusKm', '{{km}}km以内', { km })} />
        ))}
      </div>
      {locate === 'locating' && <p className="feed-note">{t('feedLocating', '現在地を取得しています…')}</p>}
      {locate === 'denied' && <p className="feed-note">{t('feedLocationDenied', '位置情報を利用できません。端末の設定をご確認ください。')}</p>}

      <h3>{t('feedSectionCategories', '職種')}</h3>
      <div className="feed-chips">
        {jobCategories[0].subcategories.map((s) => (
          <Chip key={s.id} on={f.selectedSubcategories.includes(s.id)} onClick={() => model.toggle('selectedSubcategories', s.id)} label={categoryName(s, lang)} />
        ))}
      </div>

      <h3>{t('feedSectionLangLevel', 'あなたの日本語レベル')}</h3>
      {one(LANG_LEVEL_OPTIONS, model.langLevel, model.setLangLevel)}

      <h3>{t('feedSectionBenefits', '待遇')}</h3>
      <div className="feed-chips">
        {BENEFIT_OPTIONS.filter((o) => o.id !== 'international').map((o) => (
          <Chip key={o.id} on={model.benefits.includes(o.id)} onClick={() => model.setBenefits(toggled(model.benefits, o.id))} label={optionName(o, lang)} />
        ))}
      </div>

      <h3>{t('feedSectionMinSalary', '給与（月給換算）')}</h3>
      <div className="feed-chips">
        {MIN_SALARY_OPTIONS.map((n) => (
          <Chip key={n} on={model.minSalary === n} onClick={() => model.setMinSalary(n)} label={n === 0 ? t('feedMinSalaryAny', '指定なし') : `${formatYen(n)}+`} />
        ))}
      </div>

      <h3>{t('feedSectionLicenses', '必要な免許')}</h3>
      <div className="feed-chips">
        {LICENSE_OPTIONS.map((o) => (
          <Chip key={o.id} on={model.licenses.includes(o.id)} onClick={() => model.setLicenses(toggled(model.licenses, o.id))} label={t(o.labelKey, o.id)} />
        ))}
      </div>

      <h3>{t('feedSectionEmployment', '雇用形態')}</h3>
      {listChips(EMPLOYMENT_OPTIONS, 'selectedEmploymentTypes')}
      <h3>{t('feedSectionDuration', '勤務期間')}</h3>
      {listChips(DURATION_OPTIONS, 'selectedDurations')}
      <h3>{t('feedSectionTimeSlot', '勤務時間帯')}</h3>
      {listChips(TIME_SLOT_OPTIONS, 'selectedTimeSlots')}
      <h3>{t('feedSectionSpecial', '特徴')}</h3>
      {listChips(SPECIAL_OPTIONS.filter((o) => !SPECIAL_SAME_AS_BENEFIT.has(o.id)), 'selectedFeatures')}
      <h3>{t('feedSectionShift', '勤務シフト')}</h3>
      {listChips(SHIFT_OPTIONS, 'selectedFeatures')}
      <h3>{t('feedSectionHoliday', '休日・休暇')}</h3>
      {listChips(HOLIDAY_OPTIONS, 'selectedFeatures')}
      <h3>{t('feedSectionTruck', '車両・装備')}</h3>
      {listChips(TRUCK_OPTIONS, 'selectedFeatures')}
      <h3>{t('feedSectionLoading', '荷役作業')}</h3>
      {listChips(LOADING_OPTIONS, 'selectedFeatures')}
      <h3>{t('feedSectionHighway', '高速道路')}</h3>
      {listChips(HIGHWAY_OPTIONS, 'selectedFeatures')}
      <h3>{t('feedSectionChannel', '採用経路・トラック')}</h3>
      {listChips(CHANNEL_OPTIONS, 'selectedFeatures')}

      <label className="feed-check">
        <input type="checkbox" checked={f.verifiedOnly} onChange={(e) => model.patch({ verifiedOnly: e.target.checked })} /> {t('feedVerifiedOnly', '認証済み企業のみ')}
      </label>
      <div className="feed-panel-actions">
        <button type="button" className="feed-button" onClick={model.reset}>
          <Filter size={14} aria-hidden="true" /> {t('feedResetFilters', '条件をリセット')}
        </button>
        <button type="button" className="feed-button primary feed-show-results" onClick={onShowResults}>
          {t('feedShowResults', '結果を見る（{{count}}）', { count: resultCount })}
        </button>
      </div>
    </section>
  );
}
