#include "places/match.hpp"

#include <cmath>
#include <unordered_map>

#include "places/coords.hpp"
#include "places/rail.hpp"
#include "places/registry.hpp"
#include "places/strings.hpp"
#include "places/sync.hpp"
#include "text/normalize.hpp"
#include "text/utf8.hpp"

namespace zelvo::places {
namespace {

using json::Value;
using text::placeKey;

constexpr std::string_view kTokyo23 = "東京23区";

// ---- prefecture prefix of addresses ("〒160-0022 東京都…", "大阪府…", "滋賀県…") ------------------

struct PrefixMatch {
  std::size_t length = 0;  // bytes of the comparison form, 0 for none
  int prefecture = -1;
};

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

PrefixMatch prefecturePrefix(std::string_view s, const Registry& reg) {
  std::size_t i = 0;
  if (startsWith(s, "〒")) i += std::string_view("〒").size();
  // postal code: 3 digits, optional hyphen, 4 digits, then optional spaces
  std::size_t j = i, digits = 0;
  while (j < s.size() && isAsciiDigit(s[j]) && digits < 3) ++j, ++digits;
  if (digits == 3) {
    std::size_t k = j;
    if (k < s.size() && s[k] == '-') ++k;
    std::size_t more = 0;
    while (k < s.size() && isAsciiDigit(s[k]) && more < 4) ++k, ++more;
    if (more == 4) {
      i = k;
      while (i < s.size() && s[i] == ' ') ++i;
    }
  }
  const std::string_view rest = s.substr(i);
  for (std::string_view whole : {"北海道", "東京都", "大阪府", "京都府"})
    if (startsWith(rest, whole))
      for (int p = 0; p < static_cast<int>(reg.prefectures.size()); ++p)
        if (reg.prefectures[p].kanji == whole) return {i + whole.size(), p};
  for (int p = 0; p < static_cast<int>(reg.prefectures.size()); ++p) {
    const Prefecture& pref = reg.prefectures[p];
    if (!endsWith(pref.kanji, "県")) continue;
    for (const std::string& stem : {pref.shortKanji, std::string(pref.id == "shiga" ? "滋贺" : "")})
      if (!stem.empty() && startsWith(rest, stem + "県")) return {i + stem.size() + 3, p};
  }
  return {};
}

bool isSeparatorCp(char32_t c) {
  return c == U' ' || c == U',' || c == U'、' || c == U'・' || c == U'/' || c == U'／' || c == U'(' || c == U'（' ||
         c == U')' || c == U'）' || c == U'\t' || c == U'\n' || c == U'-';
}
bool isNameCp(char32_t c) { return !isSeparatorCp(c) && !(c >= U'0' && c <= U'9'); }

std::string dropLeadingSeparators(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto d = text::decodeAt(s, i);
    if (!(d.value == U' ' || d.value == U',' || d.value == U'、' || d.value == U'・')) break;
    i += d.size;
  }
  return std::string(s.substr(i));
}

// ---- R(text): the registered city a text names --------------------------------------------------

const City* lookupCity(std::string_view t, const Registry& reg) {
  for (const std::string& candidate : {std::string(t), placeKey(t), lower(t)}) {
    auto it = reg.cityAliases.find(candidate);
    if (it != reg.cityAliases.end()) return &reg.cities[it->second];
  }
  return nullptr;
}

std::string cityAlias(std::string_view textIn, const Registry& reg) {
  const std::string t = trim(textIn);
  if (const City* c = lookupCity(t, reg)) return c->key;
  const std::string key = placeKey(t);
  const PrefixMatch prefix = prefecturePrefix(key, reg);
  if (prefix.length && prefix.length < key.size()) {
    const std::string rest = dropLeadingSeparators(std::string_view(key).substr(prefix.length));
    if (const City* c = lookupCity(rest, reg)) return c->key;
    return rest;
  }
  return key;
}

// ---- C(text, prefecture): the city at the start of an address ------------------------------------

// A name of 1+ name characters ending in `suffix` at the start of s; returns its byte length.
std::size_t nameEndingIn(std::string_view s, char32_t suffix, std::size_t maxChars = 64) {
  std::size_t i = 0, chars = 0;
  for (auto it = text::CodePoints(s).begin(); it != text::CodePoints(s).end() && chars < maxChars; ++it) {
    const char32_t c = *it;
    if (!isNameCp(c)) return 0;
    i = it.offset() + it.size();
    ++chars;
    if (c == suffix && chars > 1) return i;
  }
  return 0;
}

std::string cityFromAddress(std::string_view textIn, int prefecture, const Registry& reg) {
  const std::string s = dropLeadingSeparators(placeKey(textIn));
  if (s.empty()) return {};
  const std::vector<int>& keys = prefecture >= 0 ? reg.cityKeysByPrefecture[prefecture] : reg.allCityKeys;
  for (int idx : keys) {
    const City& c = reg.cities[idx];
    if (!startsWith(s, c.key)) continue;
    if (reg.designated(c.key)) {
      const std::size_t ward = nameEndingIn(std::string_view(s).substr(c.key.size()), U'区', 6);
      if (ward) return cityAlias(s.substr(0, c.key.size() + ward), reg);
    }
    return c.key;
  }
  std::size_t len = 0;
  for (std::string_view special : {"四日市市", "廿日市市", "野々市市", "市川市", "市原市"})
    if (startsWith(s, special)) len = special.size();
  if (!len) len = nameEndingIn(s, U'市');
  if (len) {
    len += nameEndingIn(std::string_view(s).substr(len), U'区');
  } else if ((len = nameEndingIn(s, U'区'))) {
  } else if (const std::size_t gun = nameEndingIn(s, U'郡')) {
    std::size_t town = nameEndingIn(std::string_view(s).substr(gun), U'町');
    if (!town) town = nameEndingIn(std::string_view(s).substr(gun), U'村');
    if (town) len = gun + town;
  }
  if (!len) {
    const std::size_t town = nameEndingIn(s, U'町'), village = nameEndingIn(s, U'村');
    len = town && village ? std::min(town, village) : (town ? town : village);
  }
  if (!len) return {};
  return cityAlias(s.substr(0, len), reg);
}

// ---- record field access ---------------------------------------------------------------------------

std::string_view stringField(const Value& v, std::initializer_list<std::string_view> keys) {
  for (auto k : keys)
    if (auto s = v.str(k); !trim(s).empty()) return s;
  return {};
}

const Value* locationObject(const Value& v) {
  const Value* loc = v.find("location");
  return loc && loc->isObject() ? loc : nullptr;
}

std::optional<double> numberField(const Value& v, std::string_view key) {
  const Value* f = v.find(key);
  if (!f) return std::nullopt;
  if (f->isNumber()) return f->asNumber();
  if (f->isString() && !trim(f->asString()).empty()) {
    const std::string s = trim(f->asString());
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    if (end && *end == '\0') return d;
  }
  return std::nullopt;
}

bool nearPoint(double lat, double lng, double plat, double plng) {
  return std::fabs(lat - plat) <= 0.0002 && std::fabs(lng - plng) <= 0.0002;
}

const Prefecture* prefectureAt(int index, const Registry& reg) {
  return index >= 0 ? &reg.prefectures[index] : nullptr;
}

}  // namespace

// ---- public: prefecture and city keys ---------------------------------------------------------------

std::string resolvePrefectureId(std::string_view valueIn) {
  const Registry& reg = registry();
  const std::string value = trim(valueIn);
  if (value.empty() || lower(value) == "all" || value == "全国" || value == "すべて") return {};
  const std::string base = dropTrailingBracket(value);
  for (const std::string& candidate : {base, lower(base), placeKey(base), lower(placeKey(base))}) {
    auto it = reg.prefectureAliases.find(candidate);
    if (it != reg.prefectureAliases.end()) return reg.prefectures[it->second].id;
  }
  return {};
}

std::string resolvePrefectureIdOf(const Value& value) {
  if (value.isString()) return resolvePrefectureId(value.asString());
  if (!value.isObject()) return {};
  return resolvePrefectureId(stringField(value, {"id", "prefecture", "kanji", "ja", "name"}));
}

std::string canonicalCityKey(std::string_view valueIn) {
  const Registry& reg = registry();
  const std::string value = trim(valueIn);
  if (value.empty() || lower(value) == "all") return {};
  if (const std::size_t sep = value.find("::"); sep != std::string::npos) {
    const std::string pref = resolvePrefectureId(value.substr(0, sep));
    const std::string city = canonicalCityKey(value.substr(sep + 2));
    return pref.empty() ? city : pref + "::" + city;
  }
  std::size_t arrow = value.find("›");
  std::size_t arrowLen = std::string_view("›").size();
  if (arrow == std::string::npos) arrow = value.find('>'), arrowLen = 1;
  if (arrow != std::string::npos && arrow > 0) {
    const std::string a = placeKey(value.substr(0, arrow));
    const std::string b = placeKey(value.substr(arrow + arrowLen));
    if (a == kTokyo23) return "tokyo::" + cityAlias(b, reg);
    if (reg.designated(a)) return cityAlias(startsWith(b, a) ? b : a + b, reg);
  }
  return cityAlias(value, reg);
}

std::string canonicalCityKeyOf(const Value& value) {
  if (value.isString()) return canonicalCityKey(value.asString());
  if (!value.isObject()) return {};
  return canonicalCityKey(stringField(value, {"value", "kanji", "name", "id"}));
}

// ---- parseListingLocation ------------------------------------------------------------------------------

ListingLocation parseListingLocation(const Value& record) {
  const Registry& reg = registry();
  ListingLocation out;
  if (!record.isObject()) return out;
  const Value* loc = locationObject(record);
  const Value empty;
  const Value& L = loc ? *loc : empty;

  const std::string_view prefText = !stringField(record, {"prefecture"}).empty() ? stringField(record, {"prefecture"})
                                                                                 : stringField(L, {"prefecture"});
  std::string_view cityText = stringField(record, {"city"});
  if (cityText.empty()) cityText = stringField(L, {"city"});
  if (cityText.empty()) cityText = stringField(record, {"detailAddress"});
  std::string_view wardText = stringField(record, {"ward"});
  if (wardText.empty()) wardText = stringField(L, {"ward"});
  std::string_view address = stringField(record, {"fullAddress", "location", "address", "addressLine", "townAddress"});
  if (address.empty()) address = stringField(L, {"addressLine"});

  // 2. prefecture
  out.prefectureId = resolvePrefectureId(prefText);
  int pref = reg.prefectureIndex(out.prefectureId);
  if (pref < 0) {
    for (std::string_view t : {prefText, cityText, address}) {
      const PrefixMatch m = prefecturePrefix(placeKey(t), reg);
      if (m.length) {
        pref = m.prefecture;
        break;
      }
    }
  }

  // 3. city
  std::string city;
  if (!trim(cityText).empty()) {
    std::string key = canonicalCityKey(cityText);
    if (const std::size_t sep = key.find("::"); sep != std::string::npos) {
      if (pref < 0) pref = reg.prefectureIndex(key.substr(0, sep));
      key = key.substr(sep + 2);
    }
    if (!key.empty() && !reg.city(key)) {
      std::string fromAddress = cityFromAddress(key, pref, reg);
      if (!fromAddress.empty()) key = fromAddress;
    }
    city = key;
  } else if (!address.empty()) {
    const std::string a = placeKey(address);
    const PrefixMatch m = prefecturePrefix(a, reg);
    city = cityFromAddress(std::string_view(a).substr(m.length), pref, reg);
  }

  // 4. ward
  std::string ward = trim(wardText).empty() ? std::string() : cityAlias(wardText, reg);
  if (!city.empty() && !ward.empty() && reg.designated(city)) {
    city = cityAlias(startsWith(ward, city) ? ward : city + ward, reg);
    ward = startsWith(ward, city) ? ward.substr(city.size()) : ward;
    if (const City* c = reg.city(city); c && !c->wardPart.empty()) ward = c->wardPart;
  } else if (!city.empty() && ward.empty()) {
    const City* c = reg.city(city);
    if (c && !c->designatedParent.empty()) {
      ward = c->wardPart;
    } else if (endsWith(city, "区") && (pref < 0 || reg.prefectures[pref].id != "tokyo")) {
      std::vector<const DesignatedCity*> hits;
      for (const auto& d : reg.designatedCities)
        if ((pref < 0 || d.prefecture == pref) && reg.city(d.kanji + city)) hits.push_back(&d);
      if (hits.size() > 1) {
        std::vector<std::string> texts;
        for (auto t : {address, record.str("fullAddress"), record.str("addressLine"), record.str("townAddress"),
                       L.str("addressLine")})
          if (!t.empty()) texts.push_back(placeKey(t));
        std::vector<const DesignatedCity*> narrowed;
        for (const DesignatedCity* d : hits) {
          bool found = false;
          for (const auto& t : texts) {
            if (contains(t, d->kanji + city)) found = true;
            for (std::size_t pos = t.find(d->kanji); pos != std::string::npos && !found;
                 pos = t.find(d->kanji, pos + 1)) {
              if (pos == 0) {
                found = true;
                break;
              }
              const std::string_view before = std::string_view(t).substr(0, pos);
              for (std::string_view p : {"都", "道", "府", "県", " ", ",", "、", "・", "/", "／", "(", "（"})
                if (endsWith(before, p)) found = true;
              if (isAsciiDigit(before.back())) found = true;
            }
          }
          if (found) narrowed.push_back(d);
        }
        hits = narrowed;
      }
      if (hits.size() == 1) {
        ward = city;
        city = hits[0]->kanji + city;
      }
    }
  }

  // 5. prefecture from a city registered under one prefecture only
  if (pref < 0 && !city.empty())
    if (const City* c = reg.city(city); c && c->prefectures.size() == 1) pref = c->prefectures[0];
  if (const Prefecture* p = prefectureAt(pref, reg)) out.prefectureId = p->id;
  out.city = city;
  out.ward = ward;

  // 6. station, line, walking time, coordinates
  out.nearestStation = std::string(stringField(record, {"nearestStation", "nearest_station", "station"}));
  if (out.nearestStation.empty()) out.nearestStation = std::string(stringField(L, {"nearestStation"}));
  out.trainLine = std::string(stringField(record, {"trainLine", "train_line"}));
  if (out.trainLine.empty()) out.trainLine = std::string(stringField(L, {"trainLine"}));
  for (auto [src, key] :
       {std::pair{&record, "walkMinutes"}, {&record, "walk_minutes"}, {&record, "walkTime"}, {&L, "walkMinutes"}}) {
    if (auto n = numberField(*src, key); n && std::isfinite(*n) && *n >= 0) {
      out.walkMinutes = n;
      break;
    }
  }
  std::optional<double> lat = numberField(record, "lat"), lng = numberField(record, "lng");
  if (!lng) lng = numberField(record, "lon");
  if (!lat && loc) lat = numberField(L, "lat");
  if (!lng && loc) lng = numberField(L, "lng");
  if (!lng && loc) lng = numberField(L, "lon");
  const bool usable = lat && lng && std::isfinite(*lat) && std::isfinite(*lng) && *lat != 0 && *lng != 0;
  if (usable) out.lat = lat, out.lng = lng;

  // 7. approximate coordinates
  const Value* approx = record.find("coordsApproximate");
  const Value* exact = record.find("coordsExact");
  if (!usable || (approx && approx->isBool() && approx->asBool())) {
    out.isApproximateCoords = true;
  } else if ((exact && exact->isBool() && exact->asBool()) || (approx && approx->isBool() && !approx->asBool())) {
    out.isApproximateCoords = false;
  } else {
    const Coordinates prefOnly = fallbackCoordinates(prefText.empty() ? out.prefectureId : prefText, "");
    const Coordinates withCity = fallbackCoordinates(prefText.empty() ? out.prefectureId : prefText, cityText);
    out.isApproximateCoords = nearPoint(*lat, *lng, 35.6812, 139.7671) || nearPoint(*lat, *lng, 35.6686, 139.4776) ||
                              nearPoint(*lat, *lng, prefOnly.lat, prefOnly.lng) ||
                              nearPoint(*lat, *lng, withCity.lat, withCity.lng);
  }
  return out;
}

Value toJson(const ListingLocation& l) {
  Value v = Value::object();
  v.set("prefectureId", l.prefectureId);
  v.set("city", l.city);
  v.set("ward", l.ward);
  v.set("nearestStation", l.nearestStation);
  v.set("trainLine", l.trainLine);
  v.set("walkMinutes", l.walkMinutes ? Value(*l.walkMinutes) : Value());
  v.set("lat", l.lat ? Value(*l.lat) : Value());
  v.set("lng", l.lng ? Value(*l.lng) : Value());
  v.set("isApproximateCoords", l.isApproximateCoords);
  return v;
}

// ---- candidates and their cache ------------------------------------------------------------------------

namespace {

struct CandidateCache {
  Mutex mutex;
  std::unordered_map<std::string, LocationCandidates> entries;
};
CandidateCache& candidateCache() {
  static CandidateCache cache;
  return cache;
}
constexpr std::size_t kCandidateCacheLimit = 20000;

std::string cacheKey(const Value& listing) {
  const Value* id = listing.find("id");
  if (!id || !(id->isString() || id->isNumber())) return {};
  std::string key = id->isString() ? id->asString() : json::write(*id);
  if (key.empty()) return {};
  key += '\n';
  if (const Value* u = listing.find("updatedAt"); u && !u->isNull()) key += json::write(*u);
  return key;
}

LocationCandidate candidateOf(const Value& record) {
  const Registry& reg = registry();
  LocationCandidate c;
  c.location = parseListingLocation(record);
  c.stations = stationCores(c.location.nearestStation, reg);
  if (!c.location.trainLine.empty()) c.line = canonicalLine(c.location.trainLine, reg);
  return c;
}

LocationCandidates computeCandidates(const Value& listing) {
  auto out = std::make_shared<std::vector<LocationCandidate>>();
  const Value* branches = listing.find("branches");
  const bool hasBranches = branches && branches->isArray() && !branches->items().empty();
  if (!(hasBranches && listing.str("hiringScope") == "branch")) out->push_back(candidateOf(listing));
  if (hasBranches)
    for (const auto& b : branches->items())
      if (b.isObject()) out->push_back(candidateOf(b));
  return out;
}

}  // namespace

LocationCandidates cachedCandidates(const Value& listing) {
  const std::string key = cacheKey(listing);
  if (key.empty()) return nullptr;
  CandidateCache& cache = candidateCache();
  Guard lock(cache.mutex);
  auto it = cache.entries.find(key);
  return it == cache.entries.end() ? nullptr : it->second;
}

LocationCandidates listingCandidates(const Value& listing) {
  const std::string key = cacheKey(listing);
  if (key.empty()) return computeCandidates(listing);
  CandidateCache& cache = candidateCache();
  {
    Guard lock(cache.mutex);
    if (auto it = cache.entries.find(key); it != cache.entries.end()) return it->second;
  }
  auto candidates = computeCandidates(listing);
  Guard lock(cache.mutex);
  if (cache.entries.size() >= kCandidateCacheLimit) cache.entries.clear();
  cache.entries.emplace(key, candidates);
  return candidates;
}

// ---- the filter --------------------------------------------------------------------------------------

double haversineKm(double lat1, double lng1, double lat2, double lng2) {
  constexpr double kRad = 3.14159265358979323846 / 180.0;
  const double dLat = (lat2 - lat1) * kRad, dLng = (lng2 - lng1) * kRad;
  const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * std::sin(dLng / 2) * std::sin(dLng / 2);
  return 6371.0 * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

namespace {
std::vector<std::string> stringList(const Value* v) {
  std::vector<std::string> out;
  if (!v) return out;
  if (v->isString()) {
    if (!trim(v->asString()).empty()) out.push_back(v->asString());
  } else if (v->isArray()) {
    for (const auto& item : v->items()) {
      if (item.isString() && !trim(item.asString()).empty()) out.push_back(item.asString());
      else if (item.isObject()) {
        const auto s = stringField(item, {"value", "kanji", "name", "id"});
        if (!s.empty()) out.emplace_back(s);
      }
    }
  }
  return out;
}
}  // namespace

MatchOptions parseMatchOptions(const Value& o) {
  MatchOptions m;
  if (!o.isObject()) return m;
  if (const Value* p = o.find("selectedPrefecture")) {
    if (p->isString()) m.selectedPrefecture = p->asString();
    else if (p->isObject()) m.selectedPrefecture = resolvePrefectureIdOf(*p);
  }
  m.selectedCities = stringList(o.find("selectedCities") ? o.find("selectedCities") : o.find("selectedCitiesList"));
  m.selectedStations = stringList(o.find("selectedStations"));
  m.selectedLines = stringList(o.find("selectedLines") ? o.find("selectedLines") : o.find("selectedTrainLines"));
  m.stationQuery = std::string(o.str("stationQuery"));
  if (const Value* v = o.find("onlyNearStation")) m.onlyNearStation = v->isBool() && v->asBool();
  if (auto n = numberField(o, "maxWalkMinutes"); n && std::isfinite(*n)) m.maxWalkMinutes = *n;
  if (const Value* u = o.find("userCoords"); u && u->isObject()) {
    auto lat = numberField(*u, "lat"), lng = numberField(*u, "lng");
    if (lat && lng && std::isfinite(*lat) && std::isfinite(*lng)) m.userCoords = GeoPoint{*lat, *lng};
  }
  if (auto n = numberField(o, "maxRadiusKm"); n && std::isfinite(*n)) m.maxRadiusKm = *n;
  return m;
}

LocationFilter::LocationFilter(const MatchOptions& o) {
  const Registry& reg = registry();
  prefecture_ = resolvePrefectureId(o.selectedPrefecture);
  for (const auto& value : o.selectedCities) {
    std::string key = canonicalCityKey(value);
    if (key.empty()) continue;
    CityTarget t;
    if (const std::size_t sep = key.find("::"); sep != std::string::npos) {
      t.prefecture = key.substr(0, sep);
      key = key.substr(sep + 2);
    } else {
      t.prefecture = prefecture_;
    }
    t.city = key;
    t.tokyo23 = key == kTokyo23;
    const DesignatedCity* d = reg.designated(key);
    t.designated = d != nullptr;
    if (t.prefecture.empty()) {
      if (t.tokyo23) t.prefecture = "tokyo";
      else if (d) t.prefecture = reg.prefectures[d->prefecture].id;
      else if (const City* c = reg.city(key); c && c->prefectures.size() == 1)
        t.prefecture = reg.prefectures[c->prefectures[0]].id;
    }
    cities_.push_back(std::move(t));
  }
  for (const auto& s : o.selectedStations)
    for (auto& core : stationCores(s, reg)) stations_.push_back(std::move(core));
  for (const auto& l : o.selectedLines) {
    std::string line = canonicalLine(l, reg);
    if (!line.empty()) lines_.push_back(std::move(line));
  }
  const std::string query = trim(o.stationQuery);
  if (!query.empty()) {
    hasQuery_ = true;
    queryForm_ = lower(placeKey(query));
    queryCore_ = lower(stationCore(query, reg));
    queryIsLine_ = isLine(query, reg);
    queryLine_ = canonicalLine(query, reg);
    queryExplicitStation_ = hasStationWord(query);
  }
  walkLimit_ = o.maxWalkMinutes > 0 ? o.maxWalkMinutes : o.onlyNearStation ? 10 : 0;
  radiusKm_ = o.maxRadiusKm > 0 ? o.maxRadiusKm : 0;
  user_ = o.userCoords;
  if (user_ && !(std::isfinite(user_->lat) && std::isfinite(user_->lng))) user_.reset();
  noCriteria_ = prefecture_.empty() && cities_.empty() && stations_.empty() && lines_.empty() && !hasQuery_ &&
                walkLimit_ <= 0 && radiusKm_ <= 0;
  impossible_ = radiusKm_ > 0 && !user_;
}

bool LocationFilter::candidatePasses(const LocationCandidate& candidate) const {
  const ListingLocation& c = candidate.location;
  const Registry& reg = registry();
  if (!prefecture_.empty() && c.prefectureId != prefecture_) return false;
  if (!cities_.empty()) {
    bool any = false;
    for (const auto& t : cities_) {
      if (!t.prefecture.empty() && t.prefecture != c.prefectureId) continue;
      if (c.city.empty()) continue;
      if (t.tokyo23) {
        if (c.prefectureId != "tokyo") continue;
        any = c.city == kTokyo23 || reg.isTokyo23Ward(c.city);
      } else if (t.designated) {
        any = c.city == t.city || (startsWith(c.city, t.city) && endsWith(c.city, "区"));
      } else {
        any = c.city == t.city;
      }
      if (any) break;
    }
    if (!any) return false;
  }
  const std::vector<std::string>& candidateStations = candidate.stations;
  if (!stations_.empty()) {
    bool any = false;
    for (const auto& s : candidateStations)
      for (const auto& t : stations_) any = any || s == t;
    if (!any) return false;
  }
  const std::string& candidateLine = candidate.line;
  if (!lines_.empty()) {
    bool any = false;
    for (const auto& l : lines_) any = any || (!candidateLine.empty() && l == candidateLine);
    if (!any) return false;
  }
  if (hasQuery_) {
    bool ok = false;
    for (const auto& s : candidateStations) ok = ok || (!queryCore_.empty() && lower(s) == queryCore_);
    if (!ok && !queryExplicitStation_ && !candidateLine.empty()) {
      ok = (!queryLine_.empty() && candidateLine == queryLine_) ||
           (queryIsLine_ && contains(lower(placeKey(candidateLine)), queryForm_));
    }
    if (!ok) return false;
  }
  if (walkLimit_ > 0) {
    if (!c.walkMinutes || !(*c.walkMinutes > 0) || *c.walkMinutes > walkLimit_) return false;
  }
  if (radiusKm_ > 0) {
    if (!user_ || !c.lat || !c.lng || c.isApproximateCoords) return false;
    if (haversineKm(user_->lat, user_->lng, *c.lat, *c.lng) > radiusKm_) return false;
  }
  return true;
}

bool LocationFilter::matchesCandidates(const std::vector<LocationCandidate>& candidates) const {
  for (const auto& c : candidates)
    if (candidatePasses(c)) return true;
  return false;
}

bool LocationFilter::matches(const Value& listing) const {
  if (noCriteria_) return true;
  if (impossible_) return false;
  if (!listing.isObject()) return false;
  return matchesCandidates(*listingCandidates(listing));
}

bool LocationFilter::matchesCached(const Value& listing, bool& known) const {
  known = true;
  if (noCriteria_) return true;
  const LocationCandidates candidates = cachedCandidates(listing);
  if (!candidates) {
    known = false;
    return false;
  }
  if (impossible_) return false;
  return matchesCandidates(*candidates);
}

bool matchListingLocation(const Value& listing, const MatchOptions& options) {
  return LocationFilter(options).matches(listing);
}

}  // namespace zelvo::places
