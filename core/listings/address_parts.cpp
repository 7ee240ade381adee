#include "listings/address_parts.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "listings/text_scan.hpp"
#include "places/match.hpp"
#include "places/registry.hpp"
#include "places/strings.hpp"
#include "text/normalize.hpp"

namespace zelvo::listings {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Spaces, commas and the Japanese comma between address parts.
std::string_view skipSeparators(std::string_view s) {
  for (;;) {
    if (!s.empty() && (s.front() == ' ' || s.front() == ',' || s.front() == '\t')) s.remove_prefix(1);
    else if (places::startsWith(s, "、")) s.remove_prefix(std::string_view("、").size());
    else return s;
  }
}

// Where the postal code of `s` is: [start, end) of "ddd-dddd" or "ddddddd" with no digit around it.
std::pair<std::size_t, std::size_t> postalSpan(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!isDigit(s[i]) || (i > 0 && (isDigit(s[i - 1]) || s[i - 1] == '-'))) continue;
    std::size_t j = i;
    while (j < s.size() && isDigit(s[j])) ++j;
    std::size_t end = std::string_view::npos;
    if (j - i == 7) end = j;
    else if (j - i == 3 && j < s.size() && s[j] == '-') {
      std::size_t k = j + 1;
      while (k < s.size() && isDigit(s[k])) ++k;
      if (k - j - 1 == 4) end = k;
    }
    if (end != std::string_view::npos && (end >= s.size() || (!isDigit(s[end]) && s[end] != '-'))) return {i, end};
  }
  return {std::string_view::npos, std::string_view::npos};
}

std::size_t firstCodePoint(std::string_view s);

struct PrefectureHit {
  std::size_t at = std::string_view::npos;
  std::size_t length = 0;
  const places::Prefecture* prefecture = nullptr;
};

// Prefectures by the first character of their kanji name, so a long text is read once, not once per
// prefecture.
const std::unordered_map<std::string_view, std::vector<const places::Prefecture*>>& prefecturesByFirstChar() {
  static const auto index = [] {
    std::unordered_map<std::string_view, std::vector<const places::Prefecture*>> out;
    for (const auto& p : places::registry().prefectures)
      if (!p.kanji.empty()) out[std::string_view(p.kanji).substr(0, firstCodePoint(p.kanji))].push_back(&p);
    return out;
  }();
  return index;
}

// The earliest prefecture named in kanji; failing that, by id or English name as a whole word.
PrefectureHit findPrefecture(std::string_view s) {
  const auto& reg = places::registry();
  const auto& index = prefecturesByFirstChar();
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = firstCodePoint(s.substr(i));
    if (n > 1)
      if (const auto it = index.find(s.substr(i, n)); it != index.end())
        for (const places::Prefecture* p : it->second)
          if (s.substr(i, p->kanji.size()) == p->kanji) return {i, p->kanji.size(), p};
    i += n;
  }
  PrefectureHit hit;
  const std::string lowered = lowerAscii(s);
  for (const auto& p : reg.prefectures) {
    const std::string id = lowerAscii(p.id);
    for (std::size_t at = lowered.find(id); at != std::string::npos; at = lowered.find(id, at + 1)) {
      const bool wordStart = at == 0 || !isAsciiAlpha(lowered[at - 1]);
      const bool wordEnd = at + id.size() >= lowered.size() || !isAsciiAlpha(lowered[at + id.size()]);
      if (wordStart && wordEnd && at < hit.at) {
        hit = {at, id.size(), &p};
        break;
      }
    }
  }
  return hit;
}

std::size_t findFrom(std::string_view s, std::string_view what, std::size_t from) {
  return from > s.size() ? std::string_view::npos : s.find(what, from);
}

// Byte length of the first code point.
std::size_t firstCodePoint(std::string_view s) {
  if (s.empty()) return 0;
  const auto c = static_cast<unsigned char>(s[0]);
  const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  return n > s.size() ? s.size() : n;
}

}  // namespace

void splitCityAndTown(std::string_view rest, std::string& city, std::string& town) {
  rest = skipSeparators(rest);
  // The city part never starts the text with its own marker ("市原市" is a city, not "市" + "原市").
  const std::size_t from = firstCodePoint(rest);
  // The earliest marker decides; a city followed by its ward (札幌市中央区) and a district followed by its
  // town or village (愛甲郡愛川町) stay one part.
  std::size_t at = std::string_view::npos;
  std::string_view marker;
  for (std::string_view m : {"市", "区", "郡", "町", "村"}) {
    const std::size_t p = findFrom(rest, m, from);
    if (p < at) at = p, marker = m;
  }
  std::size_t cut = at == std::string_view::npos ? at : at + marker.size();
  if (marker == "市") {
    const std::size_t ku = findFrom(rest, "区", cut);
    const std::size_t space = rest.find(' ', cut);
    if (ku != std::string_view::npos && ku - cut <= 3 * 3 && (space == std::string_view::npos || ku < space))
      cut = ku + 3;
  } else if (marker == "郡") {
    const std::size_t end = std::min(findFrom(rest, "町", cut), findFrom(rest, "村", cut));
    if (end != std::string_view::npos) cut = end + 3;
  }
  if (cut == std::string_view::npos) {
    // No marker: the first word is the city.
    const std::size_t space = rest.find(' ');
    city = places::trim(rest.substr(0, space));
    town = space == std::string_view::npos ? "" : places::trim(skipSeparators(rest.substr(space)));
    return;
  }
  city = places::trim(rest.substr(0, cut));
  town = places::trim(skipSeparators(rest.substr(cut)));
}

AddressParts parseAddressParts(std::string_view raw) { return parseNormalizedAddressParts(text::normalizeCompat(raw)); }

AddressParts parseNormalizedAddressParts(std::string s) {
  AddressParts parts;
  s = places::replaceAll(std::move(s), "〒", " ");
  const auto [pStart, pEnd] = postalSpan(s);
  if (pStart != std::string_view::npos) {
    parts.postalCode = normalizePostalCode(std::string_view(s).substr(pStart, pEnd - pStart));
    s.replace(pStart, pEnd - pStart, " ");
  }
  std::string_view rest = s;
  const PrefectureHit hit = findPrefecture(rest);
  if (hit.prefecture) {
    parts.prefecture = hit.prefecture->kanji;
    parts.prefectureId = hit.prefecture->id;
    rest = rest.substr(hit.at + hit.length);
  }
  std::string town;
  splitCityAndTown(rest, parts.city, town);
  const std::size_t space = town.find(' ');
  parts.town = places::trim(std::string_view(town).substr(0, space));
  if (space != std::string::npos) parts.building = places::trim(skipSeparators(std::string_view(town).substr(space)));
  return parts;
}

std::string normalizePostalCode(std::string_view raw) {
  std::string digits;
  for (char c : text::normalizeCompat(raw)) {
    if (isDigit(c)) digits += c;
    else if (c == '-' || c == ' ') continue;
    else if (digits.empty()) continue;  // "〒" and other marks before the number
    else return "";
  }
  return digits.size() == 7 ? digits.substr(0, 3) + "-" + digits.substr(3) : "";
}

std::string findPostalCode(std::string_view raw) { return findNormalizedPostalCode(text::normalizeCompat(raw)); }

std::string findNormalizedPostalCode(std::string_view s) {
  const auto [start, end] = postalSpan(s);
  return start == std::string_view::npos ? "" : normalizePostalCode(std::string_view(s).substr(start, end - start));
}

}  // namespace zelvo::listings
