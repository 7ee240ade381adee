#include "listings/engine_bridge.hpp"

#include "api/engine_json.hpp"
#include "json/json.hpp"
#include "listings/feed_search.hpp"
#include "listings/listing_form.hpp"
#include "listings/salary.hpp"
#include "listings/status.hpp"
#include "listings/validate.hpp"
#include "places/match.hpp"

namespace zelvo::server::listings::engine {
namespace {

namespace rules = zelvo::listings;
using zelvo::json::Value;

// The status rules read only these top-level members (and `contact` for demo e-mail markers), so the
// list routes copy just them instead of converting every record whole.
constexpr const char* kStatusMembers[] = {"isActive",  "deleted", "deletedAt", "status",   "isSeed",
                                          "isDevSeed", "id",      "jobId",     "schoolId", "authorId",
                                          "companyId", "ownerId", "email",     "contact"};

Value statusMembers(const nlohmann::json& record) {
  if (!record.is_object()) return api::toEngine(record);
  Value out = Value::object();
  for (const char* key : kStatusMembers)
    if (const auto it = record.find(key); it != record.end()) out.set(key, api::toEngine(*it));
  return out;
}

std::string searchTextOf(Kind kind, Value record) {
  // Schools: their name stands where a job's title is.
  if (kind == Kind::School) record.set("title", std::string(record.str("name")));
  return rules::feedSearchHaystackAllLanguages(record);
}

}  // namespace

bool isInactive(const nlohmann::json& record) { return rules::isInactiveListing(statusMembers(record)); }

bool isDemo(const nlohmann::json& record) { return rules::isDemoRecord(statusMembers(record)); }

nlohmann::json validatePayload(Kind kind, const nlohmann::json& payload, const std::string& defaultId,
                               const std::string& defaultCreatedAt) {
  const rules::NewRecordDefaults defaults{defaultId, defaultCreatedAt};
  const Value value = api::toEngine(payload);
  return api::fromEngine(kind == Kind::Job ? rules::validateJobPayload(value, defaults)
                                           : rules::validateSchoolPayload(value, defaults));
}

StoredColumns storedColumns(Kind kind, const nlohmann::json& record) {
  const Value value = api::toEngine(record);
  StoredColumns columns;
  columns.inactive = rules::isInactiveListing(value);
  columns.demo = rules::isDemoRecord(value);
  if (kind == Kind::Job) columns.monthlySalary = rules::monthlySalaryEquivalent(value);
  if (const auto candidates = places::listingCandidates(value))
    for (const auto& c : *candidates) columns.prefectureIds.push_back(c.location.prefectureId);
  columns.searchText = searchTextOf(kind, value);
  return columns;
}

std::string searchText(Kind kind, const nlohmann::json& record) { return searchTextOf(kind, api::toEngine(record)); }

struct LocationMatcher::Filter {
  places::LocationFilter filter;
};

LocationMatcher::LocationMatcher(const std::string& prefectureId, const std::string& city, const std::string& station) {
  places::MatchOptions options;
  options.selectedPrefecture = prefectureId.empty() ? "all" : prefectureId;
  if (!city.empty()) options.selectedCities.push_back(city);
  options.stationQuery = station;
  filter_ = std::make_unique<Filter>(Filter{places::LocationFilter(options)});
}

LocationMatcher::~LocationMatcher() = default;
LocationMatcher::LocationMatcher(LocationMatcher&&) noexcept = default;
LocationMatcher& LocationMatcher::operator=(LocationMatcher&&) noexcept = default;

bool LocationMatcher::matches(const nlohmann::json& record) const {
  return filter_->filter.matches(api::toEngine(record));
}

nlohmann::json publishProblems(Kind kind, const nlohmann::json& payload) {
  const auto ruleKind = kind == Kind::Job ? rules::ListingKind::Job : rules::ListingKind::School;
  const auto fields = rules::listingFieldsFromJson(api::toEngine(payload), ruleKind);
  return api::fromEngine(rules::toJson(rules::listingProblems(fields, ruleKind, rules::CheckScope::Published)));
}

}  // namespace zelvo::server::listings::engine
