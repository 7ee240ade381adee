#pragma once
// Where the listing feature hands records to the engine's listing and place rules (which take the
// engine's JSON values) and reads their answers back as nlohmann documents.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "listings/kind.hpp"

namespace zelvo::server::listings::engine {

// Withdrawn, deleted, paused or hidden: isActive false, deleted, deletedAt set, or such a status.
bool isInactive(const nlohmann::json& record);
// The fixtures of review and development accounts, dropped everywhere.
bool isDemo(const nlohmann::json& record);

// The validators' verdict on a payload: {isValid, message, errors, data} with the normalized fields.
nlohmann::json validatePayload(Kind kind, const nlohmann::json& payload, const std::string& defaultId,
                               const std::string& defaultCreatedAt);

// What the list queries filter on, worked out by the engine's rules when a listing is written.
struct StoredColumns {
  std::string searchText;
  std::vector<std::string> prefectureIds;  // the listing's and its branches', as the place matcher sees them
  std::int64_t monthlySalary = 0;          // jobs only
  bool inactive = false;
  bool demo = false;
};
StoredColumns storedColumns(Kind kind, const nlohmann::json& record);
std::string searchText(Kind kind, const nlohmann::json& record);

// The place matcher for a city or station search, prepared once and applied to many records.
class LocationMatcher {
 public:
  LocationMatcher(const std::string& prefectureId, const std::string& city, const std::string& station);
  ~LocationMatcher();
  LocationMatcher(LocationMatcher&&) noexcept;
  LocationMatcher& operator=(LocationMatcher&&) noexcept;
  bool matches(const nlohmann::json& record) const;

 private:
  struct Filter;
  std::unique_ptr<Filter> filter_;
};

}  // namespace zelvo::server::listings::engine

namespace zelvo::server::listings::engine {

// The shared listing rules a stored listing must meet whichever form sent it (the editor's rule names:
// "reqTitle", "invalidPhone", "minShoukaiSum", …): [{field, rule, branch?}], empty when it may be stored.
nlohmann::json publishProblems(Kind kind, const nlohmann::json& payload);

}  // namespace zelvo::server::listings::engine
