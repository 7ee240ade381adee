#include "ssw/dates.hpp"

namespace zelvo::ssw {

// Days from civil and back, proleptic Gregorian (H. Hinnant's algorithms).
Day dayFromCivil(int year, unsigned month, unsigned day) {
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDay(Day z, int& year, unsigned& month, unsigned& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

namespace {

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned daysInMonth(int y, unsigned m) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : kDays[m - 1];
}

int digits(std::string_view s) {
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::optional<Day> parseDate(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  if (text.size() > 10 && text[10] != 'T' && text[10] != ' ') return std::nullopt;
  const int y = digits(text.substr(0, 4));
  const int m = digits(text.substr(5, 2));
  const int d = digits(text.substr(8, 2));
  if (y < 0 || m < 1 || m > 12 || d < 1 || static_cast<unsigned>(d) > daysInMonth(y, m)) return std::nullopt;
  return dayFromCivil(y, m, d);
}

std::string formatDate(Day d) {
  int y;
  unsigned m, dd;
  civilFromDay(d, y, m, dd);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", y, m, dd);
  return buf;
}

Day tokyoDayAtMillis(std::int64_t unixMillis) {
  constexpr std::int64_t kDayMs = 86'400'000, kNineHours = 9 * 3'600'000;
  const std::int64_t shifted = unixMillis + kNineHours;
  return shifted >= 0 ? shifted / kDayMs : -((-shifted + kDayMs - 1) / kDayMs);
}

MonthStep addMonths(Day from, int months) {
  int y;
  unsigned m, d;
  civilFromDay(from, y, m, d);
  const int index = y * 12 + static_cast<int>(m) - 1 + months;
  const int ty = index >= 0 ? index / 12 : -((-index + 11) / 12);
  const unsigned tm = static_cast<unsigned>(index - ty * 12 + 1);
  const unsigned last = daysInMonth(ty, tm);
  return {dayFromCivil(ty, tm, d > last ? last : d), d > last};
}

Age ageOn(Day birth, Day on) {
  int by, oy;
  unsigned bm, bd, om, od;
  civilFromDay(birth, by, bm, bd);
  civilFromDay(on, oy, om, od);
  int months = (oy - by) * 12 + static_cast<int>(om) - static_cast<int>(bm);
  if (od < bd) --months;
  if (months < 0) return {0, 0};
  return {months / 12, months % 12};
}

}  // namespace zelvo::ssw
