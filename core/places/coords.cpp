#include "places/coords.hpp"

#include <cstdlib>
#include <string>

#include "places/data_tables.hpp"
#include "places/strings.hpp"

namespace zelvo::places {
namespace {

double number(std::string_view s) { return std::strtod(std::string(s).c_str(), nullptr); }

}  // namespace

Coordinates fallbackCoordinates(std::string_view prefecture, std::string_view city) {
  data::Rows hubs("hubs");
  const std::string cityLower = lower(city);
  for (std::size_t i = 0; i < hubs.size(); ++i) {
    const auto kanji = hubs.get(i, "kanji");
    const auto uz = lower(hubs.get(i, "uz"));
    if ((!kanji.empty() && contains(city, kanji)) || (!uz.empty() && contains(cityLower, uz)))
      return {number(hubs.get(i, "lat")), number(hubs.get(i, "lng"))};
  }
  const std::string pref = trim(prefecture);
  if (!pref.empty()) {
    data::Rows prefs("prefectures");
    data::Rows capitals("capitals");
    std::string id;
    const std::string prefLower = lower(pref);
    for (std::size_t i = 0; i < prefs.size() && id.empty(); ++i) {
      const auto kanji = prefs.get(i, "kanji");
      if (pref == kanji || prefLower == prefs.get(i, "id") || pref == dropLastCodePoint(kanji) ||
          (kanji == "北海道" && pref == kanji))
        id = std::string(prefs.get(i, "id"));
    }
    for (std::size_t i = 0; i < capitals.size() && !id.empty(); ++i)
      if (capitals.get(i, "prefecture") == id) return {number(capitals.get(i, "lat")), number(capitals.get(i, "lng"))};
  }
  return kTokyoStation;
}

}  // namespace zelvo::places
