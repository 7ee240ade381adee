// Records crossing between the screens and the place engines: their shapes are the engine's interface.

export type {
  CityTreeEntry,
  LineEntry,
  ListingLocation,
  LocationMatchOptions,
  MunicipalityEntry,
  PlaceLanguage,
  PrefectureEntry,
  RegionEntry,
  StationEntry,
} from '../../platform/engineRecords';

/** Any listing or branch record; the engine reads the address fields it knows. */
export type PlaceRecord = Record<string, unknown>;
