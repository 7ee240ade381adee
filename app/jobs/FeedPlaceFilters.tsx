// The place section of the filter panel: prefecture, the city tree, lines and stations from the place
// tables, a free station or line text, and "near a station".
import { useMemo, useState } from 'react';
import { MapPinned, TrainFront, X } from 'lucide-react';
import { pickText, useT } from '../i18n';
import type { FeedFilterModel } from './feedModel';
import { localizeMany, prefectureList, stationLinesForPrefecture, stationsOfLine, type LocalizeRequest } from './places';
import { CityTreeSheet } from './places/CityTreeSheet';
import { LocationPickerSheet, type PickerItem } from './places/LocationPickerSheet';

function safely<T>(fallback: T, run: () => T): T {
  try {
    return run();
  } catch {
    return fallback;
  }
}

const names = (requests: LocalizeRequest[]) => safely(requests.map((r) => r.value), () => localizeMany(requests));

type Sheet = 'cities' | 'lines' | 'stations' | null;

export function FeedPlaceFilters({ model }: { model: FeedFilterModel }) {
  const { t, lang } = useT();
  const [sheet, setSheet] = useState<Sheet>(null);
  const { filters, prefecture } = model;
  const prefectures = useMemo(() => safely([], prefectureList), []);

  const lines = useMemo(() => {
    if (sheet !== 'lines') return [];
    const list = safely([], () => stationLinesForPrefecture(prefecture));
    const shown = names(list.map((l) => ({ kind: 'line', value: l.kanji, language: lang, withOperator: true })));
    // The value is the line's name as the tables write it; listings name their line the same way.
    return list.map((l, i): PickerItem => ({ value: l.kanji, id: l.id, name: shown[i], country: lang === 'ja' ? undefined : l.kanji }));
  }, [sheet, prefecture, lang]);

  const stations = useMemo(() => {
    if (sheet !== 'stations') return [];
    const from = filters.selectedLines.length
      ? filters.selectedLines
      : safely([], () => stationLinesForPrefecture(prefecture)).map((l) => l.kanji);
    const seen = new Set<string>();
    const list = from.flatMap((line) => safely([], () => stationsOfLine(line))).filter((s) => !seen.has(s.kanji) && !!seen.add(s.kanji));
    const shown = names(list.map((s) => ({ kind: 'station', value: s.kanji, language: lang })));
    return list.map((s, i): PickerItem => ({ value: s.kanji, id: s.kanji, name: shown[i], country: lang === 'ja' ? undefined : s.kanji }));
  }, [sheet, prefecture, lang, filters.selectedLines]);

  const picked = (key: 'selectedLines' | 'selectedStations', kind: 'line' | 'station') => {
    const values = filters[key];
    if (!values.length) return null;
    const shown = names(values.map((value) => ({ kind, value, language: lang })));
    return (
      <div className="feed-chips">
        {values.map((v, i) => (
          <button key={v} type="button" className="feed-chip on" onClick={() => model.toggle(key, v)}
            aria-label={t('feedRemoveFilter', '{{name}}を外す', { name: shown[i] })}>
            {shown[i]} <X size={12} aria-hidden="true" />
          </button>
        ))}
      </div>
    );
  };

  const cityCount = model.cities.length;
  return (
    <>
      <h3>{t('feedSectionLocation', '勤務地')}</h3>
      <select className="feed-select" value={prefecture} aria-label={t('feedSectionLocation', '勤務地')}
        onChange={(e) => model.choosePrefecture(e.target.value)}>
        <option value="all">{t('feedAllPrefectures', '全国')}</option>
        {prefectures.map((p) => (
          <option key={p.id} value={p.id}>{pickText(lang, p as unknown as Record<string, string>) || p.name}</option>
        ))}
      </select>
      <button type="button" className="feed-button" data-picker="cities" disabled={prefecture === 'all'} onClick={() => setSheet('cities')}>
        <MapPinned size={16} aria-hidden="true" /> {t('feedCityPick', '市区町村を選ぶ')}{cityCount > 0 ? ` (${cityCount})` : ''}
      </button>
      {prefecture === 'all' && <p className="feed-note">{t('feedCityNeedPrefecture', '先に都道府県を選んでください')}</p>}

      <h3>{t('feedSectionLines', '路線・駅')}</h3>
      <div className="feed-row">
        <button type="button" className="feed-button" data-picker="lines" onClick={() => setSheet('lines')}>
          <TrainFront size={16} aria-hidden="true" /> {t('feedLinePick', '路線を選ぶ')}
        </button>
        <button type="button" className="feed-button" data-picker="stations" onClick={() => setSheet('stations')}>
          <TrainFront size={16} aria-hidden="true" /> {t('feedStationPick', '駅を選ぶ')}
        </button>
      </div>
      {picked('selectedLines', 'line')}
      {picked('selectedStations', 'station')}
      <input className="feed-input" value={model.stationQuery} onChange={(e) => model.setStationQuery(e.target.value)}
        placeholder={t('feedStationPlaceholder', '駅名・路線名を入力')} aria-label={t('feedStationPlaceholder', '駅名・路線名を入力')} />
      <label className="feed-check">
        <input type="checkbox" checked={model.nearStation} onChange={(e) => model.setNearStation(e.target.checked)} /> {t('feedNearStation', '駅徒歩10分以内')}
      </label>

      <CityTreeSheet
        open={sheet === 'cities'} onClose={() => setSheet(null)} prefecture={prefecture} selected={filters.selectedCitiesList}
        onToggle={(value) => model.toggle('selectedCitiesList', value)}
      />
      <LocationPickerSheet
        open={sheet === 'lines'} onClose={() => setSheet(null)} title={t('feedLineTitle', '路線')} items={lines}
        onSelect={(value) => !filters.selectedLines.includes(value) && model.toggle('selectedLines', value)}
      />
      <LocationPickerSheet
        open={sheet === 'stations'} onClose={() => setSheet(null)} title={t('feedStationTitle', '駅')} items={stations}
        onSelect={(value) => !filters.selectedStations.includes(value) && model.toggle('selectedStations', value)}
      />
    </>
  );
}
