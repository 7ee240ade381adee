// Fuzz target over the location matcher, the localizers and the batched JSON boundary: whatever bytes
// arrive (invalid UTF-8, huge or empty strings, broken JSON), the engines must return, not crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "api/dispatch.hpp"
#include "json/json.hpp"
#include "places/localize.hpp"
#include "places/match.hpp"
#include "places/rail.hpp"
#include "places/transliterate.hpp"
#include "text/normalize.hpp"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const places::Lang lang = places::kAllLangs[data[0] % places::kAllLangs.size()];
  switch ((data[0] / 7) % 4) {
    case 0: {
      // Raw text through every localizer and key function.
      (void)text::normalizeCompat(input);
      (void)text::searchKey(input);
      (void)places::resolvePrefectureId(input);
      (void)places::canonicalCityKey(input);
      (void)places::stationCores(input);
      (void)places::localizePrefecture(input, lang);
      (void)places::localizeCity(input, lang);
      (void)places::localizeLine(input, lang, true);
      (void)places::localizeStation(input, lang);
      (void)places::localizeFreeText(input, lang);
      (void)places::toCyrillic(input);
      (void)places::toDevanagari(input);
      (void)places::toChineseForms(input);
      break;
    }
    case 1: {
      // The text as every address field of a listing, matched against a filter made of it too.
      json::Value listing = json::Value::object();
      for (const char* key : {"prefecture", "city", "ward", "fullAddress", "nearestStation", "trainLine"})
        listing.set(key, std::string(input));
      json::Value options = json::Value::object();
      options.set("stationQuery", std::string(input));
      options.set("selectedPrefecture", std::string(input));
      json::Value cities = json::Value::array();
      cities.push(std::string(input));
      options.set("selectedCities", cities);
      (void)places::parseListingLocation(listing);
      (void)places::matchListingLocation(listing, places::parseMatchOptions(options));
      break;
    }
    case 2:
      // A batch request as JSON text.
      (void)api::callBatch(input);
      break;
    default: {
      // A listing and options parsed from JSON.
      const std::size_t half = input.size() / 2;
      auto listing = json::parse(input.substr(0, half));
      auto options = json::parse(input.substr(half));
      if (listing && options) {
        (void)places::parseListingLocation(*listing);
        (void)places::matchListingLocation(*listing, places::parseMatchOptions(*options));
      }
      break;
    }
  }
  return 0;
}
