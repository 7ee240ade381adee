#include "places/search.hpp"

#include <vector>

#include "places/localize.hpp"
#include "places/match.hpp"
#include "places/strings.hpp"
#include "text/normalize.hpp"

namespace zelvo::places {
namespace {

using json::Value;

void addAddressTexts(const Value& v, std::vector<std::string>& texts, std::initializer_list<std::string_view> keys) {
  for (auto k : keys)
    if (auto s = v.str(k); !trim(s).empty()) texts.emplace_back(s);
}

}  // namespace

std::string buildSearchHaystack(const Value& listing, Lang lang) {
  if (!listing.isObject()) return {};
  const Value* branches = listing.find("branches");
  const bool hasBranches = branches && branches->isArray() && !branches->items().empty();
  const bool branchOnly = hasBranches && listing.str("hiringScope") == "branch";

  std::vector<std::string> texts;
  std::vector<std::string> prefectures, cities;
  if (!branchOnly) {
    addAddressTexts(listing, texts,
                    {"location", "fullAddress", "prefecture", "city", "ward", "address", "addressLine", "detailAddress",
                     "townAddress", "nearestStation", "trainLine"});
    if (const Value* loc = listing.find("location"); loc && loc->isObject())
      addAddressTexts(*loc, texts,
                      {"fullAddress", "prefecture", "city", "ward", "address", "addressLine", "detailAddress",
                       "townAddress", "nearestStation", "trainLine"});
    prefectures.emplace_back(listing.str("prefecture"));
    if (const Value* loc = listing.find("location"); loc && loc->isObject())
      prefectures.emplace_back(loc->str("prefecture"));
    cities.emplace_back(listing.str("city"));
  }
  if (hasBranches)
    for (const auto& b : branches->items()) {
      if (!b.isObject()) continue;
      addAddressTexts(
          b, texts,
          {"name", "prefecture", "city", "ward", "town", "addressLine", "address", "nearestStation", "trainLine"});
      prefectures.emplace_back(b.str("prefecture"));
      cities.emplace_back(b.str("city"));
    }

  std::string joined;
  for (const auto& t : texts) joined += (joined.empty() ? "" : " ") + t;
  std::vector<std::string> parts = {joined, localizeFreeText(joined, lang)};
  if (lang != Lang::en) parts.push_back(localizeFreeText(joined, Lang::en));
  for (const auto& p : prefectures) {
    const std::string id = resolvePrefectureId(p);
    if (id.empty()) continue;
    parts.push_back(id);
    for (Lang l : kAllLangs) parts.push_back(localizePrefecture(id, l));
  }
  for (const auto& c : cities) {
    if (trim(c).empty()) continue;
    parts.push_back(c);
    for (Lang l : {lang, Lang::en, Lang::uz, Lang::ru}) parts.push_back(localizeCity(c, l));
  }
  // One normalisation pass over the joined parts (the search form keeps spaces as they are, and search
  // tokens never contain spaces, so this matches normalising part by part).
  std::string joinedParts;
  for (const auto& p : parts) {
    const std::string_view t = text::trimWhitespace(p);
    if (t.empty()) continue;
    if (!joinedParts.empty()) joinedParts += ' ';
    joinedParts += t;
  }
  return text::searchKey(joinedParts);
}

bool matchSearchText(std::string_view haystack, std::string_view query) {
  const std::string h = text::searchKey(haystack);
  for (const auto& token : splitAny(text::searchKey(query), {" ", "\t", "\n", ",", "、", "・", "/", "／"}))
    if (!contains(h, token)) return false;
  return true;
}

}  // namespace zelvo::places
