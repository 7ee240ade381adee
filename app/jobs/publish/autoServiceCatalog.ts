// The workshop catalogue of auto-service companies: certification types, service categories, vehicle
// classes, features and languages (ids as stored, labels through the text tables), the templates that fill
// a new workshop, and the record the backend stores (normalised before every create and update).
export interface CatalogEntry {
  id: string;
  key: string;
  def: string;
  color?: string;
  emoji?: string;
}

const e = (id: string, key: string, def: string, extra: Partial<CatalogEntry> = {}): CatalogEntry => ({ id, key, def, ...extra });

export const CERTIFICATION_TYPES = [
  e('designated_shaken', 'asCertDesignated', '指定工場（民間車検場）', { color: '#059669' }),
  e('certified_workshop', 'asCertCertified', '認証工場', { color: '#0A84FF' }),
  e('specific_maintenance', 'asCertSpecific', '特定整備認証（ADAS）', { color: '#AF52DE' }),
  e('general_service', 'asCertGeneral', '一般整備・タイヤ・ロードサービス', { color: '#FF9500' }),
];

export const SERVICE_CATEGORIES = [
  e('shaken', 'asCatShaken', '車検', { emoji: '🛡️' }),
  e('periodic_inspection', 'asCatPeriodic', '3か月・12か月定期点検', { emoji: '📋' }),
  e('tire_roadside', 'asCatTire', 'タイヤ・24時間ロードサービス', { emoji: '🛞' }),
  e('oil_brake', 'asCatOil', 'オイル・ブレーキ・軽整備', { emoji: '🛢️' }),
  e('reefer_gate', 'asCatReefer', '冷凍機・パワーゲート修理', { emoji: '❄️' }),
  e('body_paint', 'asCatBody', '板金・塗装', { emoji: '🎨' }),
  e('diagnostics_adas', 'asCatDiagnostics', 'OBD診断・DPF・ADAS', { emoji: '💻' }),
  e('wash_coating', 'asCatWash', 'トラック洗車・下回り塗装', { emoji: '✨' }),
];

export const VEHICLE_CLASSES = [
  e('keicar_passenger', 'asVehKei', '軽自動車・乗用車'),
  e('van_keikamotsu', 'asVehVan', '軽貨物・商用バン'),
  e('medium_truck_2t_4t', 'asVehMedium', '2t〜4t中型トラック'),
  e('heavy_truck_10t', 'asVehHeavy', '10t大型トラック'),
  e('trailer_special', 'asVehTrailer', 'トレーラー・特殊車両'),
  e('bus_commercial', 'asVehBus', 'バス・送迎車'),
];

export const SERVICE_FEATURES = [
  e('roadside_24h', 'asFeatRoadside', '24時間ロードサービス'),
  e('mobile_dispatch', 'asFeatMobile', '出張修理'),
  e('same_day_shaken', 'asFeatSameDay', '即日車検'),
  e('heavy_lift_bay', 'asFeatLift', '大型車用リフト'),
  e('loaner_car', 'asFeatLoaner', '無料代車'),
  e('fleet_invoice_ok', 'asFeatInvoice', '法人まとめ請求可'),
  e('weekend_open', 'asFeatWeekend', '土日祝営業'),
  e('credit_card_ok', 'asFeatCard', 'カード・キャッシュレス可'),
  e('multilingual_staff', 'asFeatMultilingual', '多言語スタッフ'),
];

export const SERVICE_LANGUAGES = ['JP', 'UZ', 'EN', 'RU', 'VI', 'ZH', 'NE'];

export interface MenuLine {
  name: string;
  priceYen: number;
  duration: string;
}

/** The workshop editor's form; the same fields the backend stores. */
export interface ServiceForm {
  id?: string;
  title: string;
  shopName: string;
  serviceCategory: string;
  certificationType: string;
  certificationNumber: string;
  vehicleClasses: string[];
  serviceFeatures: string[];
  languages: string[];
  basePriceYen: string;
  priceDisplay: string;
  statutoryFeeNote: string;
  estimatedDuration: string;
  prefecture: string;
  city: string;
  address: string;
  nearestStation: string;
  businessHours: string;
  regularHoliday: string;
  phone: string;
  phoneMode: string;
  description: string;
  serviceMenu: MenuLine[];
}

export interface ServiceTemplate {
  id: string;
  label: { key: string; def: string };
  fill: Partial<ServiceForm>;
}

export const SERVICE_TEMPLATES: ServiceTemplate[] = [
  {
    id: 'tpl_heavy_shaken', label: { key: 'asTplHeavyShaken', def: '🚛 中型・大型トラック車検' },
    fill: {
      serviceCategory: 'shaken', certificationType: 'designated_shaken', vehicleClasses: ['medium_truck_2t_4t', 'heavy_truck_10t'], basePriceYen: '38500',
      serviceFeatures: ['same_day_shaken', 'heavy_lift_bay', 'fleet_invoice_ok'], priceDisplay: '¥38,500〜（法定費用別）', estimatedDuration: '1日〜2日',
      statutoryFeeNote: '自賠責保険料・重量税・印紙代は実費で別途ご請求します。',
      serviceMenu: [{ name: '車検整備基本料（4t）', priceYen: 38500, duration: '1日' }, { name: '車検整備基本料（10t）', priceYen: 55000, duration: '2日' }, { name: '下回りスチーム洗浄', priceYen: 8800, duration: '1時間' }],
    },
  },
  {
    id: 'tpl_tire_roadside', label: { key: 'asTplTireRoadside', def: '🛞 タイヤ交換・24時間出張' },
    fill: {
      serviceCategory: 'tire_roadside', certificationType: 'general_service', basePriceYen: '3300', serviceFeatures: ['roadside_24h', 'mobile_dispatch', 'weekend_open', 'credit_card_ok'],
      priceDisplay: '1本 ¥3,300〜', estimatedDuration: '30分〜',
      serviceMenu: [{ name: 'タイヤ交換（1本）', priceYen: 3300, duration: '30分' }, { name: 'パンク修理', priceYen: 4400, duration: '30分' }, { name: '夜間出張（22時〜6時）', priceYen: 11000, duration: '' }],
    },
  },
  {
    id: 'tpl_passenger_oil_shaken', label: { key: 'asTplPassengerOil', def: '🛢️ 乗用車オイル交換・車検' },
    fill: {
      serviceCategory: 'oil_brake', certificationType: 'certified_workshop', basePriceYen: '4980', vehicleClasses: ['keicar_passenger', 'van_keikamotsu'],
      priceDisplay: '¥4,980〜', estimatedDuration: '30分〜',
      serviceMenu: [{ name: 'エンジンオイル交換', priceYen: 4980, duration: '30分' }, { name: 'ブレーキパッド交換', priceYen: 13200, duration: '1時間' }, { name: '軽自動車車検基本料', priceYen: 19800, duration: '1日' }],
    },
  },
  {
    id: 'tpl_reefer_gate', label: { key: 'asTplReeferGate', def: '❄️ 冷凍機・パワーゲート修理' },
    fill: {
      serviceCategory: 'reefer_gate', certificationType: 'certified_workshop', basePriceYen: '15400', vehicleClasses: ['medium_truck_2t_4t', 'heavy_truck_10t'],
      priceDisplay: '点検 ¥15,400〜', estimatedDuration: '半日〜',
      serviceMenu: [{ name: '冷凍機点検', priceYen: 15400, duration: '2時間' }, { name: 'パワーゲート油圧点検', priceYen: 16500, duration: '2時間' }, { name: 'ガス補充', priceYen: 22000, duration: '1時間' }],
    },
  },
];

export function blankServiceForm(profile: Record<string, unknown>): ServiceForm {
  const s = (k: string) => (typeof profile[k] === 'string' ? (profile[k] as string).trim() : '');
  return {
    title: '', shopName: s('companyName'), serviceCategory: 'shaken', certificationType: 'general_service', certificationNumber: '', vehicleClasses: [],
    serviceFeatures: [], languages: ['JP'], basePriceYen: '', priceDisplay: '', statutoryFeeNote: '', estimatedDuration: '',
    prefecture: s('companyPrefecture') || s('prefecture'), city: s('companyCity'), address: s('companyTown'), nearestStation: '', businessHours: '', regularHoliday: '',
    phone: s('companyPhone') || s('phone'), phoneMode: 'public', description: '', serviceMenu: [],
  };
}

const ids = (entries: CatalogEntry[]) => new Set(entries.map((x) => x.id));
const CATEGORY_IDS = ids(SERVICE_CATEGORIES);
const CERT_IDS = ids(CERTIFICATION_TYPES);
const cut = (text: string, max: number) => [...text.trim()].slice(0, max).join('');
const yen = (v: unknown) => {
  const n = Number(String(v ?? '').normalize('NFKC').replace(/[,¥円\s]/g, ''));
  return Number.isFinite(n) && n > 0 ? Math.round(n) : 0;
};

/** The record sent on create and update: defaults filled, lists cleaned, limits applied. */
export function normalizeServiceRecord(form: ServiceForm, companyName: string): Record<string, unknown> {
  const list = (items: string[]) => items.map((x) => x.trim()).filter(Boolean);
  const languages = list(form.languages).map((l) => l.toUpperCase());
  return {
    title: form.title.trim(),
    shopName: form.shopName.trim() || companyName,
    serviceCategory: CATEGORY_IDS.has(form.serviceCategory) ? form.serviceCategory : 'shaken',
    certificationType: CERT_IDS.has(form.certificationType) ? form.certificationType : 'general_service',
    certificationNumber: form.certificationNumber.trim(),
    vehicleClasses: list(form.vehicleClasses),
    serviceFeatures: list(form.serviceFeatures),
    languages: languages.length ? languages : ['JP'],
    basePriceYen: yen(form.basePriceYen),
    priceDisplay: form.priceDisplay.trim(),
    statutoryFeeNote: form.statutoryFeeNote.trim(),
    estimatedDuration: form.estimatedDuration.trim(),
    prefecture: form.prefecture.trim(),
    city: form.city.trim(),
    address: form.address.trim(),
    nearestStation: form.nearestStation.trim(),
    businessHours: form.businessHours.trim(),
    regularHoliday: form.regularHoliday.trim(),
    phone: form.phone.trim(),
    phoneMode: form.phoneMode || 'public',
    description: form.description.trim(),
    serviceMenu: form.serviceMenu
      .filter((m) => m.name.trim() !== '')
      .slice(0, 10)
      .map((m) => ({ name: cut(m.name, 120), priceYen: Math.max(0, Math.round(Number(m.priceYen) || 0)), duration: cut(m.duration, 60) })),
  };
}

/** The price a workshop is compared by: its base price, else the first amount in its price text, else its cheapest menu line. */
export function servicePriceYen(record: { basePriceYen?: unknown; priceDisplay?: unknown; serviceMenu?: { priceYen?: unknown }[] }): number {
  const base = Number(record.basePriceYen);
  if (Number.isFinite(base) && base > 0) return base;
  const shown = /\d{3,7}/.exec(String(record.priceDisplay ?? '').replace(/,/g, ''));
  if (shown) return Number(shown[0]);
  const menu = (record.serviceMenu ?? []).map((m) => Number(m.priceYen)).filter((n) => Number.isFinite(n) && n > 0);
  return menu.length ? Math.min(...menu) : 0;
}
