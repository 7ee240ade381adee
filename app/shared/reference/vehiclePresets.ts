// The vehicle picker's catalogue: eras and presets of well-known Japanese cars and trucks with their
// outer dimensions (metres) and weight (tonnes) as decimal strings, which truck routing reads as the
// vehicle's size. Ids are stored in the profile's vehicles, so they never change.

export type VehicleEraId = 'all' | 'classic' | 'jdm_golden' | 'modern';
export type VehicleType = 'car' | 'truck_10t' | 'truck_4t' | 'truck_2t' | 'kei_truck';
export type VehicleBodyStyle = 'sedan' | 'hatchback' | 'suv' | 'wing_body' | 'van' | 'flatbed' | 'box_truck' | 'minivan' | 'dump_truck';

export interface VehicleEra {
  id: VehicleEraId;
  label: string;
  icon: string;
}

export interface VehiclePreset {
  id: string;
  make: string;
  makeJa: string;
  model: string;
  modelJa: string;
  era: Exclude<VehicleEraId, 'all'>;
  year: string;
  type: VehicleType;
  bodyStyle: VehicleBodyStyle;
  photoUrl: string | null;
  specs: { height: string; width: string; length: string; weight: string };
}

export const VEHICLE_ERAS: readonly VehicleEra[] = [
  { id: 'all', label: 'Barcha Davrlar', icon: '🌐' },
  { id: 'classic', label: 'Klassik Meros (1950-1979)', icon: '🏛️' },
  { id: 'jdm_golden', label: 'Oltin JDM Davri (1980-1999)', icon: '🏎️' },
  { id: 'modern', label: 'Zamonaviy Flot (2000-2026)', icon: '⚡' },
];

export const VEHICLE_PRESETS: readonly VehiclePreset[] = [
  { id: 'ty_hiace', make: 'Toyota', makeJa: 'トヨタ', model: 'HiAce', modelJa: 'ハイエース (商用バン)', era: 'modern', year: '2024', type: 'car', bodyStyle: 'van', photoUrl: '/images/presets/toyota_hiace.jpg', specs: { height: '1.98', width: '1.69', length: '4.69', weight: '1.92' } },
  { id: 'ty_harrier', make: 'Toyota', makeJa: 'トヨタ', model: 'Harrier', modelJa: 'ハリアー (SUV)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'suv', photoUrl: '/images/presets/toyota_harrier.jpg', specs: { height: '1.66', width: '1.855', length: '4.74', weight: '1.62' } },
  { id: 'ty_landcruiser300', make: 'Toyota', makeJa: 'トヨタ', model: 'Land Cruiser 300', modelJa: 'ランドクルーザー300 (大型SUV)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'suv', photoUrl: '/images/presets/toyota_landcruiser300.jpg', specs: { height: '1.925', width: '1.98', length: '4.985', weight: '2.50' } },
  { id: 'ty_probox', make: 'Toyota', makeJa: 'トヨタ', model: 'Probox', modelJa: 'プロボックス (営業用バン)', era: 'modern', year: '2022', type: 'car', bodyStyle: 'van', photoUrl: '/images/presets/toyota_probox.jpg', specs: { height: '1.525', width: '1.69', length: '4.245', weight: '1.13' } },
  { id: 'ty_scion_frs', make: 'Toyota', makeJa: 'トヨタ', model: 'Scion FR-S / 86', modelJa: '86 (スポーツクーペ)', era: 'modern', year: '2016', type: 'car', bodyStyle: 'hatchback', photoUrl: '/images/presets/toyota_scion_frs.jpg', specs: { height: '1.285', width: '1.775', length: '4.24', weight: '1.25' } },
  { id: 'ty_alphard', make: 'Toyota', makeJa: 'トヨタ', model: 'Alphard', modelJa: 'アルファード (高級ミニバン)', era: 'modern', year: '2024', type: 'car', bodyStyle: 'minivan', photoUrl: null, specs: { height: '1.935', width: '1.85', length: '4.995', weight: '2.16' } },
  { id: 'ty_camry', make: 'Toyota', makeJa: 'トヨタ', model: 'Camry', modelJa: 'カムリ (セダン)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.445', width: '1.84', length: '4.885', weight: '1.57' } },
  { id: 'ty_prius', make: 'Toyota', makeJa: 'トヨタ', model: 'Prius', modelJa: 'プリウス (ハイブリッド)', era: 'modern', year: '2024', type: 'car', bodyStyle: 'hatchback', photoUrl: null, specs: { height: '1.42', width: '1.78', length: '4.60', weight: '1.42' } },
  { id: 'ty_crown', make: 'Toyota', makeJa: 'トヨタ', model: 'Crown', modelJa: 'クラウン (セダン)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.54', width: '1.84', length: '4.93', weight: '1.79' } },
  { id: 'ty_supra_jza80', make: 'Toyota', makeJa: 'トヨタ', model: 'Supra (JZA80)', modelJa: 'スープラ JZA80 (1993)', era: 'jdm_golden', year: '1993', type: 'car', bodyStyle: 'hatchback', photoUrl: null, specs: { height: '1.275', width: '1.81', length: '4.52', weight: '1.51' } },
  { id: 'ty_ae86_trueno', make: 'Toyota', makeJa: 'トヨタ', model: 'Sprinter Trueno (AE86)', modelJa: 'スプリンタートレノ AE86 (1983)', era: 'jdm_golden', year: '1983', type: 'car', bodyStyle: 'hatchback', photoUrl: null, specs: { height: '1.335', width: '1.625', length: '4.205', weight: '0.94' } },
  { id: 'ty_chaser_jzx100', make: 'Toyota', makeJa: 'トヨタ', model: 'Chaser (JZX100)', modelJa: 'チェイサー JZX100 (1996)', era: 'jdm_golden', year: '1996', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.40', width: '1.755', length: '4.715', weight: '1.51' } },
  { id: 'ty_mr2_sw20', make: 'Toyota', makeJa: 'トヨタ', model: 'MR2 (SW20)', modelJa: 'MR2 SW20 (1989)', era: 'jdm_golden', year: '1989', type: 'car', bodyStyle: 'hatchback', photoUrl: null, specs: { height: '1.235', width: '1.695', length: '4.17', weight: '1.24' } },
  { id: 'ty_2000gt_classic', make: 'Toyota', makeJa: 'トヨタ', model: '2000GT (1967)', modelJa: 'トヨタ2000GT (1967)', era: 'classic', year: '1967', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.16', width: '1.60', length: '4.175', weight: '1.12' } },
  { id: 'ty_celica_ta22', make: 'Toyota', makeJa: 'トヨタ', model: 'Celica (TA22)', modelJa: 'セリカ TA22 (1970)', era: 'classic', year: '1970', type: 'car', bodyStyle: 'hatchback', photoUrl: null, specs: { height: '1.31', width: '1.60', length: '4.165', weight: '0.94' } },
  { id: 'ns_skyline_sedan', make: 'Nissan', makeJa: '日産', model: 'Skyline (V37)', modelJa: 'スカイライン (セダン)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'sedan', photoUrl: '/images/presets/nissan_skyline.jpg', specs: { height: '1.44', width: '1.82', length: '4.81', weight: '1.70' } },
  { id: 'ns_gtr_r35', make: 'Nissan', makeJa: '日産', model: 'GT-R (R35)', modelJa: 'GT-R R35', era: 'modern', year: '2024', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.37', width: '1.895', length: '4.71', weight: '1.76' } },
  { id: 'ns_caravan', make: 'Nissan', makeJa: '日産', model: 'Caravan (NV350)', modelJa: 'キャラバン (商用バン)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'van', photoUrl: null, specs: { height: '1.99', width: '1.695', length: '4.695', weight: '1.95' } },
  { id: 'ns_serena', make: 'Nissan', makeJa: '日産', model: 'Serena', modelJa: 'セレナ (ミニバン)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'minivan', photoUrl: null, specs: { height: '1.87', width: '1.695', length: '4.69', weight: '1.72' } },
  { id: 'ns_skyline_r34', make: 'Nissan', makeJa: '日産', model: 'Skyline GT-R (BNR34)', modelJa: 'スカイライン GT-R BNR34 (1999)', era: 'jdm_golden', year: '1999', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.36', width: '1.785', length: '4.60', weight: '1.56' } },
  { id: 'ns_skyline_r32', make: 'Nissan', makeJa: '日産', model: 'Skyline GT-R (BNR32)', modelJa: 'スカイライン GT-R BNR32 (1989)', era: 'jdm_golden', year: '1989', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.34', width: '1.755', length: '4.545', weight: '1.43' } },
  { id: 'ns_silvia_s15', make: 'Nissan', makeJa: '日産', model: 'Silvia (S15)', modelJa: 'シルビア S15 (1999)', era: 'jdm_golden', year: '1999', type: 'car', bodyStyle: 'hatchback', photoUrl: null, specs: { height: '1.285', width: '1.695', length: '4.445', weight: '1.24' } },
  { id: 'ns_fairlady_z32', make: 'Nissan', makeJa: '日産', model: 'Fairlady Z (Z32)', modelJa: 'フェアレディZ Z32 (1989)', era: 'jdm_golden', year: '1989', type: 'car', bodyStyle: 'hatchback', photoUrl: null, specs: { height: '1.25', width: '1.79', length: '4.31', weight: '1.51' } },
  { id: 'ns_fairlady_240z', make: 'Nissan', makeJa: '日産', model: 'Fairlady 240Z (S30)', modelJa: 'フェアレディ240Z S30 (1969)', era: 'classic', year: '1969', type: 'car', bodyStyle: 'hatchback', photoUrl: null, specs: { height: '1.285', width: '1.63', length: '4.115', weight: '1.01' } },
  { id: 'ns_skyline_kenmeri', make: 'Nissan', makeJa: '日産', model: 'Skyline "Ken & Mary" (C110)', modelJa: 'スカイライン ケンメリ C110 (1972)', era: 'classic', year: '1972', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.38', width: '1.625', length: '4.46', weight: '1.15' } },
  { id: 'hd_civic_fl5', make: 'Honda', makeJa: 'ホンダ', model: 'Civic Type R (FL5)', modelJa: 'シビック タイプR FL5', era: 'modern', year: '2023', type: 'car', bodyStyle: 'hatchback', photoUrl: null, specs: { height: '1.405', width: '1.89', length: '4.595', weight: '1.43' } },
  { id: 'hd_nbox', make: 'Honda', makeJa: 'ホンダ', model: 'N-VAN (Kei Cargo)', modelJa: 'N-VAN (軽貨物バン)', era: 'modern', year: '2023', type: 'kei_truck', bodyStyle: 'van', photoUrl: null, specs: { height: '1.945', width: '1.475', length: '3.395', weight: '0.97' } },
  { id: 'hd_vezel', make: 'Honda', makeJa: 'ホンダ', model: 'Vezel / HR-V', modelJa: 'ヴェゼル (SUV)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'suv', photoUrl: null, specs: { height: '1.59', width: '1.79', length: '4.33', weight: '1.38' } },
  { id: 'hd_nsx_na1', make: 'Honda', makeJa: 'ホンダ', model: 'NSX (NA1)', modelJa: 'NSX NA1 (1990)', era: 'jdm_golden', year: '1990', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.17', width: '1.81', length: '4.43', weight: '1.35' } },
  { id: 'hd_s2000_ap1', make: 'Honda', makeJa: 'ホンダ', model: 'S2000 (AP1)', modelJa: 'S2000 AP1 (1999)', era: 'jdm_golden', year: '1999', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.285', width: '1.75', length: '4.135', weight: '1.24' } },
  { id: 'hd_integra_dc2', make: 'Honda', makeJa: 'ホンダ', model: 'Integra Type R (DC2)', modelJa: 'インテグラ タイプR DC2 (1995)', era: 'jdm_golden', year: '1995', type: 'car', bodyStyle: 'hatchback', photoUrl: null, specs: { height: '1.32', width: '1.695', length: '4.38', weight: '1.08' } },
  { id: 'hd_s600_classic', make: 'Honda', makeJa: 'ホンダ', model: 'S600 (1964)', modelJa: 'ホンダS600 (1964)', era: 'classic', year: '1964', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.20', width: '1.40', length: '3.30', weight: '0.72' } },
  { id: 'mz_cx5', make: 'Mazda', makeJa: 'マツダ', model: 'CX-5', modelJa: 'CX-5 (SUV)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'suv', photoUrl: null, specs: { height: '1.69', width: '1.845', length: '4.575', weight: '1.62' } },
  { id: 'mz_roadster_nd', make: 'Mazda', makeJa: 'マツダ', model: 'Roadster / MX-5 (ND)', modelJa: 'ロードスター ND', era: 'modern', year: '2023', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.235', width: '1.735', length: '3.915', weight: '1.02' } },
  { id: 'mz_rx7_fd3s', make: 'Mazda', makeJa: 'マツダ', model: 'RX-7 (FD3S)', modelJa: 'RX-7 FD3S (1992)', era: 'jdm_golden', year: '1992', type: 'car', bodyStyle: 'hatchback', photoUrl: null, specs: { height: '1.23', width: '1.76', length: '4.285', weight: '1.26' } },
  { id: 'mz_rx7_fc3s', make: 'Mazda', makeJa: 'マツダ', model: 'Savanna RX-7 (FC3S)', modelJa: 'サバンナRX-7 FC3S (1985)', era: 'jdm_golden', year: '1985', type: 'car', bodyStyle: 'hatchback', photoUrl: null, specs: { height: '1.265', width: '1.69', length: '4.31', weight: '1.22' } },
  { id: 'mz_cosmo_classic', make: 'Mazda', makeJa: 'マツダ', model: 'Cosmo Sport (1967)', modelJa: 'コスモスポーツ (1967)', era: 'classic', year: '1967', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.165', width: '1.595', length: '4.14', weight: '0.94' } },
  { id: 'sb_wrx_sti_vab', make: 'Subaru', makeJa: 'スバル', model: 'WRX STI (VAB)', modelJa: 'WRX STI VAB', era: 'modern', year: '2019', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.475', width: '1.795', length: '4.595', weight: '1.49' } },
  { id: 'sb_forester', make: 'Subaru', makeJa: 'スバル', model: 'Forester', modelJa: 'フォレスター (SUV)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'suv', photoUrl: null, specs: { height: '1.73', width: '1.815', length: '4.64', weight: '1.57' } },
  { id: 'sb_impreza_22b', make: 'Subaru', makeJa: 'スバル', model: 'Impreza 22B STi (1998)', modelJa: 'インプレッサ 22B STi (1998)', era: 'jdm_golden', year: '1998', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.39', width: '1.77', length: '4.365', weight: '1.27' } },
  { id: 'mb_evo_vi_tm', make: 'Mitsubishi', makeJa: '三菱', model: 'Lancer Evolution VI TME', modelJa: 'ランサーエボリューションVI TME (1999)', era: 'jdm_golden', year: '1999', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.405', width: '1.77', length: '4.35', weight: '1.36' } },
  { id: 'mb_evo_x', make: 'Mitsubishi', makeJa: '三菱', model: 'Lancer Evolution X', modelJa: 'ランサーエボリューションX', era: 'modern', year: '2015', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.48', width: '1.81', length: '4.495', weight: '1.53' } },
  { id: 'mb_pajero_v55w', make: 'Mitsubishi', makeJa: '三菱', model: 'Pajero (V55W)', modelJa: 'パジェロ V55W (1999)', era: 'jdm_golden', year: '1999', type: 'car', bodyStyle: 'suv', photoUrl: null, specs: { height: '1.855', width: '1.895', length: '4.795', weight: '2.18' } },
  { id: 'iz_giga_10t', make: 'Isuzu', makeJa: 'いすゞ', model: 'Giga (10t Heavy)', modelJa: 'ギガ (10t大型トラック)', era: 'modern', year: '2024', type: 'truck_10t', bodyStyle: 'wing_body', photoUrl: '/images/presets/isuzu_giga.jpg', specs: { height: '3.78', width: '2.49', length: '11.98', weight: '24.95' } },
  { id: 'iz_elf_2t', make: 'Isuzu', makeJa: 'いすゞ', model: 'Elf (2t Light)', modelJa: 'エルフ (2t小型トラック)', era: 'modern', year: '2023', type: 'truck_2t', bodyStyle: 'box_truck', photoUrl: null, specs: { height: '2.90', width: '1.86', length: '4.69', weight: '4.90' } },
  { id: 'iz_forward_4t', make: 'Isuzu', makeJa: 'いすゞ', model: 'Forward (4t Medium)', modelJa: 'フォワード (4t中型トラック)', era: 'modern', year: '2023', type: 'truck_4t', bodyStyle: 'wing_body', photoUrl: null, specs: { height: '3.35', width: '2.25', length: '8.45', weight: '7.95' } },
  { id: 'iz_tx_classic', make: 'Isuzu', makeJa: 'いすゞ', model: 'TX Truck (1966)', modelJa: 'いすゞTX 平ボディ (1966)', era: 'classic', year: '1966', type: 'truck_4t', bodyStyle: 'flatbed', photoUrl: null, specs: { height: '2.45', width: '2.20', length: '7.50', weight: '6.50' } },
  { id: 'hn_profia_10t', make: 'Hino', makeJa: '日野', model: 'Profia (10t Heavy)', modelJa: 'プロフィア (10t大型トラック)', era: 'modern', year: '2023', type: 'truck_10t', bodyStyle: 'wing_body', photoUrl: '/images/presets/hino_profia.jpg', specs: { height: '3.79', width: '2.49', length: '11.99', weight: '24.90' } },
  { id: 'hn_ranger_4t', make: 'Hino', makeJa: '日野', model: 'Ranger (4t Medium)', modelJa: 'レンジャー (4t中型トラック)', era: 'modern', year: '2022', type: 'truck_4t', bodyStyle: 'wing_body', photoUrl: null, specs: { height: '3.40', width: '2.25', length: '8.40', weight: '7.90' } },
  { id: 'hn_dutro_2t', make: 'Hino', makeJa: '日野', model: 'Dutro (2t Light)', modelJa: 'デュトロ (2t小型トラック)', era: 'modern', year: '2023', type: 'truck_2t', bodyStyle: 'box_truck', photoUrl: null, specs: { height: '2.95', width: '1.87', length: '4.70', weight: '4.95' } },
  { id: 'hn_super_dolphin', make: 'Hino', makeJa: '日野', model: 'Super Dolphin (1985)', modelJa: 'スーパードルフィン (10t大型・1985)', era: 'jdm_golden', year: '1985', type: 'truck_10t', bodyStyle: 'wing_body', photoUrl: null, specs: { height: '3.70', width: '2.49', length: '11.90', weight: '22.00' } },
  { id: 'fs_supergreat_10t', make: 'Mitsubishi Fuso', makeJa: '三菱ふそう', model: 'Super Great (10t Heavy)', modelJa: 'スーパーグレート (10t大型トラック)', era: 'modern', year: '2023', type: 'truck_10t', bodyStyle: 'wing_body', photoUrl: '/images/presets/fuso_supergreat.jpg', specs: { height: '3.78', width: '2.49', length: '11.95', weight: '24.95' } },
  { id: 'fs_canter_2t', make: 'Mitsubishi Fuso', makeJa: '三菱ふそう', model: 'Canter (2t Light)', modelJa: 'キャンター (2t小型)', era: 'modern', year: '2023', type: 'truck_2t', bodyStyle: 'box_truck', photoUrl: null, specs: { height: '2.75', width: '1.89', length: '4.69', weight: '4.85' } },
  { id: 'fs_fighter_4t', make: 'Mitsubishi Fuso', makeJa: '三菱ふそう', model: 'Fighter (4t Medium)', modelJa: 'ファイター (4t中型トラック)', era: 'modern', year: '2022', type: 'truck_4t', bodyStyle: 'wing_body', photoUrl: null, specs: { height: '3.40', width: '2.25', length: '8.40', weight: '7.95' } },
  { id: 'fs_t951_classic', make: 'Mitsubishi Fuso', makeJa: '三菱ふそう', model: 'Fuso T951 Dump (1972)', modelJa: 'FUSO T951 大型ダンプ (1972)', era: 'classic', year: '1972', type: 'truck_10t', bodyStyle: 'dump_truck', photoUrl: null, specs: { height: '3.20', width: '2.45', length: '7.80', weight: '16.00' } },
  { id: 'ud_quon_10t', make: 'UD Trucks', makeJa: 'UDトラックス', model: 'Quon (10t Heavy)', modelJa: 'クオン (10t大型トラック)', era: 'modern', year: '2023', type: 'truck_10t', bodyStyle: 'wing_body', photoUrl: null, specs: { height: '3.78', width: '2.49', length: '11.98', weight: '24.95' } },
  { id: 'ud_condor_4t', make: 'UD Trucks', makeJa: 'UDトラックス', model: 'Condor (4t Medium)', modelJa: 'コンドル (4t中型・平ボディ)', era: 'modern', year: '2022', type: 'truck_4t', bodyStyle: 'flatbed', photoUrl: null, specs: { height: '2.80', width: '2.23', length: '8.20', weight: '7.50' } },
  { id: 'lx_rx500h', make: 'Lexus', makeJa: 'レクサス', model: 'RX 500h', modelJa: 'RX500h (SUV)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'suv', photoUrl: null, specs: { height: '1.70', width: '1.92', length: '4.89', weight: '2.10' } },
  { id: 'lx_lfa', make: 'Lexus', makeJa: 'レクサス', model: 'LFA', modelJa: 'LFA (スーパーカー)', era: 'modern', year: '2012', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.22', width: '1.895', length: '4.505', weight: '1.48' } },
  { id: 'sz_jimny_sierra', make: 'Suzuki', makeJa: 'スズキ', model: 'Jimny Sierra', modelJa: 'ジムニーシエラ (SUV)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'suv', photoUrl: null, specs: { height: '1.73', width: '1.645', length: '3.55', weight: '1.09' } },
  { id: 'sz_carry_kei', make: 'Suzuki', makeJa: 'スズキ', model: 'Carry Truck (DA16T)', modelJa: 'キャリイ (軽トラック)', era: 'modern', year: '2024', type: 'kei_truck', bodyStyle: 'flatbed', photoUrl: null, specs: { height: '1.765', width: '1.475', length: '3.395', weight: '0.73' } },
  { id: 'dh_hijet_truck', make: 'Daihatsu', makeJa: 'ダイハツ', model: 'Hijet Truck', modelJa: 'ハイゼットトラック (軽トラック)', era: 'modern', year: '2023', type: 'kei_truck', bodyStyle: 'flatbed', photoUrl: null, specs: { height: '1.78', width: '1.475', length: '3.395', weight: '0.75' } },
  { id: 'dh_tanto', make: 'Daihatsu', makeJa: 'ダイハツ', model: 'Tanto', modelJa: 'タント (軽ハイトワゴン)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'van', photoUrl: null, specs: { height: '1.755', width: '1.475', length: '3.395', weight: '0.91' } },
  { id: 'inf_q50', make: 'Infiniti', makeJa: 'インフィニティ', model: 'Q50', modelJa: 'Q50 (セダン)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.445', width: '1.825', length: '4.80', weight: '1.74' } },
  { id: 'inf_qx80', make: 'Infiniti', makeJa: 'インフィニティ', model: 'QX80', modelJa: 'QX80 (大型SUV)', era: 'modern', year: '2023', type: 'car', bodyStyle: 'suv', photoUrl: null, specs: { height: '1.945', width: '2.03', length: '5.34', weight: '2.70' } },
  { id: 'ac_nsx_type_s', make: 'Acura', makeJa: 'アキュラ', model: 'NSX Type S', modelJa: 'NSX タイプS', era: 'modern', year: '2022', type: 'car', bodyStyle: 'sedan', photoUrl: null, specs: { height: '1.215', width: '1.94', length: '4.535', weight: '1.79' } },
  { id: 'ac_integra_s', make: 'Acura', makeJa: 'アキュラ', model: 'Integra Type S', modelJa: 'インテグラ タイプS', era: 'modern', year: '2024', type: 'car', bodyStyle: 'hatchback', photoUrl: null, specs: { height: '1.41', width: '1.90', length: '4.725', weight: '1.45' } },
];

/** A make's presets in catalogue order, narrowed to an era (`all` keeps every era). */
export function vehiclePresetsFor(make: string, era: VehicleEraId = 'all'): VehiclePreset[] {
  const wanted = make.trim().toLowerCase();
  return VEHICLE_PRESETS.filter((p) => p.make.toLowerCase() === wanted && (era === 'all' || p.era === era));
}

/** Presets whose model, Japanese model or make contains the text (case-insensitive); all for an empty text. */
export function searchVehiclePresets(text: string, era: VehicleEraId = 'all'): VehiclePreset[] {
  const q = text.trim().toLowerCase();
  return VEHICLE_PRESETS.filter((p) => (era === 'all' || p.era === era) && (!q || [p.model, p.modelJa, p.make, p.makeJa].some((f) => f.toLowerCase().includes(q))));
}
