#include "listings/salary_range.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "places/strings.hpp"
#include "text/normalize.hpp"

namespace zelvo::listings {
namespace {

constexpr std::string_view kAllowanceWords[] = {"含む", "手当", "残業", "割増", "歩合", "賞与", "一律"};
constexpr std::string_view kCountUnits[] = {"時間", "ヶ月", "ケ月", "か月", "カ月", "回", "年",
                                            "日",   "人",   "名",   "%",    "週",   "歳"};
constexpr std::string_view kRangeMarks[] = {"〜", "~", "-", "ー", "‐", "−", "–", "から"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool hasAllowanceWord(std::string_view s) {
  return std::any_of(std::begin(kAllowanceWords), std::end(kAllowanceWords),
                     [&](std::string_view w) { return places::contains(s, w); });
}

std::size_t prefixOf(std::string_view s, std::size_t at, std::initializer_list<std::string_view> words) {
  for (auto w : words)
    if (s.substr(at, w.size()) == w) return w.size();
  return 0;
}

// End of the number starting at `i` (digits, thousands commas, one decimal part).
std::size_t numberEnd(std::string_view s, std::size_t i) {
  while (i < s.size() && (isDigit(s[i]) || (s[i] == ',' && i + 1 < s.size() && isDigit(s[i + 1])))) ++i;
  if (i + 1 < s.size() && s[i] == '.' && isDigit(s[i + 1])) {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
  }
  return i;
}

double numberValue(std::string_view s) {
  std::string digits;
  for (char c : s)
    if (c != ',') digits += c;
  return std::strtod(digits.c_str(), nullptr);
}

// Bracketed notes that speak of allowances: "（残業手当含む）", "[賞与年2回]".
std::string dropAllowanceNotes(std::string_view s) {
  static const std::pair<std::string_view, std::string_view> kPairs[] = {
      {"(", ")"}, {"[", "]"}, {"【", "】"}, {"〔", "〕"}, {"「", "」"}};
  std::string out(s);
  for (const auto& [open, close] : kPairs) {
    std::size_t from = 0;
    while ((from = out.find(open, from)) != std::string::npos) {
      const std::size_t end = out.find(close, from + open.size());
      if (end == std::string::npos) break;
      const std::string_view inner(out.data() + from + open.size(), end - from - open.size());
      if (hasAllowanceWord(inner)) out.erase(from, end + close.size() - from);
      else from = end + close.size();
    }
  }
  return out;
}

// "+残業手当3万円", "別途 歩合給あり 5万円", "ほか賞与10万円": the marker, an allowance word, then the amount.
std::string dropAddedAllowances(std::string s) {
  std::size_t from = 0;
  while (from < s.size()) {
    std::size_t at = std::string::npos, markLen = 0;
    for (std::string_view mark : {"+", "別途", "ほか", "他"}) {
      const std::size_t p = s.find(mark, from);
      if (p != std::string::npos && p < at) at = p, markLen = mark.size();
    }
    if (at == std::string::npos) break;
    std::size_t digit = at + markLen;
    while (digit < s.size() && !isDigit(s[digit])) ++digit;
    const std::string_view between(s.data() + at + markLen, digit - at - markLen);
    if (digit >= s.size() || !hasAllowanceWord(between)) {
      from = at + markLen;
      continue;
    }
    std::size_t end = numberEnd(s, digit);
    end += prefixOf(s, end, {"万"});
    end += prefixOf(s, end, {"円"});
    s.erase(at, end - at);
    from = at;
  }
  return s;
}

// "年2回", "20時間", "3ヶ月": a number followed by a count unit.
std::string dropCounts(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (!isDigit(s[i])) {
      out += s[i++];
      continue;
    }
    const std::size_t end = numberEnd(s, i);
    std::size_t unit = end;
    while (unit < s.size() && s[unit] == ' ') ++unit;
    std::size_t len = 0;
    for (auto u : kCountUnits)
      if (s.compare(unit, u.size(), u) == 0) {
        len = u.size();
        break;
      }
    if (len) i = unit + len;
    else out.append(s, i, end - i), i = end;
  }
  return out;
}

struct Amount {
  double value;
  bool manYen;
  std::size_t start;
  std::size_t end;  // after the number, 万 and 円
};

std::vector<Amount> amountsIn(std::string_view s) {
  std::vector<Amount> out;
  for (std::size_t i = 0; i < s.size();) {
    if (!isDigit(s[i])) {
      ++i;
      continue;
    }
    const std::size_t numEnd = numberEnd(s, i);
    Amount a{numberValue(s.substr(i, numEnd - i)), false, i, numEnd};
    std::size_t k = numEnd;
    while (k < s.size() && s[k] == ' ') ++k;
    if (const auto n = prefixOf(s, k, {"万"})) a.manYen = true, k += n;
    if (const auto n = prefixOf(s, k, {"円"})) k += n;
    a.end = a.manYen || k > numEnd ? k : numEnd;
    out.push_back(a);
    i = a.end;
  }
  return out;
}

// A range mark (and nothing else but spaces, "¥" and "円") between two amounts.
bool joinedByRange(std::string_view s, const Amount& first, std::size_t nextStart) {
  std::string_view between = s.substr(first.end, nextStart - first.end);
  bool mark = false;
  while (!between.empty()) {
    if (between.front() == ' ') {
      between.remove_prefix(1);
      continue;
    }
    bool matched = false;
    for (std::string_view w : {"¥", "円"})
      if (places::startsWith(between, w)) between.remove_prefix(w.size()), matched = true;
    for (auto r : kRangeMarks)
      if (!matched && places::startsWith(between, r)) between.remove_prefix(r.size()), matched = mark = true;
    if (!matched) return false;
  }
  return mark;
}

std::int64_t toYen(double v) { return std::isfinite(v) && v > 0 && v < 1e13 ? std::llround(v) : 0; }

}  // namespace

SalaryRange parseSalaryRange(std::string_view raw) {
  const std::string s = dropCounts(dropAddedAllowances(dropAllowanceNotes(text::normalizeCompat(raw))));
  const auto amounts = amountsIn(s);

  std::vector<double> man, plain;
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    const Amount& a = amounts[i];
    if (a.value <= 0) continue;
    // "25〜30万円": the first end of a man-yen range is man-yen too.
    const bool rangeToMan = i + 1 < amounts.size() && amounts[i + 1].manYen && !a.manYen &&
                            joinedByRange(s, a, amounts[i + 1].start) && a.value < 10000;
    if (a.manYen || rangeToMan) man.push_back(a.value * 10000);
    else plain.push_back(a.value);
  }
  const auto& chosen = !man.empty() ? man : plain;
  SalaryRange r;
  if (chosen.empty()) return r;
  r.min = toYen(*std::min_element(chosen.begin(), chosen.end()));
  r.max = chosen.size() > 1 ? toYen(*std::max_element(chosen.begin(), chosen.end())) : 0;
  if (r.max <= 0) r.max = r.min;
  return r;
}

namespace {

std::optional<std::int64_t> yenField(std::string_view raw) {
  std::string digits;
  bool dot = false;
  for (char c : text::normalizeCompat(raw)) {
    if (isDigit(c)) digits += c;
    else if (c == '.' && !dot) digits += c, dot = true;
    else if (c == ',' || c == ' ') continue;
  }
  if (digits.empty() || digits == ".") return std::nullopt;
  const double v = std::strtod(digits.c_str(), nullptr);
  if (!std::isfinite(v) || v <= 0 || v > 1e12) return std::nullopt;
  return toYen(v < 1000 ? v * 10000 : v);
}

}  // namespace

QuickPostSalary quickPostSalary(std::string_view minText, std::string_view maxText) {
  QuickPostSalary q;
  q.min = yenField(minText).value_or(350000);
  q.max = std::max(yenField(maxText).value_or(q.min), q.min);
  q.text = "月給 " + groupedYen(q.min) + "円〜" + groupedYen(q.max) + "円";
  return q;
}

std::string groupedYen(std::int64_t amount) {
  std::string digits = std::to_string(amount < 0 ? -amount : amount);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return amount < 0 ? "-" + out : out;
}

}  // namespace zelvo::listings
