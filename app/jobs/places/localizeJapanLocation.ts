// Place names in the reader's language, backed by the shared C++ engine (results memoised there). For a
// list on screen, localize in one call with `localizeMany`.
import { callEngine, callEngineBatch, EngineError, type EngineFunctionName, type TypedEngineCall } from '../../platform/engine';
import type {
  LineEntry,
  MunicipalityEntry,
  PlaceLanguage,
  PrefectureEntry,
  StationEntry,
} from './types';

export type LocalizeKind = 'prefecture' | 'city' | 'line' | 'station' | 'freeText';

const FUNCTIONS = {
  prefecture: 'localizePrefecture',
  city: 'localizeCity',
  line: 'localizeLine',
  station: 'localizeStation',
  freeText: 'localizeFreeText',
} as const satisfies Record<LocalizeKind, EngineFunctionName>;

export interface LocalizeRequest {
  kind: LocalizeKind;
  value: string;
  language: PlaceLanguage | string;
  withOperator?: boolean;
}

/** Many names in one engine call; a failed entry keeps its input text. */
export function localizeMany(requests: LocalizeRequest[]): string[] {
  const results = callEngineBatch(
    requests.map((r): TypedEngineCall<(typeof FUNCTIONS)[LocalizeKind]> =>
      r.kind === 'line'
        ? { fn: FUNCTIONS.line, args: [r.value ?? '', r.language, Boolean(r.withOperator)] }
        : { fn: FUNCTIONS[r.kind], args: [r.value ?? '', r.language] },
    ),
  );
  return results.map((r, i) => (r instanceof EngineError || typeof r !== 'string' ? requests[i].value : r));
}

export const localizePrefecture = (value: string, language: PlaceLanguage | string): string =>
  callEngine('localizePrefecture', value ?? '', language);
export const localizeCity = (value: string, language: PlaceLanguage | string): string =>
  callEngine('localizeCity', value ?? '', language);
export const localizeLine = (value: string, language: PlaceLanguage | string, withOperator = false): string =>
  callEngine('localizeLine', value ?? '', language, withOperator);
export const localizeStation = (value: string, language: PlaceLanguage | string): string =>
  callEngine('localizeStation', value ?? '', language);
export const localizeFreeText = (text: string, language: PlaceLanguage | string): string =>
  callEngine('localizeFreeText', text ?? '', language);

export const formatCount = (n: number, language: PlaceLanguage | string): string =>
  callEngine('formatCount', n, language);
export const formatMoreCount = (n: number, language: PlaceLanguage | string): string =>
  callEngine('formatMoreCount', n, language);

export const toCyrillic = (romaji: string): string => callEngine('toCyrillic', romaji ?? '');
export const toDevanagari = (romaji: string): string => callEngine('toDevanagari', romaji ?? '');
export const toChineseForms = (text: string): string => callEngine('toChineseForms', text ?? '');

// Read access to the tables (each is one call; screens keep what they read).
export const prefectureList = (): PrefectureEntry[] => callEngine('prefectureList');
export const citiesByPrefecture = (prefecture: string): { id: string; name: string; wards: string[] }[] =>
  callEngine('citiesOf', prefecture);
export const municipalitiesByPrefecture = (prefecture: string): MunicipalityEntry[] =>
  callEngine('municipalitiesOf', prefecture);
export const linesByPrefecture = (prefecture: string): LineEntry[] =>
  callEngine('stationLinesForPrefecture', prefecture);
export const allLines = (): LineEntry[] => callEngine('allLines');
export const stationsOfLine = (line: string): StationEntry[] => callEngine('stationsOfLine', line);

/** Coordinates of a hub named in the city, else the prefecture's capital, else central Tokyo. */
export const fallbackCoordinates = (prefecture: string, city: string): { lat: number; lng: number } =>
  callEngine('fallbackCoordinates', prefecture ?? '', city ?? '');

export const normalizeLanguage = (code: string): PlaceLanguage => callEngine('normalizeLanguage', code ?? '');
