#pragma once
// The location matcher of the feed: where a listing is (prefecture, city and ward, station, line,
// walking time, coordinates) and whether it meets the reader's filters.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace zelvo::places {

// Lower-case prefecture id of a name, id or alias ("東京都 (Tokyo)" -> "tokyo"); "" for "all", "全国",
// "すべて" and anything unrecognised. Records give `id`, `prefecture`, `kanji`, `ja` or `name`.
std::string resolvePrefectureId(std::string_view value);
std::string resolvePrefectureIdOf(const json::Value& value);

// The canonical key of a city filter value: "prefecture::city", a two-level "東京23区 › 新宿区" or
// "札幌市 › 中央区", or a plain name (ヶ/ケ folded). Records give `value`, `kanji`, `name` or `id`.
std::string canonicalCityKey(std::string_view value);
std::string canonicalCityKeyOf(const json::Value& value);

struct ListingLocation {
  std::string prefectureId;
  std::string city;
  std::string ward;
  std::string nearestStation;
  std::string trainLine;
  std::optional<double> walkMinutes;
  std::optional<double> lat, lng;
  bool isApproximateCoords = true;
};

ListingLocation parseListingLocation(const json::Value& listingOrBranch);
json::Value toJson(const ListingLocation& location);

struct GeoPoint {
  double lat = 0, lng = 0;
};

struct MatchOptions {
  std::string selectedPrefecture = "all";
  std::vector<std::string> selectedCities;
  std::vector<std::string> selectedStations;
  std::vector<std::string> selectedLines;
  std::string stationQuery;
  bool onlyNearStation = false;
  double maxWalkMinutes = 0;
  std::optional<GeoPoint> userCoords;
  double maxRadiusKm = 0;
};

MatchOptions parseMatchOptions(const json::Value& options);

// Where a listing (or one branch) is, with the station cores and canonical line worked out once.
struct LocationCandidate {
  ListingLocation location;
  std::vector<std::string> stations;
  std::string line;
};
using LocationCandidates = std::shared_ptr<const std::vector<LocationCandidate>>;

// A filter prepared once (targets resolved) and applied to many listings.
class LocationFilter {
 public:
  explicit LocationFilter(const MatchOptions& options);
  bool matches(const json::Value& listing) const;
  // For a record that is only {id, updatedAt}: matches against the cached candidates; `known` is
  // false when the engine has none (the caller then sends the whole record).
  bool matchesCached(const json::Value& listing, bool& known) const;
  bool matchesCandidates(const std::vector<LocationCandidate>& candidates) const;

 private:
  struct CityTarget {
    std::string prefecture;
    std::string city;
    bool tokyo23 = false;
    bool designated = false;
  };
  bool candidatePasses(const LocationCandidate& c) const;

  bool noCriteria_ = true;
  bool impossible_ = false;
  std::string prefecture_;
  std::vector<CityTarget> cities_;
  std::vector<std::string> stations_;
  std::vector<std::string> lines_;
  bool hasQuery_ = false;
  std::string queryForm_, queryCore_, queryLine_;
  bool queryIsLine_ = false, queryExplicitStation_ = false;
  double walkLimit_ = 0;
  std::optional<GeoPoint> user_;
  double radiusKm_ = 0;
};

bool matchListingLocation(const json::Value& listing, const MatchOptions& options);

// Location candidates of a listing: one per branch when it hires at branches only, else the listing
// followed by its branches. Cached per listing id + updatedAt, so re-filtering does not re-parse.
LocationCandidates listingCandidates(const json::Value& listing);
// The cached candidates of a listing id + updatedAt, or nullptr.
LocationCandidates cachedCandidates(const json::Value& listing);

double haversineKm(double lat1, double lng1, double lat2, double lng2);

}  // namespace zelvo::places
