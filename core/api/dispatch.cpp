#include "api/dispatch.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <unordered_map>

#include "accounts/profile_field_list.hpp"
#include "accounts/registration_calls.hpp"
#include "listings/calls.hpp"
#include "listings/residence.hpp"
#include "places/coords.hpp"
#include "places/localize.hpp"
#include "places/match.hpp"
#include "places/picker.hpp"
#include "places/rail.hpp"
#include "places/search.hpp"
#include "places/transliterate.hpp"
#include "study/calls.hpp"
#include "ssw/calls.hpp"
#include "text/normalize.hpp"
#include "translate/fallback.hpp"

namespace zelvo::api {
namespace {

using json::Value;
using places::Lang;

struct Args {
  const Value& v;
  const Value& at(std::size_t i) const {
    static const Value kNull;
    return v.isArray() && i < v.items().size() ? v.items()[i] : kNull;
  }
  std::string_view str(std::size_t i) const {
    return at(i).isString() ? std::string_view(at(i).asString()) : std::string_view();
  }
  Lang lang(std::size_t i) const { return places::normalizeLanguage(str(i)); }
  bool flag(std::size_t i) const { return at(i).isBool() && at(i).asBool(); }
  std::int64_t integer(std::size_t i) const {
    const Value& a = at(i);
    double d = a.isNumber() ? a.asNumber() : a.isString() ? std::strtod(a.asString().c_str(), nullptr) : 0;
    if (!std::isfinite(d)) d = 0;
    if (d > 9e15) d = 9e15;
    if (d < -9e15) d = -9e15;
    return static_cast<std::int64_t>(d);
  }
};

using Handler = std::function<Value(const Args&)>;

const std::unordered_map<std::string_view, Handler>& handlers() {
  static const std::unordered_map<std::string_view, Handler> table = {
      {"normalizeCompat", [](const Args& a) { return Value(text::normalizeCompat(a.str(0))); }},
      {"placeKey", [](const Args& a) { return Value(text::placeKey(a.str(0))); }},
      {"searchKey", [](const Args& a) { return Value(text::searchKey(a.str(0))); }},
      {"normalizeLanguage", [](const Args& a) { return Value(places::langCode(a.lang(0))); }},
      {"resolvePrefectureId", [](const Args& a) { return Value(places::resolvePrefectureIdOf(a.at(0))); }},
      {"canonicalCityKey", [](const Args& a) { return Value(places::canonicalCityKeyOf(a.at(0))); }},
      {"parseListingLocation", [](const Args& a) { return places::toJson(places::parseListingLocation(a.at(0))); }},
      {"matchListingLocation",
       [](const Args& a) { return Value(places::matchListingLocation(a.at(0), places::parseMatchOptions(a.at(1)))); }},
      // The feed's re-filter: every listing against one filter, prepared once; the indices that match.
      {"filterListings",
       [](const Args& a) {
         const places::LocationFilter filter(places::parseMatchOptions(a.at(1)));
         Value out = Value::array();
         if (a.at(0).isArray())
           for (std::size_t i = 0; i < a.at(0).items().size(); ++i)
             if (filter.matches(a.at(0).items()[i])) out.push(Value(static_cast<double>(i)));
         return out;
       }},
      // The same for a feed the engine has seen: an item {"cachedRef": {id, updatedAt}} stands for a
      // listing sent before and uses its cached location candidates. Answers the matching indices and
      // the indices of references the engine does not know (evicted), which the caller sends in full.
      {"filterListingsCached",
       [](const Args& a) {
         const places::LocationFilter filter(places::parseMatchOptions(a.at(1)));
         Value matches = Value::array(), missing = Value::array();
         if (a.at(0).isArray())
           for (std::size_t i = 0; i < a.at(0).items().size(); ++i) {
             const Value& listing = a.at(0).items()[i];
             const Value* ref = listing.isObject() ? listing.find("cachedRef") : nullptr;
             bool known = true;
             const bool hit = ref ? filter.matchesCached(*ref, known) : filter.matches(listing);
             if (!known) missing.push(Value(static_cast<double>(i)));
             else if (hit) matches.push(Value(static_cast<double>(i)));
           }
         Value out = Value::object();
         out.set("matches", std::move(matches));
         out.set("missing", std::move(missing));
         return out;
       }},
      {"buildSearchHaystack", [](const Args& a) { return Value(places::buildSearchHaystack(a.at(0), a.lang(1))); }},
      {"buildSearchHaystacks",
       [](const Args& a) {
         Value out = Value::array();
         if (a.at(0).isArray())
           for (const auto& listing : a.at(0).items()) out.push(places::buildSearchHaystack(listing, a.lang(1)));
         return out;
       }},
      {"matchSearchText", [](const Args& a) { return Value(places::matchSearchText(a.str(0), a.str(1))); }},
      {"stationCores",
       [](const Args& a) {
         Value out = Value::array();
         for (auto& s : places::stationCores(a.str(0))) out.push(std::move(s));
         return out;
       }},
      {"isLine", [](const Args& a) { return Value(places::isLine(a.str(0))); }},
      {"localizePrefecture", [](const Args& a) { return Value(places::localizePrefecture(a.str(0), a.lang(1))); }},
      {"localizeCity", [](const Args& a) { return Value(places::localizeCity(a.str(0), a.lang(1))); }},
      {"localizeLine", [](const Args& a) { return Value(places::localizeLine(a.str(0), a.lang(1), a.flag(2))); }},
      {"localizeStation", [](const Args& a) { return Value(places::localizeStation(a.str(0), a.lang(1))); }},
      {"localizeFreeText", [](const Args& a) { return Value(places::localizeFreeText(a.str(0), a.lang(1))); }},
      {"toCyrillic", [](const Args& a) { return Value(places::toCyrillic(a.str(0))); }},
      {"toDevanagari", [](const Args& a) { return Value(places::toDevanagari(a.str(0))); }},
      {"toChineseForms", [](const Args& a) { return Value(places::toChineseForms(a.str(0))); }},
      {"formatCount", [](const Args& a) { return Value(places::formatCount(a.integer(0), a.lang(1))); }},
      {"formatMoreCount", [](const Args& a) { return Value(places::formatMoreCount(a.integer(0), a.lang(1))); }},
      {"fallbackCoordinates",
       [](const Args& a) {
         const auto c = places::fallbackCoordinates(a.str(0), a.str(1));
         Value v = Value::object();
         v.set("lat", c.lat);
         v.set("lng", c.lng);
         return v;
       }},
      {"cityTree", [](const Args& a) { return places::cityTree(a.str(0).empty() ? "all" : a.str(0)); }},
      {"stationLinesForPrefecture",
       [](const Args& a) { return places::stationLinesForPrefecture(a.str(0).empty() ? "all" : a.str(0)); }},
      {"stationsOfLine", [](const Args& a) { return places::stationsOfLine(a.str(0)); }},
      {"prefectureList", [](const Args&) { return places::prefectureList(); }},
      {"regionList", [](const Args&) { return places::regionList(); }},
      {"municipalitiesOf", [](const Args& a) { return places::municipalitiesOf(a.str(0)); }},
      {"citiesOf", [](const Args& a) { return places::citiesOf(a.str(0)); }},
      {"allLines", [](const Args&) { return places::allLines(); }},
      // Registration: the whole sign-up form in one call (form, role, e-mail verified, now in ms), and the
      // single checks for fields edited elsewhere.
      {"registrationProblem",
       [](const Args& a) { return accounts::registrationProblemOf(a.at(0), a.str(1), a.flag(2), a.integer(3)); }},
      {"isAcceptableBirthDate",
       [](const Args& a) {
         return Value(accounts::isAcceptableBirthDate(a.str(0), accounts::tokyoDateAtMillis(a.integer(1))));
       }},
      {"isValidCorporateNumber", [](const Args& a) { return Value(accounts::isValidCorporateNumber(a.str(0))); }},
      {"normalizeCorporateNumber",
       [](const Args& a) { return Value(accounts::normalizeCorporateNumber(a.str(0)).value_or("")); }},
      {"isValidPlacementPermit", [](const Args& a) { return Value(accounts::isValidPlacementPermit(a.str(0))); }},
      {"isValidRsoNumber", [](const Args& a) { return Value(accounts::isValidRsoNumber(a.str(0))); }},
      {"normalizePermitText", [](const Args& a) { return Value(accounts::normalizePermitText(a.str(0))); }},
      {"isAcceptablePasswordLength",
       [](const Args& a) { return Value(accounts::isAcceptablePasswordLength(a.str(0))); }},
      {"passwordLengthProblem", [](const Args& a) { return accounts::passwordLengthProblemOf(a.str(0)); }},
      {"isPlausibleEmail", [](const Args& a) { return Value(accounts::isPlausibleEmail(a.str(0))); }},
      {"canonicalEmail", [](const Args& a) { return Value(accounts::canonicalEmail(a.str(0))); }},
      // The profile fields an account keeps: the app's generated list is checked against this table.
      {"profileFieldTable", [](const Args&) { return accounts::profileFieldTableJson(); }},
      // Listing translation without a translation service, and who may apply from abroad.
      {"translateFallbackText",
       [](const Args& a) {
         const auto lang = translate::fallbackLanguage(a.str(1));
         return lang ? Value(translate::translateFallbackText(a.str(0), *lang)) : a.at(0);
       }},
      {"translateListingFallback",
       [](const Args& a) {
         const auto lang = translate::fallbackLanguage(a.str(1));
         return lang ? translate::translateListingFallback(a.at(0), *lang) : a.at(0);
       }},
      {"translateListingWithCoverage",
       [](const Args& a) {
         const auto lang = translate::fallbackLanguage(a.str(1));
         return translate::translateListingWithCoverage(a.at(0), lang.value_or(Lang::ja));
       }},
      {"residesAbroad", [](const Args& a) { return Value(listings::residesAbroad(a.at(0))); }},
      {"canApplyFromResidence", [](const Args& a) { return Value(listings::canApplyFromResidence(a.at(0), a.at(1))); }},
  };
  return table;
}

Value failure(std::string message) {
  Value v = Value::object();
  v.set("ok", false);
  v.set("error", std::move(message));
  return v;
}

}  // namespace

// Every name `call` answers, sorted: the app's typed table of engine functions must list the same set.
// A module with its own call table adds its functionNames() here as it adds its call above.
std::vector<std::string> functionNames() {
  std::vector<std::string> names;
  for (const auto& [name, handler] : handlers()) names.emplace_back(name);
  for (auto module : {listings::functionNames(), ssw::functionNames(), study::functionNames()})
    for (auto name : module) names.emplace_back(name);
  names.emplace_back("engineFunctions");
  std::sort(names.begin(), names.end());
  return names;
}

Value call(std::string_view fn, const Value& args) {
  const auto& table = handlers();
  auto it = table.find(fn);
  if (fn == "engineFunctions") {
    Value names = Value::array();
    for (auto& name : functionNames()) names.push(Value(std::move(name)));
    Value v = Value::object();
    v.set("ok", true);
    v.set("value", std::move(names));
    return v;
  }
  std::optional<Value> listing;
  if (it == table.end() && !(listing = listings::call(fn, args)) && !(listing = ssw::call(fn, args)) &&
      !(listing = study::call(fn, args)))
    return failure("unknown function: " + std::string(fn));
  Value v = Value::object();
  v.set("ok", true);
  v.set("value", listing ? std::move(*listing) : it->second(Args{args}));
  return v;
}

std::string callBatch(std::string_view requestJson) {
  auto request = json::parse(requestJson);
  if (!request || !request->isArray()) return json::write(failure("request must be a JSON array of calls"));
  Value out = Value::array();
  for (const auto& item : request->items()) {
    if (!item.isObject() || !item.find("fn") || !item.find("fn")->isString()) {
      out.push(failure("a call needs \"fn\""));
      continue;
    }
    static const Value kNoArgs = Value::array();
    const Value* args = item.find("args");
    out.push(call(item.str("fn"), args ? *args : kNoArgs));
  }
  return json::write(out);
}

}  // namespace zelvo::api
