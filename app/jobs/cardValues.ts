// Coded values a listing stores (hours, housing, insurance …) as the reader sees them. A code is looked
// up as a translation key; a few codes use another key, and the Japanese words older forms stored
// instead of a code are read as that code, so "シフト制" reads "Shift work" in English.
type Translate = (key: string, defaultText: string, options?: Record<string, unknown>) => string;

const VALUE_KEYS: Record<string, string> = {
  insurance_full: 'ins_full', insurance_employment: 'ins_koyo', insurance_none: 'ins_none', housing_dorm: 'hou_dorm',
  housing_rent: 'hou_rent', housing_move: 'hou_move', housing_none: 'hou_none', time_day: 'wh_day', time_night: 'wh_night',
  time_shift: 'wh_shift', time_flex: 'wh_flex', shift: 'shiftWork',
  lic_futsu: 'lic_futsu_opt', lic_jun_chugata: 'lic_junchugata', lic_chugata: 'lic_chugata_opt', lic_oogata: 'lic_oogata_opt',
  lic_tokushu: 'lic_tokushu_opt', lic_forklift: 'lic_forklift_opt', lic_none: 'lic_none_opt',
  シフト制: 'shiftWork', 'シフト制・交代制': 'shiftWork', 交代制: 'shiftWork',
};

/** A stored code in the reader's language; text that is no code stays as written. */
export function valueText(value: string, t: Translate): string {
  const v = value.trim();
  if (!v) return '';
  return t(VALUE_KEYS[v] ?? v, v);
}

const TIME_RANGE = /^(\d{1,2}[:：]\d{2})\s*[〜~～\-–ー]\s*(翌)?\s*(\d{1,2}[:：]\d{2})$/u;

/** Working hours: codes as above; "22:00〜翌8:00" keeps its figures and says "next day" in words. */
export function hoursText(value: string, lang: string, t: Translate): string {
  const v = value.trim().normalize('NFKC');
  const range = TIME_RANGE.exec(v);
  if (!range || lang === 'ja') return valueText(value, t);
  const [start, end] = [range[1], range[3]].map((s) => s.replace('：', ':'));
  return range[2] ? t('hoursOvernight', '{{start}}〜翌{{end}}', { start, end }) : `${start}–${end}`;
}
