import { useMemo, useState } from 'react';
import { ChevronDown, ChevronRight } from 'lucide-react';
import { AppSheet } from '../../ui/AppSheet';
import { useT } from '../../i18n';
import { cityTree } from './japanSearchMatch';
import { localizeMany } from './localizeJapanLocation';
import type { CityTreeEntry } from './types';
import './CityTreeSheet.css';

export interface CityTreeSheetProps {
  open: boolean;
  onClose: () => void;
  /** Prefecture id; the tree of one prefecture (the all-Japan tree is too long to pick from). */
  prefecture: string;
  selected: string[];
  onToggle: (value: string) => void;
}

interface Row {
  entry: CityTreeEntry;
  label: string;
  wards: { entry: CityTreeEntry; label: string }[];
}

function readTree(prefecture: string): CityTreeEntry[] {
  try {
    return cityTree(prefecture);
  } catch {
    return [];
  }
}

/** Names in the reader's language: a ward under its city reads as the ward alone (港北区, Kohoku Ward). */
function labelled(entries: CityTreeEntry[], lang: string): Row[] {
  const requests = entries.flatMap((e) => [e.kanji, ...e.wards.map((w) => w.wardKanji ?? w.kanji)]).map((value) => ({
    kind: 'city' as const,
    value,
    language: lang,
  }));
  let names: string[];
  try {
    names = lang === 'ja' ? requests.map((r) => r.value) : localizeMany(requests);
  } catch {
    names = requests.map((r) => r.value);
  }
  let i = 0;
  return entries.map((entry) => ({
    entry,
    label: names[i++],
    wards: entry.wards.map((w) => ({ entry: w, label: names[i++] })),
  }));
}

const norm = (s: string) => s.normalize('NFKC').replace(/[ヶヵ]/gu, 'ケ').toLowerCase();

/**
 * The city tree of a prefecture: municipalities, designated cities with their wards, and Tokyo's 23
 * wards as a group. Picking a city or a group keeps its wards in; picking a ward narrows to it.
 */
export function CityTreeSheet({ open, onClose, prefecture, selected, onToggle }: CityTreeSheetProps) {
  const { t, lang } = useT();
  const [query, setQuery] = useState('');
  const [expanded, setExpanded] = useState<Set<string>>(() => new Set());
  const rows = useMemo(() => (open ? labelled(readTree(prefecture), lang) : []), [open, prefecture, lang]);
  const q = norm(query.trim());
  const hit = (e: CityTreeEntry, label: string) => !q || norm(e.kanji).includes(q) || norm(label).includes(q);
  const shown = rows
    .map((r) => ({ ...r, wards: hit(r.entry, r.label) ? r.wards : r.wards.filter((w) => hit(w.entry, w.label)) }))
    .filter((r) => hit(r.entry, r.label) || r.wards.length > 0);
  const isOn = (value: string) => selected.includes(value);
  const flip = (id: string) =>
    setExpanded((s) => {
      const next = new Set(s);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });

  const check = (entry: CityTreeEntry, label: string) => (
    <label className="city-tree__check">
      <input type="checkbox" checked={isOn(entry.value)} onChange={() => onToggle(entry.value)} />
      <span>{label}</span>
      {lang !== 'ja' && label !== entry.kanji && <span className="city-tree__kanji" lang="ja">{entry.wardKanji ?? entry.kanji}</span>}
    </label>
  );

  return (
    <AppSheet
      open={open} onClose={onClose} title={t('feedCityTreeTitle', '市区町村')} className="sheet--tall city-tree"
      footer={<button type="button" className="feed-button primary" onClick={onClose}>{t('feedCityDone', '決定')}</button>}
    >
      <input
        className="city-tree__search" type="search" value={query} onChange={(e) => setQuery(e.target.value)}
        placeholder={t('feedCitySearch', '市区町村名で絞り込む')} aria-label={t('feedCitySearch', '市区町村名で絞り込む')} data-autofocus
      />
      <ul className="city-tree__list">
        {shown.map(({ entry, label, wards }) => {
          const open = expanded.has(entry.id) || (!!q && wards.length > 0);
          return (
            <li key={entry.id} data-city={entry.kanji}>
              <div className="city-tree__row">
                {check(entry, label)}
                {entry.wards.length > 0 && (
                  <button
                    type="button" className="feed-icon-button city-tree__expand" aria-expanded={open}
                    aria-label={t('feedCityShowWards', '{{name}}の区を表示', { name: label })} onClick={() => flip(entry.id)}
                  >
                    {open ? <ChevronDown size={18} aria-hidden="true" /> : <ChevronRight size={18} aria-hidden="true" />}
                  </button>
                )}
              </div>
              {open && wards.length > 0 && (
                <ul className="city-tree__wards">
                  {wards.map((w) => (
                    <li key={w.entry.id} data-city={w.entry.kanji}>{check(w.entry, w.label)}</li>
                  ))}
                </ul>
              )}
            </li>
          );
        })}
      </ul>
      {shown.length === 0 && <p className="city-tree__empty">{t('feedCityNone', '該当する市区町村がありません')}</p>}
    </AppSheet>
  );
}
