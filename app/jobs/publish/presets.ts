// The ready-made values a company starts from: full-editor templates, the quick form's role, salary and
// corridor presets, and the statutory disclosure texts every job ad must carry.

export interface JobTemplate {
  id: string;
  title: string;
  salary: string;
  category: string;
  subcategory: string;
  licenses: string[];
  hours: string;
  description: string;
}

const SCOPES = {
  employmentType: 'fulltime',
  dayOff: 'do_2days',
};

export const JOB_TEMPLATES: JobTemplate[] = [
  { id: 'truck_10t', title: '🚛 10t大型・幹線輸送', salary: '月給 380,000円〜480,000円', category: 'truck', subcategory: 'long_haul_truck', licenses: ['lic_oogata'], hours: 'wh_shift', description: '大型トラック（10t）で主要都市間の幹線輸送をお任せします。決まったルート中心で、手積み・手降ろしはほとんどありません。' },
  { id: 'truck_4t', title: '📦 4t中型・地場ルート', salary: '月給 300,000円〜370,000円', category: 'truck', subcategory: 'driver_truck', licenses: ['lic_chugata'], hours: 'wh_day', description: '4t中型トラックで近隣エリアの企業・店舗へルート配送を行います。日帰り中心で毎日自宅に帰れます。' },
  { id: 'truck_2t', title: '🏪 2t小型・コンビニ/ルート', salary: '月給 270,000円〜330,000円', category: 'truck', subcategory: 'route_delivery', licenses: ['lic_junchugata'], hours: 'wh_day', description: '2tトラックでコンビニ・スーパーへの定期ルート配送です。配送先は固定で、未経験の方も同乗研修から始められます。' },
  { id: 'light_cargo', title: '🚐 軽貨物・宅配ドライバー', salary: '月給 260,000円〜350,000円', category: 'delivery', subcategory: 'delivery_keivan', licenses: ['lic_futsu'], hours: 'wh_day', description: '軽バンで個人宅・事業所へ荷物をお届けします。普通免許で始められ、車両は会社で用意します。' },
  { id: 'bus_driver', title: '🚌 大型バス・送迎運転手', salary: '月給 310,000円〜400,000円', category: 'bus', subcategory: 'driver_bus', licenses: ['lic_oogata_nishu'], hours: 'wh_shift', description: '大型バスで企業・学校の送迎運行を担当します。安全運行を第一に、丁寧な接客をお願いします。' },
  { id: 'taxi_driver', title: '🚕 タクシー乗務員（二種養成可）', salary: '月給 250,000円〜450,000円', category: 'taxi', subcategory: 'driver_taxi', licenses: ['lic_futsu_nishu'], hours: 'wh_shift', description: 'タクシー乗務員として地域のお客様を目的地までお送りします。二種免許の取得費用は会社が負担します。' },
];

export const TEMPLATE_COMMON = SCOPES;

export interface RolePreset {
  id: string;
  label: string;
  category: string;
  subcategory: string;
  licenses: string[];
  title: string;
}

export const ROLE_PRESETS: RolePreset[] = [
  { id: 'truck_10t', label: '大型トラック (10t)', category: 'delivery_driver', subcategory: 'long_distance', licenses: ['lic_oogata'], title: '【10t大型ドライバー】安定ルート輸送・未経験相談可' },
  { id: 'truck_4t', label: '中型トラック (4t)', category: 'delivery_driver', subcategory: 'regional_delivery', licenses: ['lic_chugata'], title: '【4t中型ドライバー】地場ルート配送・日勤中心' },
  { id: 'truck_2t', label: '準中型・小型 (2t)', category: 'delivery_driver', subcategory: 'delivery_local', licenses: ['lic_junchugata'], title: '【2tドライバー】ルート配送・土日休み相談可' },
  { id: 'trailer', label: 'けん引・トレーラー', category: 'delivery_driver', subcategory: 'trailer_transport', licenses: ['lic_kenin', 'lic_oogata'], title: '【トレーラードライバー】海上コンテナ輸送・高収入' },
  { id: 'bus', label: 'バス', category: 'bus', subcategory: 'route_shuttle_bus', licenses: ['lic_oogata_nishu'], title: '【大型バス運転手】送迎・路線バス・二種免許活かせる' },
  { id: 'taxi', label: 'タクシー', category: 'taxi', subcategory: 'passenger_taxi', licenses: ['lic_futsu_nishu'], title: '【タクシー乗務員】二種免許取得支援あり・地域密着' },
];

export const SALARY_PRESETS = [
  { id: 'sal_30_38', min: 300_000, max: 380_000 },
  { id: 'sal_35_45', min: 350_000, max: 450_000 },
  { id: 'sal_40_55', min: 400_000, max: 550_000 },
] as const;
export const DEFAULT_SALARY_PRESET = 'sal_35_45';

export type Lane = 'A' | 'B' | 'C';
export type Track = 'TRACK_C_JP_READY' | 'TRACK_B_IN_JP_CONVERT' | 'TRACK_A_OVERSEAS_SSW';

export interface CorridorPreset {
  id: string;
  tracks: Track[];
  lanes: Lane[];
  isInternational: boolean;
  overseasStrictGate: boolean;
}

export const CORRIDOR_PRESETS: CorridorPreset[] = [
  { id: 'track_c', tracks: ['TRACK_C_JP_READY'], lanes: ['C'], isInternational: false, overseasStrictGate: false },
  { id: 'track_cb', tracks: ['TRACK_C_JP_READY', 'TRACK_B_IN_JP_CONVERT'], lanes: ['C', 'B'], isInternational: false, overseasStrictGate: false },
  { id: 'track_cba', tracks: ['TRACK_C_JP_READY', 'TRACK_B_IN_JP_CONVERT', 'TRACK_A_OVERSEAS_SSW'], lanes: ['C', 'B', 'A'], isInternational: true, overseasStrictGate: true },
];

export const STATUTORY_DEFAULTS = {
  workplaceScopeOfChange: '雇入れ直後：本社・指定営業所 ／ 変更の範囲：会社の定める営業所（転居を伴う転勤なし）',
  dutiesScopeOfChange: '雇入れ直後：貨物自動車等の運転および附帯業務 ／ 変更の範囲：運行管理補助その他会社の定める業務',
  renewalLimitText: '期間の定めなし（正社員・定年65歳／再雇用制度あり）',
  fixedOvertimeDisclosure: '固定残業代なし（時間外労働は法定割増賃金を1分単位で全額別途支給）',
  passiveSmokingMeasure: '屋内原則禁煙（屋外に喫煙スペースあり・乗務車両内禁煙）',
  workHours: '08:00〜17:00（実働8時間・休憩60分・運行ルートにより変動あり）',
  holidayType: '週休2日制',
  employmentType: '正社員',
};

export const DEFAULT_AGENCY_FEE_CAP_YEN = 500_000;

/** The profile may carry the company's own wording of the two disclosures; it wins over ours. */
export function statutoryDefaultsFor(profile: Record<string, unknown>): typeof STATUTORY_DEFAULTS {
  const own = (key: string) => (typeof profile[key] === 'string' && (profile[key] as string).trim()) || '';
  return {
    ...STATUTORY_DEFAULTS,
    fixedOvertimeDisclosure: own('defaultFixedOvertimeDisclosure') || STATUTORY_DEFAULTS.fixedOvertimeDisclosure,
    passiveSmokingMeasure: own('defaultPassiveSmokingMeasure') || STATUTORY_DEFAULTS.passiveSmokingMeasure,
  };
}

export const QUICK_SUBCATEGORY_MAP: Record<string, string> = {
  long_distance: 'long_haul_truck',
  regional_delivery: 'route_delivery',
  trailer_transport: 'container_trailer',
  route_shuttle_bus: 'driver_bus',
  passenger_taxi: 'driver_taxi',
  local_delivery: 'delivery_local',
};

export const PLACEHOLDER_IMAGES = new Set<string>(['/images/placeholder-job.jpg', '/images/placeholder-school.jpg']);
