// The filters in force, each as a named chip that removes it: whatever set a filter (the panel, a home
// card, a link), the reader sees it above the list and can take it off.
import { formatYen } from '../i18n/money';
import type { FeedFilterModel } from './feedModel';
import {
  BENEFIT_OPTIONS, CHANNEL_OPTIONS, DURATION_OPTIONS, EMPLOYMENT_OPTIONS, HIGHWAY_OPTIONS, HOLIDAY_OPTIONS, LANG_LEVEL_OPTIONS,
  LICENSE_OPTIONS, LOADING_OPTIONS, SEGMENT_OPTIONS, SHIFT_OPTIONS, SPECIAL_OPTIONS, TIME_SLOT_OPTIONS, TRUCK_OPTIONS, findOption,
  optionName, type FeedOption,
} from './feedOptions';
import { categoryName, jobCategories } from './jobCategories';
import { localizeMany, type LocalizeRequest } from './places';

type Translate = (key: string, defaultText: string, options?: Record<string, unknown>) => string;

export interface ActiveFilter {
  key: string;
  label: string;
  remove: () => void;
}

const FEATURE_TABLES = [SPECIAL_OPTIONS, SHIFT_OPTIONS, HOLIDAY_OPTIONS, TRUCK_OPTIONS, LOADING_OPTIONS, HIGHWAY_OPTIONS, CHANNEL_OPTIONS];
const AGENCY_KEYS = { pitch_welcome: ['feedAgencyPitchWelcome', '紹介歓迎'], own_mandates: ['feedAgencyOwnMandates', '自社の受託求人'] } as const;

/** Place names in the reader's language, in one engine call; as written when the engine is not there. */
function placeNames(requests: LocalizeRequest[]): string[] {
  if (requests.length === 0) return [];
  try {
    return localizeMany(requests);
  } catch {
    return requests.map((r) => r.value);
  }
}

function subcategoryName(id: string, lang: string): string {
  for (const c of jobCategories) {
    if (c.id === id) return categoryName(c, lang);
    const sub = c.subcategories.find((s) => s.id === id);
    if (sub) return categoryName(sub, lang);
  }
  return id;
}

export function activeFilters(m: FeedFilterModel, lang: string, t: Translate): ActiveFilter[] {
  const f = m.filters;
  const out: ActiveFilter[] = [];
  const add = (key: string, label: string, remove: () => void) => out.push({ key, label, remove });
  const name = (table: FeedOption[][], id: string) => {
    const o = findOption(table, id);
    return o ? optionName(o, lang) : id;
  };

  if (m.segment !== 'all') add('segment', name([SEGMENT_OPTIONS], m.segment), () => m.setSegment('all'));

  const places: LocalizeRequest[] = [];
  if (m.prefecture !== 'all') places.push({ kind: 'prefecture', value: m.prefecture, language: lang });
  for (const c of m.cities) places.push({ kind: 'city', value: c.includes('::') ? c.slice(c.indexOf('::') + 2) : c, language: lang });
  for (const l of f.selectedLines) places.push({ kind: 'line', value: l, language: lang });
  for (const s of f.selectedStations) places.push({ kind: 'station', value: s, language: lang });
  const names = placeNames(places);
  let i = 0;
  if (m.prefecture !== 'all') add('prefecture', names[i++], () => m.choosePrefecture('all'));
  for (const c of m.cities) add(`city:${c}`, names[i++], () => m.removeCity(c));
  for (const l of f.selectedLines) add(`line:${l}`, names[i++], () => m.toggle('selectedLines', l));
  for (const s of f.selectedStations) add(`station:${s}`, names[i++], () => m.toggle('selectedStations', s));

  if (m.stationQuery.trim()) {
    add('stationQuery', t('feedChipStationQuery', '駅・路線: {{text}}', { text: m.stationQuery.trim() }), () => m.setStationQuery(''));
  }
  if (m.nearStation) add('nearStation', t('feedNearStation', '駅徒歩10分以内'), () => m.setNearStation(false));
  if (f.selectedRadius > 0) add('radius', t('feedRadiusKm', '{{km}}km以内', { km: f.selectedRadius }), () => m.patch({ selectedRadius: 0 }));
  if (m.minSalary > 0) add('minSalary', `${formatYen(m.minSalary)}+`, () => m.setMinSalary(0));
  if (m.langLevel !== 'all') {
    add('langLevel', t('feedChipJapanese', '日本語: {{level}}', { level: name([LANG_LEVEL_OPTIONS], m.langLevel) }), () => m.setLangLevel('all'));
  }
  for (const id of m.licenses) {
    const option = LICENSE_OPTIONS.find((o) => o.id === id);
    add(`license:${id}`, option ? t(option.labelKey, id) : id, () => m.setLicenses(m.licenses.filter((x) => x !== id)));
  }
  for (const id of m.benefits) add(`benefit:${id}`, name([BENEFIT_OPTIONS], id), () => m.setBenefits(m.benefits.filter((x) => x !== id)));
  for (const id of [...f.selectedJobCategories, ...f.selectedSubcategories]) {
    const key = f.selectedJobCategories.includes(id) ? 'selectedJobCategories' : 'selectedSubcategories';
    add(`category:${id}`, subcategoryName(id, lang), () => m.toggle(key, id));
  }
  for (const id of f.selectedEmploymentTypes) add(`employment:${id}`, name([EMPLOYMENT_OPTIONS], id), () => m.toggle('selectedEmploymentTypes', id));
  for (const id of f.selectedDurations) add(`duration:${id}`, name([DURATION_OPTIONS], id), () => m.toggle('selectedDurations', id));
  for (const id of f.selectedTimeSlots) add(`time:${id}`, name([TIME_SLOT_OPTIONS], id), () => m.toggle('selectedTimeSlots', id));
  for (const id of f.selectedFeatures) add(`feature:${id}`, name(FEATURE_TABLES, id), () => m.toggle('selectedFeatures', id));
  if (f.verifiedOnly) add('verified', t('feedVerifiedOnly', '認証済み企業のみ'), () => m.patch({ verifiedOnly: false }));
  if (m.agencyFilter !== 'all') {
    const [key, ja] = AGENCY_KEYS[m.agencyFilter];
    add('agency', t(key, ja), () => m.setAgencyFilter('all'));
  }
  return out;
}
