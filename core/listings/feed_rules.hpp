#pragma once
// The text rules of the driver feed's filters: licences with their alias spellings, Japanese level,
// benefits, salary floor, category, employment type, duration, start hour and time slot, and the special
// feature chips read from a job's fields and description. Location, search text, block list and the
// viewer-dependent tests stay with their own modules.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json/json.hpp"

namespace zelvo::listings {

struct FeedCriteria {
  std::string segment = "all";  // "international", "permanent", "hourly"
  std::vector<std::string> licenses;
  std::string langLevel = "all";
  std::vector<std::string> benefits;
  std::int64_t minSalary = 0;
  std::vector<std::string> categories, subcategories, employmentTypes, durations, timeSlots, features;
};

// From {segment, licenses, langLevel, benefits, minSalary, categories, subcategories, employmentTypes,
// durations, timeSlots, features}; missing or mistyped members mean "no selection".
FeedCriteria parseFeedCriteria(const json::Value& options);

bool matchesFeedCriteria(const json::Value& job, const FeedCriteria& criteria);

// The hour a job starts (0-23), from startTime, then the first "H:" / "H時" of its hours texts, then
// words such as 夜勤 or "morning"; nothing when the job does not say.
std::optional<int> jobStartHour(const json::Value& job);

// Licence ids in one spelling (lic_ogata -> lic_oogata, lic_forklift -> tech_forklift …).
std::string canonicalLicence(std::string_view id);

bool matchesFeature(const json::Value& job, std::string_view featureId);
bool matchesBenefit(const json::Value& job, std::string_view benefit);

// The Japanese level a job asks for, 0 (none) to 3 (N2/N1), from its foreigner codes.
int requiredJapaneseLevel(const json::Value& job);

}  // namespace zelvo::listings
