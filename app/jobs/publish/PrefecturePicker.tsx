// The prefecture of an address, chosen from the place data the app already carries (the engine's table of
// the 47 prefectures with their names in the seven languages). The stored value is the Japanese name, as the
// payloads, the coordinate fallback and the server read it.
import { useMemo } from 'react';
import { pickText, useT } from '../../i18n';
import { prefectureList, type PrefectureEntry } from '../places';

let cached: PrefectureEntry[] | null = null;

/** Read once: the table never changes while the app runs. */
function prefectures(): PrefectureEntry[] {
  if (!cached) {
    try {
      cached = prefectureList();
    } catch (error) {
      console.warn('[publish] prefecture table unavailable:', (error as Error)?.message ?? error);
      return [];
    }
  }
  return cached;
}

export interface PrefecturePickerProps {
  name: string;
  value: string;
  onChange: (kanji: string) => void;
}

export function PrefecturePicker({ name, value, onChange }: PrefecturePickerProps) {
  const { t, lang } = useT();
  const list = prefectures();
  const options = useMemo(
    () => list.map((p) => ({ value: p.ja, id: p.id, label: lang === 'ja' ? p.ja : `${pickText(lang, p as unknown as Record<string, string>) || p.name} (${p.ja})` })),
    [list, lang],
  );
  // A profile may hold the prefecture's id ("tokyo"); a listing saved by an older version may name it in a
  // way the table does not know: the first shows as its prefecture, the second stays visible as it is.
  const known = options.find((o) => o.value === value || o.id === value.toLowerCase());
  const shown = known?.value ?? value;
  const unknown = value !== '' && !known;
  return (
    <select name={name} value={shown} onChange={(e) => onChange(e.target.value)} data-prefecture-picker>
      <option value="">{t('selectPrefecture', '都道府県を選択')}</option>
      {unknown && <option value={value}>{value}</option>}
      {options.map((o) => <option key={o.value} value={o.value}>{o.label}</option>)}
    </select>
  );
}
