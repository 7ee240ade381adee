// The location matcher of the feed, backed by the shared C++ engine (WebAssembly). Lists go through in
// one call each: filter a whole feed with `filterByLocation`, not `matchListingLocation` per row.
import { callEngine, mapEngine } from '../../platform/engine';
import type { CityTreeEntry, LineEntry, ListingLocation, LocationMatchOptions, PlaceLanguage, PlaceRecord } from './types';
import { localizeCity, localizePrefecture } from './localizeJapanLocation';

/** Lower-case prefecture id ("東京都 (Tokyo)" -> "tokyo"); "" for all of Japan or an unknown value. */
export function resolvePrefectureId(value: string | PlaceRecord | null | undefined): string {
  return callEngine('resolvePrefectureId', value ?? '');
}

/** Canonical key of a city filter value ("prefecture::city", "東京23区 › 新宿区", 茅ヶ崎市 = 茅ケ崎市). */
export function canonicalCityKey(value: string | PlaceRecord | null | undefined): string {
  return callEngine('canonicalCityKey', value ?? '');
}

export function parseListingLocation(listing: PlaceRecord): ListingLocation {
  return callEngine('parseListingLocation', listing);
}

export function parseListingLocations(listings: PlaceRecord[]): ListingLocation[] {
  return mapEngine('parseListingLocation', listings.map((l) => [l]));
}

export function matchListingLocation(listing: PlaceRecord, options: LocationMatchOptions): boolean {
  return callEngine('matchListingLocation', listing, options);
}

// Listing objects whose location the engine has parsed, with the version it saw. Like the candidates
// themselves, the association lives as long as the listing object.
const sentToEngine = new WeakMap<object, string>();

const versionOf = (listing: PlaceRecord) => JSON.stringify(listing.updatedAt ?? null);

/**
 * The feed's filter: every listing against one set of options in a single engine call. The engine keeps
 * each listing's location candidates (per id and updatedAt); a listing object it has already seen is
 * sent as a reference only, so re-filtering the feed neither re-sends nor re-parses addresses.
 */
export function filterByLocation<T extends PlaceRecord>(listings: T[], options: LocationMatchOptions): T[] {
  if (listings.length === 0) return listings;
  const payload = listings.map((l) =>
    l.id != null && sentToEngine.get(l) === versionOf(l) ? { cachedRef: { id: l.id, updatedAt: l.updatedAt ?? null } } : l,
  );
  const first = callEngine('filterListingsCached', payload, options);
  let matches = first.matches;
  if (first.missing.length > 0) {
    const again = callEngine(
      'filterListingsCached',
      first.missing.map((i) => listings[i]),
      options,
    );
    matches = [...matches, ...again.matches.map((j) => first.missing[j])].sort((a, b) => a - b);
  }
  for (const l of listings) if (l.id != null) sentToEngine.set(l, versionOf(l));
  return matches.map((i) => listings[i]);
}

/** Picker data: "all" for every prefecture (values "prefecture::city"), else one prefecture. */
export function cityTree(prefecture: string = 'all'): CityTreeEntry[] {
  return callEngine('cityTree', prefecture || 'all');
}

export function stationLinesForPrefecture(prefecture: string = 'all'): LineEntry[] {
  return callEngine('stationLinesForPrefecture', prefecture || 'all');
}

/** A chosen "prefecture::city" value as shown: localized prefecture, " ・ ", localized city. */
export function formatCityValue(value: string, language: PlaceLanguage): string {
  const sep = value.indexOf('::');
  if (sep < 0) return localizeCity(value, language);
  return `${localizePrefecture(value.slice(0, sep), language)} ・ ${localizeCity(value.slice(sep + 2), language)}`;
}

/** Search text of many listings in one call (address texts, localized forms, every place name). */
export function buildSearchHaystacks(listings: PlaceRecord[], language: PlaceLanguage): string[] {
  if (listings.length === 0) return [];
  return callEngine('buildSearchHaystacks', listings, language);
}

export function buildSearchHaystack(listing: PlaceRecord, language: PlaceLanguage): string {
  return callEngine('buildSearchHaystack', listing, language);
}

const SEARCH_SEPARATORS = /[\s,、・/／]+/u;

/** Every token of the query occurs in the haystack (both in search form: NFKC, ヶ -> ケ, lower case). */
export function matchSearchText(haystack: string, query: string): boolean {
  const normalize = (s: string) => s.normalize('NFKC').replace(/[ヶヵ]/gu, 'ケ').toLowerCase().trim();
  const tokens = normalize(query).split(SEARCH_SEPARATORS).filter(Boolean);
  if (tokens.length === 0) return true;
  const h = normalize(haystack);
  return tokens.every((t) => h.includes(t));
}
