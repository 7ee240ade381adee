#pragma once
// Calendar dates for the skilled-worker rules. Business dates are Tokyo calendar dates; Japan keeps no
// daylight saving, so "today" is the UTC instant shifted by nine hours and no zone database is needed.
// A date is a whole-day count from 1970-01-01, so differences are plain subtraction.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::ssw {

using Day = std::int64_t;

Day dayFromCivil(int year, unsigned month, unsigned day);
void civilFromDay(Day d, int& year, unsigned& month, unsigned& day);

// "YYYY-MM-DD" (a time part after "T" or a blank is ignored) naming a real calendar date; else nothing.
std::optional<Day> parseDate(std::string_view text);
std::string formatDate(Day d);

// The Tokyo calendar date at a JavaScript time value (milliseconds since the epoch).
Day tokyoDayAtMillis(std::int64_t unixMillis);

struct MonthStep {
  Day day;
  bool clamped;  // the day of month did not exist in the target month and was pulled back to its end
};
// Same day of month n months later, clamped to the target month's last day.
MonthStep addMonths(Day from, int months);

// Whole years (and the months past them) from birth to `on`.
struct Age {
  int years;
  int months;
};
Age ageOn(Day birth, Day on);

}  // namespace zelvo::ssw
