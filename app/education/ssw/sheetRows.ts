// The factual sheet's rows in the interface language. The engine words each fact in Japanese and
// English; the other languages are worded here from the row's figures (days, age, pass date).
import type { FactualSheet, FactualSheetItem } from '../../platform/engineRecords';
import type { Translate } from '../../i18n';

const ROW_LABEL: Record<string, { key: string; def: string }> = {
  visa_and_lane: { key: 'sswRowVisa', def: '在留資格と採用ルート' },
  gaimen_3month_stay_and_validity: { key: 'sswRowStay', def: '外免切替：発給国での3か月滞在と免許の有効期間' },
  driving_experience_and_age: { key: 'sswRowExperience', def: '運転経歴と年齢' },
  class_nk_sector_exam: { key: 'sswRowExam', def: '特定技能評価試験' },
  japanese_proficiency: { key: 'sswRowJapanese', def: '日本語能力' },
  new_driver_statutory_training: { key: 'sswRowTraining', def: '新任運転者研修' },
  no_deposit_or_penalty_declaration: { key: 'sswRowDeposit', def: '保証金・違約金がないこと' },
};

const SOURCE_LABEL: Record<FactualSheetItem['sourceStatus'], { key: string; def: string }> = {
  document_attached: { key: 'sswSourceAttached', def: '書類添付あり' },
  self_reported: { key: 'sswSourceSelf', def: '自己申告' },
  not_entered: { key: 'sswSourceNone', def: '未入力' },
};

const num = (v: unknown): string => (typeof v === 'number' && Number.isFinite(v) ? String(v) : typeof v === 'string' ? v : '');
const calc = (sheet: FactualSheet, name: string): Record<string, unknown> => (sheet.calculations?.[name] ?? {}) as Record<string, unknown>;

export function rowLabel(t: Translate, item: FactualSheetItem): string {
  const label = ROW_LABEL[item.id];
  return label ? t(label.key, label.def) : item.labelJa;
}

export function sourceLabel(t: Translate, item: FactualSheetItem): string {
  const label = SOURCE_LABEL[item.sourceStatus] ?? SOURCE_LABEL.not_entered;
  return t(label.key, label.def);
}

export function factText(t: Translate, item: FactualSheetItem, sheet: FactualSheet): string {
  const notEntered = t('sswFactNotEntered', '未入力');
  switch (item.id) {
    case 'visa_and_lane':
      // The status is an official Japanese name or an id, and the lane a letter: the same in every language.
      return item.fact.replace(/^not entered/, notEntered);
    case 'gaimen_3month_stay_and_validity':
      if (item.factJa === '日本の運転免許を保有') return t('sswFactHoldsJp', '日本の運転免許を保有');
      if (item.sourceStatus === 'not_entered') return notEntered;
      return t('sswFactStayDays', '発給国に{{days}}日滞在', { days: num(calc(sheet, 'gaimenStayLegacy').daysInCountry) || '0' });
    case 'driving_experience_and_age': {
      const age = num(calc(sheet, 'age').years);
      if (!age) return notEntered;
      return t('sswFactAge', '{{age}}歳・運転歴{{days}}日', { age, days: num(calc(sheet, 'drivingExperience').netDays) || '0' });
    }
    case 'class_nk_sector_exam': {
      if (item.sourceStatus === 'not_entered') return notEntered;
      const date = num(calc(sheet, 'sectorExam').passDate);
      return date ? t('sswFactPassedOn', '{{date}}に合格', { date }) : t('sswFactSelfDeclared', '合格（自己申告）');
    }
    case 'japanese_proficiency':
      return item.sourceStatus === 'not_entered' ? notEntered : item.fact;
    case 'new_driver_statutory_training':
      if (item.sourceStatus === 'not_entered') return notEntered;
      return item.fact === 'completed' ? t('sswFactDone', '修了') : t('sswFactNotDone', '未修了');
    case 'no_deposit_or_penalty_declaration':
      if (item.sourceStatus === 'not_entered') return notEntered;
      return item.fact === 'confirmed' ? t('sswFactConfirmed', '確認済み') : t('sswFactNotConfirmed', '未確認');
    default:
      return item.sourceStatus === 'not_entered' ? notEntered : item.fact;
  }
}
