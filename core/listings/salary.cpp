#include "listings/salary.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "listings/text_scan.hpp"
#include "text/normalize.hpp"

namespace zelvo::listings {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Removes the parts that look like numbers but are no pay: years ("2025年"), counts of people, times,
// days, months, weeks, ages and percentages; then the thousands separators.
std::string preClean(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!isDigit(text[i])) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && (isDigit(text[end]) || text[end] == '.' || text[end] == ',')) ++end;
    while (end > i && (text[end - 1] == '.' || text[end - 1] == ',')) --end;
    const std::string_view number = text.substr(i, end - i);
    const std::string_view rest = text.substr(end);
    const bool year = number.size() == 4 && (number.substr(0, 2) == "19" || number.substr(0, 2) == "20") &&
                      startsWithAny(rest, {"年"});
    const bool counted = startsWithAny(rest, {"名", "人", "回", "日", "時間", "ヶ月", "か月", "ケ月", "週", "歳", "%"});
    if (year) {
      end += std::string_view("年").size();
    } else if (!counted) {
      out.append(number);
    }
    i = end;
  }
  std::string noCommas;
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (out[k] == ',') continue;
    if (out.compare(k, 3, "，") == 0) {
      k += 2;
      continue;
    }
    noCommas += out[k];
  }
  return noCommas;
}

struct Found {
  std::size_t pos;
  double value;
};

// Reads a decimal number at `i` ("25", "25.5"); returns the end position.
std::size_t readNumber(std::string_view s, std::size_t i, double* value) {
  std::size_t end = i;
  while (end < s.size() && isDigit(s[end])) ++end;
  if (end < s.size() && s[end] == '.' && end + 1 < s.size() && isDigit(s[end + 1])) {
    ++end;
    while (end < s.size() && isDigit(s[end])) ++end;
  }
  if (value) *value = std::strtod(std::string(s.substr(i, end - i)).c_str(), nullptr);
  return end;
}

std::size_t skipSpaces(std::string_view s, std::size_t i) {
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

// "25万", "25〜30万", "25.5 万": the first number of the first such amount.
std::optional<Found> manYen(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!isDigit(s[i]) || (i > 0 && (isDigit(s[i - 1]) || s[i - 1] == '.'))) continue;
    double first = 0;
    std::size_t j = skipSpaces(s, readNumber(s, i, &first));
    if (startsWithAny(s.substr(j), {"万"})) return Found{i, first};
    const std::size_t dash = matchPrefix(s.substr(j), {"〜", "~", "-", "ー", "–", "～"});
    if (dash) {
      std::size_t k = skipSpaces(s, j + dash);
      if (k < s.size() && isDigit(s[k])) {
        k = skipSpaces(s, readNumber(s, k, nullptr));
        if (startsWithAny(s.substr(k), {"万"})) return Found{i, first};
      }
    }
  }
  return std::nullopt;
}

// "¥250000" / "￥250000" (3 or more digits) or "250000円" (4 or more digits).
std::optional<Found> yenAmount(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::size_t sign = matchPrefix(s.substr(i), {"¥", "￥"});
    if (sign) {
      std::size_t j = skipSpaces(s, i + sign), end = j;
      while (end < s.size() && isDigit(s[end])) ++end;
      if (end - j >= 3) return Found{i, std::strtod(std::string(s.substr(j, end - j)).c_str(), nullptr)};
    }
    if (isDigit(s[i]) && (i == 0 || !isDigit(s[i - 1]))) {
      std::size_t end = i;
      while (end < s.size() && isDigit(s[end])) ++end;
      if (end - i >= 4 && startsWithAny(s.substr(skipSpaces(s, end)), {"円"}))
        return Found{i, std::strtod(std::string(s.substr(i, end - i)).c_str(), nullptr)};
    }
  }
  return std::nullopt;
}

bool mentionsRecruitingYear(std::string_view untouched) {
  for (std::string_view w : {"年", "年度", "募集", "採用", "卒"})
    if (untouched.find(w) != std::string_view::npos) return true;
  return false;
}

bool isRecruitingYear(double n, std::string_view untouched) {
  return n >= 2020 && n <= 2035 && mentionsRecruitingYear(untouched);
}

std::int64_t amountOf(std::string_view text, std::string_view untouched, AmountMode mode) {
  const std::string s = preClean(text);
  const auto man = manYen(s);
  const auto yen = yenAmount(s);
  if (man && yen) return yen->pos < man->pos ? std::llround(yen->value) : std::llround(man->value * 10000);
  if (yen) return std::llround(yen->value);
  if (man) return std::llround(man->value * 10000);

  std::string scan = s;
  if (mode == AmountMode::Price) {
    scan.clear();
    for (char c : s)
      if (c != ' ') scan += c;
  }
  for (std::size_t i = 0; i < scan.size(); ++i) {
    if (!isDigit(scan[i]) || (i > 0 && isDigit(scan[i - 1]))) continue;
    std::size_t end = i;
    while (end < scan.size() && isDigit(scan[end])) ++end;
    if (mode == AmountMode::Feed && end - i < 3) {
      i = end;
      continue;
    }
    const double n = std::strtod(scan.substr(i, end - i).c_str(), nullptr);
    if (isRecruitingYear(n, untouched)) return 0;
    return std::llround(n);
  }
  if (mode == AmountMode::Price) return 0;
  std::string digits;
  for (char c : s)
    if (isDigit(c)) digits += c;
  if (digits.empty() || digits.size() > 15) return 0;
  const double n = std::strtod(digits.c_str(), nullptr);
  return isRecruitingYear(n, untouched) ? 0 : std::llround(n);
}

}  // namespace

std::int64_t parseSalaryAmount(std::string_view text, AmountMode mode) {
  const std::string normalized = text::normalizeCompat(text);
  // Brackets usually hold extras ("(交通費別)", "（残業代含む）"); they are read only when the rest says
  // nothing.
  const std::string withoutBrackets = removeBracketed(normalized);
  if (const auto n = amountOf(withoutBrackets, normalized, mode); n > 0) return n;
  return amountOf(normalized, normalized, mode);
}

std::int64_t monthlySalaryEquivalent(const json::Value& job) {
  if (!job.isObject()) return 0;
  double amount = 0;
  for (const char* key : {"salaryMin", "minSalary"})
    if (amount <= 0) amount = numberField(job, key);
  std::string text;
  if (const json::Value* salary = job.find("salary")) {
    if (salary->isString()) text = salary->asString();
    if (salary->isNumber()) text = std::to_string(std::llround(salary->asNumber()));
    if (salary->isObject()) {
      if (amount <= 0) amount = numberField(*salary, "min");
      text = std::string(salary->str("text"));
    }
  }
  if (text.empty()) text = std::string(job.str("salaryRaw"));
  if (amount <= 0) amount = static_cast<double>(parseSalaryAmount(text));
  if (!(amount > 0) || !std::isfinite(amount)) return 0;

  const std::string type = lowerAscii(std::string(job.str("salaryType")) + " " + std::string(job.str("payType")));
  const std::string lowerText = lowerAscii(text);
  const auto has = [&](std::initializer_list<std::string_view> words) {
    for (auto w : words)
      if (lowerText.find(w) != std::string::npos) return true;
    return false;
  };
  const bool hourly = type.find("hourly") != std::string::npos || has({"時給", "/soat", "/h"});
  const bool daily = type.find("daily") != std::string::npos || has({"日給", "/kun", "/day"});
  const bool yearly = type.find("yearly") != std::string::npos || has({"年収", "/yil", "/year"});
  double monthly;
  if (hourly && amount < 10000) monthly = amount * 176;
  else if (daily && amount >= 5000 && amount < 60000) monthly = amount * 22;
  else if (yearly && amount >= 2000000) monthly = amount / 12;
  else if (amount < 5000) monthly = amount * 176;
  else if (amount < 40000) monthly = amount * 22;
  else monthly = amount;
  return std::llround(monthly);
}

}  // namespace zelvo::listings
