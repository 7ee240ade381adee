#include "registration_rules.hpp"

#include <array>
#include <cctype>

#include "text/normalize.hpp"

namespace zelvo::accounts {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeapYear(y) ? 29 : kDays[static_cast<std::size_t>(m - 1)];
}

bool allDigits(std::string_view s) {
  for (char c : s)
    if (!isDigit(c)) return false;
  return !s.empty();
}

int toInt(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

// UTF-8 encodings of the characters that people type in place of an ASCII hyphen.
constexpr std::array<std::string_view, 13> kDashLookalikes{"\u2010", "\u2011", "\u2012", "\u2013", "\u2014",
                                                           "\u2015", "\u2212", "\uFE58", "\uFE63", "\uFF0D",
                                                           "\u30FC", "\uFF70", "\u2043"};

}  // namespace

std::optional<CivilDate> parseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto y = text.substr(0, 4), m = text.substr(5, 2), d = text.substr(8, 2);
  if (!allDigits(y) || !allDigits(m) || !allDigits(d)) return std::nullopt;
  CivilDate date{toInt(y), toInt(m), toInt(d)};
  if (date.year < 1 || date.month < 1 || date.month > 12) return std::nullopt;
  if (date.day < 1 || date.day > daysInMonth(date.year, date.month)) return std::nullopt;
  return date;
}

CivilDate tokyoDate(std::int64_t unixSeconds) {
  // Days since the epoch in Tokyo, then the civil-from-days conversion (proleptic Gregorian).
  std::int64_t z = (unixSeconds + 9 * 3600);
  z = (z >= 0 ? z : z - 86399) / 86400;
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

int ageOn(const CivilDate& birth, const CivilDate& on) {
  int age = on.year - birth.year;
  if (on.month < birth.month || (on.month == birth.month && on.day < birth.day)) --age;
  return age;
}

bool isAcceptableBirthDate(std::string_view birthDate, const CivilDate& todayTokyo) {
  auto birth = parseIsoDate(birthDate);
  if (!birth) return false;
  const int age = ageOn(*birth, todayTokyo);
  return age >= kMinDriverAge && age <= kMaxDriverAge;
}

std::string normalizePermitText(std::string_view text) {
  std::string s = zelvo::text::normalizeCompat(text);
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    bool replaced = false;
    for (auto dash : kDashLookalikes) {
      if (std::string_view(s).substr(i, dash.size()) == dash) {
        out.push_back('-');
        i += dash.size();
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    const char c = s[i];
    if (c != ' ' && c != '\t') out.push_back(c);
    ++i;
  }
  return out;
}

std::optional<std::string> normalizeCorporateNumber(std::string_view text) {
  std::string s = normalizePermitText(text);
  std::string digits;
  for (char c : s) {
    if (c == '-') continue;
    if (!isDigit(c)) return std::nullopt;
    digits.push_back(c);
  }
  if (digits.size() != 13) return std::nullopt;
  return digits;
}

bool isValidCorporateNumber(std::string_view text) {
  auto digits = normalizeCorporateNumber(text);
  if (!digits) return false;
  // Weights 1 and 2 alternate from the rightmost digit of the twelve-digit base number.
  int sum = 0;
  for (int n = 1; n <= 12; ++n) {
    const int digit = (*digits)[static_cast<std::size_t>(13 - n)] - '0';
    sum += digit * (n % 2 == 1 ? 1 : 2);
  }
  const int check = 9 - (sum % 9);
  return (*digits)[0] - '0' == check;
}

bool isValidPlacementPermit(std::string_view text) {
  const std::string s = normalizePermitText(text);
  constexpr std::string_view kYu = "\u30E6";  // ユ
  // NN - ユ - NNNNNN
  if (s.size() != 2 + 1 + kYu.size() + 1 + 6) return false;
  std::string_view v(s);
  return allDigits(v.substr(0, 2)) && v[2] == '-' && v.substr(3, kYu.size()) == kYu && v[3 + kYu.size()] == '-' &&
         allDigits(v.substr(4 + kYu.size()));
}

bool isValidRsoNumber(std::string_view text) {
  const std::string s = normalizePermitText(text);
  constexpr std::string_view kTo = "\u767B";  // 登
  if (s.size() != 2 + kTo.size() + 1 + 6) return false;
  std::string_view v(s);
  return allDigits(v.substr(0, 2)) && v.substr(2, kTo.size()) == kTo && v[2 + kTo.size()] == '-' &&
         allDigits(v.substr(3 + kTo.size()));
}

bool isAcceptablePasswordLength(std::string_view password) {
  std::size_t codePoints = 0;
  for (unsigned char c : password)
    if ((c & 0xC0) != 0x80) ++codePoints;
  return codePoints >= kMinPasswordLength && codePoints <= kMaxPasswordLength;
}

bool isPlausibleEmail(std::string_view email) {
  if (email.size() > 254) return false;
  const auto at = email.find('@');
  if (at == std::string_view::npos || at == 0) return false;
  auto local = email.substr(0, at), domain = email.substr(at + 1);
  for (char c : local) {
    const bool ok =
        std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
    if (!ok) return false;
  }
  const auto dot = domain.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  auto host = domain.substr(0, dot), tld = domain.substr(dot + 1);
  for (char c : host)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
  if (tld.size() < 2) return false;
  for (char c : tld)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string canonicalEmail(std::string_view email) {
  std::size_t b = 0, e = email.size();
  while (b < e && std::isspace(static_cast<unsigned char>(email[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(email[e - 1]))) --e;
  std::string out(email.substr(b, e - b));
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace zelvo::accounts
