#include "listings/quick_fill.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "listings/address_parts.hpp"
#include "listings/salary_range.hpp"
#include "places/strings.hpp"
#include "text/normalize.hpp"

namespace zelvo::listings {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view lineAt(std::string_view s, std::size_t from) {
  const std::size_t end = s.find('\n', from);
  return s.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
}

std::string findTitle(std::string_view s) {
  for (std::string_view key : {"募集職種", "職種", "仕事の内容", "求人タイトル"}) {
    for (std::size_t at = s.find(key); at != std::string_view::npos; at = s.find(key, at + key.size())) {
      std::size_t i = at + key.size();
      while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
      if (i >= s.size() || s[i] != ':') continue;  // "：" reads as ":" after normalisation
      const std::string value = places::trim(lineAt(s, i + 1));
      const std::size_t length = places::lengthOf(value);
      if (length >= 2 && length <= 50) return value;
    }
  }
  return "";
}

struct Number {
  double value = 0;
  bool manYen = false;
  std::size_t end = 0;
};

// A number at `i` (thousands commas and a decimal part allowed), with 万 and 円 after it.
std::optional<Number> numberAt(std::string_view s, std::size_t i) {
  if (i >= s.size() || !isDigit(s[i])) return std::nullopt;
  std::string digits;
  while (i < s.size() && (isDigit(s[i]) || (s[i] == ',' && i + 1 < s.size() && isDigit(s[i + 1]))))
    if (s[i++] != ',') digits += s[i - 1];
  if (i + 1 < s.size() && s[i] == '.' && isDigit(s[i + 1])) {
    digits += s[i++];
    while (i < s.size() && isDigit(s[i])) digits += s[i++];
  }
  Number n{std::strtod(digits.c_str(), nullptr), false, i};
  while (i < s.size() && s[i] == ' ') ++i;
  if (places::startsWith(s.substr(i), "万")) n.manYen = true, i += 3;
  if (places::startsWith(s.substr(i), "円")) i += 3;
  if (n.manYen || i > n.end) n.end = i;
  return n;
}

std::size_t skipRangeMark(std::string_view s, std::size_t i) {
  while (i < s.size() && s[i] == ' ') ++i;
  for (std::string_view mark : {"〜", "~", "-", "ー", "から"})
    if (places::startsWith(s.substr(i), mark)) {
      i += mark.size();
      while (i < s.size() && (s[i] == ' ' || places::startsWith(s.substr(i), "¥"))) i += s[i] == ' ' ? 1 : 2;
      if (places::startsWith(s.substr(i), "翌")) i += std::string_view("翌").size();  // "22:00〜翌6:00"
      return i;
    }
  return std::string_view::npos;
}

std::int64_t yen(double v, bool manYen) {
  const double y = manYen ? v * 10000 : v;
  return std::isfinite(y) && y > 0 && y < 1e12 ? std::llround(y) : 0;
}

std::string findSalary(std::string_view s) {
  struct Hit {
    std::size_t at;
    std::string_view word;
  };
  std::vector<Hit> hits;
  for (std::string_view word : {"月給", "日給", "時給", "賃金", "給与", "基本給"})
    for (std::size_t at = s.find(word); at != std::string_view::npos; at = s.find(word, at + word.size()))
      hits.push_back({at, word});
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.at < b.at; });
  for (const Hit& hit : hits) {
    std::size_t i = hit.at + hit.word.size();
    while (i < s.size() && (s[i] == ' ' || s[i] == ':' || s[i] == '\t')) ++i;
    if (places::startsWith(s.substr(i), "¥")) i += std::string_view("¥").size();
    const auto first = numberAt(s, i);
    if (!first) continue;
    std::optional<Number> second;
    if (const std::size_t next = skipRangeMark(s, first->end); next != std::string_view::npos)
      second = numberAt(s, next);
    const bool man = first->manYen || (second && second->manYen && first->value < 10000);
    const std::int64_t low = yen(first->value, man);
    if (low <= 0) continue;
    std::string amount = groupedYen(low);
    if (second) {
      const std::int64_t high = yen(second->value, second->manYen || (man && second->value < 10000));
      if (high > low) amount += "〜" + groupedYen(high);
    }
    const std::string_view word =
        hit.word == "日給" || hit.word == "時給" || hit.word == "月給" ? hit.word : std::string_view("月給");
    return firstCodePoints(std::string(word) + " " + amount + "円", 160);
  }
  return "";
}

bool mentions(std::string_view s, std::string_view word) { return s.find(word) != std::string_view::npos; }

// `word` somewhere not directly after `notAfter` ("中型免許" but not inside "準中型免許").
bool mentionsNotAfter(std::string_view s, std::string_view word, std::string_view notAfter) {
  for (std::size_t at = s.find(word); at != std::string_view::npos; at = s.find(word, at + 1))
    if (at < notAfter.size() || s.substr(at - notAfter.size(), notAfter.size()) != notAfter) return true;
  return false;
}

std::vector<std::string> findLicences(std::string_view s) {
  std::vector<std::string> out;
  const auto add = [&](const char* id) {
    if (std::find(out.begin(), out.end(), id) == out.end()) out.emplace_back(id);
  };
  if (mentions(s, "大型二種")) add("lic_oogata_nishu");
  if (mentions(s, "大型免許") || mentions(s, "大型自動車")) add("lic_oogata");
  if (mentions(s, "普通二種") || mentionsNotAfter(s, "二種免許", "大型")) add("lic_futsu_nishu");
  if (mentions(s, "準中型")) add("lic_junchugata");
  if (mentionsNotAfter(s, "中型免許", "準") || mentionsNotAfter(s, "中型自動車", "準")) add("lic_chugata");
  if (mentions(s, "けん引") || mentions(s, "牽引")) add("lic_kenin");
  if (mentions(s, "大型特殊")) add("lic_tokushu");
  if (mentions(s, "フォークリフト")) add("lic_forklift");
  if (out.empty() && mentions(s, "普通免許")) add("lic_futsu");
  return out;
}

// "8:00〜17:00": the first range of two clock times.
bool findWorkHours(std::string_view s, std::string& range, int& startHour) {
  const auto clockAt = [&](std::size_t i, std::size_t& end) -> std::string {
    std::size_t j = i;
    while (j < s.size() && isDigit(s[j]) && j - i < 2) ++j;
    if (j == i || j >= s.size() || s[j] != ':' || j + 2 >= s.size() || !isDigit(s[j + 1]) || !isDigit(s[j + 2]))
      return "";
    if (i > 0 && isDigit(s[i - 1])) return "";
    end = j + 3;
    return std::string(s.substr(i, end - i));
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::size_t end = 0;
    const std::string start = clockAt(i, end);
    if (start.empty()) continue;
    const std::size_t next = skipRangeMark(s, end);
    std::size_t end2 = 0;
    const std::string finish = next == std::string_view::npos ? "" : clockAt(next, end2);
    if (finish.empty()) continue;
    range = start + "〜" + finish;
    startHour = std::atoi(start.c_str());
    return true;
  }
  return false;
}

}  // namespace

std::string firstCodePoints(std::string_view s, std::size_t maxChars) {
  std::size_t i = 0, count = 0;
  while (i < s.size() && count < maxChars) {
    const auto c = static_cast<unsigned char>(s[i]);
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++count;
  }
  return std::string(s.substr(0, std::min(i, s.size())));
}

std::string subcategoryForLicences(const std::vector<std::string>& licenses) {
  static const std::pair<std::string_view, std::string_view> kOrder[] = {
      {"lic_oogata_nishu", "driver_bus"}, {"lic_futsu_nishu", "driver_taxi"}, {"lic_kenin", "container_trailer"},
      {"lic_oogata", "long_haul_truck"},  {"lic_chugata", "driver_truck"},    {"lic_junchugata", "route_delivery"},
      {"lic_forklift", "tech_forklift"}};
  for (const auto& [licence, subcategory] : kOrder)
    if (std::find(licenses.begin(), licenses.end(), licence) != licenses.end()) return std::string(subcategory);
  return "delivery_local";
}

QuickFill quickFillFromText(std::string_view raw) {
  QuickFill f;
  std::string s = text::normalizeCompat(raw);
  s = places::replaceAll(std::move(s), "\r\n", "\n");
  f.title = findTitle(s);
  f.salary = findSalary(s);
  f.postalCode = findNormalizedPostalCode(s);
  const AddressParts address = parseNormalizedAddressParts(s);
  if (!address.prefecture.empty()) {
    f.prefecture = address.prefecture;
    f.prefectureId = address.prefectureId;
    // The city and town of the line the prefecture is on, up to the first space or bracket.
    const std::size_t at = s.find(address.prefecture);
    std::string_view rest = lineAt(s, at + address.prefecture.size());
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const std::size_t stop = rest.find_first_of(" ()[]");
    std::string_view segment = rest.substr(0, stop);
    if (const std::size_t bracket = segment.find("【"); bracket != std::string_view::npos)
      segment = segment.substr(0, bracket);
    splitCityAndTown(segment, f.city, f.town);
  }
  f.licenses = findLicences(s);
  int startHour = -1;
  if (findWorkHours(s, f.workHours, startHour)) {
    f.hours = startHour >= 18 || startHour <= 4                                     ? "wh_night"
              : mentions(s, "シフト") || mentions(s, "交替") || mentions(s, "変形") ? "wh_shift"
                                                                                    : "wh_day";
  }
  f.carCommuteOk = mentions(s, "マイカー通勤可") || mentions(s, "車通勤可") || mentions(s, "マイカー・バイク通勤");
  f.description = firstCodePoints(places::trim(s), 2000);
  f.subcategory = subcategoryForLicences(f.licenses);
  return f;
}

}  // namespace zelvo::listings
