#pragma once
// Salary texts as companies write them ("月給25万円〜30万円", "時給1,200円", "¥250,000 / oyiga") read as
// one yen amount, and that amount as a monthly figure, so jobs paid by the hour, day, month or year can
// be compared by one minimum-salary filter and one sort order.
#include <cstdint>
#include <string_view>

#include "json/json.hpp"

namespace zelvo::listings {

enum class AmountMode {
  Feed,   // salaries: a bare number needs 3 or more digits; last resort: every digit of the text
  Price,  // school prices: any number counts, spaces ignored
};

// The yen amount a text states; 0 when it states none (a recruiting year such as "2025年度採用" is no
// salary).
std::int64_t parseSalaryAmount(std::string_view text, AmountMode mode = AmountMode::Feed);

// A job's pay per month: hourly amounts × 176 hours, daily × 22 days, yearly / 12. Reads the
// normalized fields (salaryMin, salary, payType) and the raw server forms (salary object, minSalary).
std::int64_t monthlySalaryEquivalent(const json::Value& job);

}  // namespace zelvo::listings
