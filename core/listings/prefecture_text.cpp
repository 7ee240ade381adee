#include "listings/prefecture_text.hpp"

#include <utility>

#include "listings/text_scan.hpp"
#include "places/registry.hpp"

namespace zelvo::listings {
namespace {

// Cities whose names are better known than their prefecture's and often written without it.
const std::pair<std::string_view, std::string_view> kBigCities[] = {
    {"大阪市", "osaka"},     {"堺市", "osaka"},         {"東大阪市", "osaka"}, {"横浜市", "kanagawa"},
    {"川崎市", "kanagawa"},  {"相模原市", "kanagawa"},  {"千葉市", "chiba"},   {"習志野市", "chiba"},
    {"船橋市", "chiba"},     {"浦安市", "chiba"},       {"成田市", "chiba"},   {"札幌市", "hokkaido"},
    {"仙台市", "miyagi"},    {"さいたま市", "saitama"}, {"名古屋市", "aichi"}, {"静岡市", "shizuoka"},
    {"浜松市", "shizuoka"},  {"京都市", "kyoto"},       {"神戸市", "hyogo"},   {"福岡市", "fukuoka"},
    {"北九州市", "fukuoka"},
};

bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool containsWord(std::string_view haystack, std::string_view word) {
  for (std::size_t at = haystack.find(word); at != std::string_view::npos; at = haystack.find(word, at + 1)) {
    const bool before = at == 0 || !isWordChar(haystack[at - 1]);
    const std::size_t end = at + word.size();
    const bool after = end >= haystack.size() || !isWordChar(haystack[end]);
    if (before && after) return true;
  }
  return false;
}

bool containsStandalone(std::string_view text, std::string_view name) {
  for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1))
    if (!startsWithAny(text.substr(at + name.size()), {"市", "区", "町", "村", "駅"})) return true;
  return false;
}

std::string capIdOf(std::string_view id) {
  const auto* p = places::registry().prefecture(id);
  return p ? p->capId : std::string();
}

}  // namespace

std::string prefectureFromText(std::string_view text) {
  if (text.empty()) return {};
  const auto& prefectures = places::registry().prefectures;
  for (const auto& p : prefectures)
    if (text.find(p.kanji) != std::string_view::npos) return p.capId;
  // Longer city names first where one contains another (東大阪市 before 大阪市 gives the same answer,
  // so table order is enough).
  for (const auto& [city, id] : kBigCities)
    if (text.find(city) != std::string_view::npos) return capIdOf(id);
  const std::string lowered = lowerAscii(text);
  for (const auto& p : prefectures)
    if (containsWord(lowered, p.id)) return p.capId;
  for (const auto& p : prefectures)
    if (!p.shortKanji.empty() && containsStandalone(text, p.shortKanji)) return p.capId;
  return {};
}

}  // namespace zelvo::listings
