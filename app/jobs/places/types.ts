// Records crossing between the screens and the place engines.

export type PlaceLanguage = 'ja' | 'uz' | 'en' | 'ru' | 'zh' | 'vi' | 'ne';

export interface ListingLocation {
  prefectureId: string;
  city: string;
  ward: string;
  nearestStation: string;
  trainLine: string;
  walkMinutes: number | null;
  lat: number | null;
  lng: number | null;
  isApproximateCoords: boolean;
}

export interface LocationMatchOptions {
  selectedPrefecture?: string;
  selectedCities?: string[];
  selectedCitiesList?: string[];
  selectedStations?: string[];
  selectedLines?: string[];
  selectedTrainLines?: string[];
  stationQuery?: string;
  onlyNearStation?: boolean;
  maxWalkMinutes?: number;
  userCoords?: { lat: number; lng: number } | null;
  maxRadiusKm?: number;
}

export interface CityTreeEntry {
  id: string;
  prefId: string;
  name: string;
  kanji: string;
  value: string;
  wardKanji?: string;
  wards: CityTreeEntry[];
}

export interface LineEntry {
  id: string;
  name: string;
  kanji: string;
  company: string;
  color?: string;
}

export interface StationEntry {
  id: string;
  name: string;
  kanji: string;
}

export interface PrefectureEntry {
  id: string;
  name: string;
  nameEn: string;
  region: string;
  ja: string;
  uz: string;
  en: string;
  ru: string;
  zh: string;
  vi: string;
  ne: string;
}

export interface RegionEntry {
  id: string;
  name: string;
  nameUz: string;
  nameEn: string;
  prefectures: { id: string; name: string; nameUz: string; kanji: string }[];
}

export interface MunicipalityEntry {
  id: string;
  name: string;
  kanji: string;
}

/** Any listing or branch record; the engine reads the address fields it knows. */
export type PlaceRecord = Record<string, unknown>;
