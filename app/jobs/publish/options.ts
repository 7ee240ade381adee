// The choices the editor offers, as stored codes with their translation keys (Japanese defaults).
export interface Option {
  value: string;
  key: string;
  def: string;
}

const o = (value: string, key: string, def: string): Option => ({ value, key, def });

export const EMPLOYMENT_TYPES = [
  o('fulltime', 'jobType_fulltime', '正社員'), o('contract', 'jobType_contract', '契約社員'), o('parttime', 'jobType_parttime', 'パート・アルバイト'), o('dispatch', 'jobType_dispatch', '派遣'),
];
export const BONUS_OPTIONS = [o('bonus_yes', 'bonus_yes', '賞与あり'), o('bonus_signon', 'bonus_signon', '入社祝い金あり'), o('bonus_none', 'bonus_none', '賞与なし')];
export const DISCOUNT_OPTIONS = [o('discount_none', 'discount_none', '割引なし'), o('discount_student', 'discount_student', '学割あり'), o('discount_group', 'discount_group', 'グループ割あり')];
export const SHIFT_OPTIONS = [o('wh_day', 'wh_day', '日勤'), o('wh_shift', 'wh_shift', 'シフト制'), o('wh_night', 'wh_night', '夜勤'), o('wh_flex', 'wh_flex', 'フレックス')];
export const HOLIDAY_OPTIONS = [o('do_2days', 'do_2days', '週休2日制'), o('do_weekend', 'do_weekend', '土日休み'), o('do_shift', 'do_shift', 'シフト制の休日')];
export const INSURANCE_OPTIONS = [o('ins_full', 'ins_full', '社会保険完備'), o('ins_koyo', 'ins_koyo', '雇用保険のみ'), o('ins_none', 'ins_none', '保険なし')];
export const FOREIGNER_OPTIONS = [o('foreigners_ok', 'foreigners_ok', '外国人歓迎'), o('foreigners_visa', 'foreigners_visa', 'ビザサポートあり'), o('foreigners_nolang', 'foreigners_nolang', '日本語不問')];
export const HOUSING_OPTIONS = [o('hou_dorm', 'hou_dorm', '寮あり'), o('hou_rent', 'hou_rent', '家賃補助'), o('hou_none', 'hou_none', '住宅支援なし')];
export const LICENCE_OPTIONS = ['lic_futsu', 'lic_junchugata', 'lic_chugata', 'lic_oogata', 'lic_kenin', 'lic_futsu_nishu', 'lic_oogata_nishu', 'lic_forklift'].map((v) => o(v, v, v));
export const COURSE_OPTIONS = ['Futsu', 'JunChugata', 'Chugata', 'Oogata', 'FutsuNishu', 'OogataNishu', 'Tokushu', 'Gaimen', 'Nirin'].map((v) => o(v, v, v));
export const LANGUAGE_OPTIONS = ['JP', 'EN', 'UZ', 'RU', 'VI', 'ZH', 'NE'].map((v) => o(v, v, v));
export const FACILITY_OPTIONS = [
  o('通学教習', 'facilityTsugaku', '通学教習'), o('合宿免許', 'facilityGashuku', '合宿免許'), o('無料送迎バス', 'facilityShuttle', '無料送迎バス'),
  o('オンライン学科', 'facilityOnline', 'オンライン学科'), o('教育訓練給付金対象', 'facilitySubsidy', '教育訓練給付金対象'), o('分割ローン可', 'facilityLoan', '分割ローン可'),
];
