#pragma once
// A salary text read as a yen range for the published job ("月給28万〜35万円（残業手当含む）" -> 280,000 to
// 350,000), and the quick form's two amount fields read as one monthly range. Allowance notes and
// counts ("賞与年2回", "残業20時間") are no pay and are dropped before reading.
#include <cstdint>
#include <string>
#include <string_view>

namespace zelvo::listings {

struct SalaryRange {
  std::int64_t min = 0;
  std::int64_t max = 0;  // the maximum when one is stated, else the minimum
};

SalaryRange parseSalaryRange(std::string_view text);

struct QuickPostSalary {
  std::int64_t min = 0;
  std::int64_t max = 0;
  std::string text;  // "月給 350,000円〜450,000円"
};

// Each field read as yen: empty or unreadable gives 350,000 for the minimum and the minimum for the
// maximum; a number under 1,000 is in units of 10,000 yen; the maximum is never below the minimum.
QuickPostSalary quickPostSalary(std::string_view minText, std::string_view maxText);

// "350,000" (ja-JP grouping).
std::string groupedYen(std::int64_t amount);

}  // namespace zelvo::listings
