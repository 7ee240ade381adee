#pragma once
// Applications as stored: one row per applicant and listing (a withdrawn one may be followed by a new
// one), the applicant's details as they sent them, and the listing owner at the time of applying, so
// the company keeps seeing applications to a listing it later withdrew.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.hpp"

namespace zelvo::server::applications {

// Schema of the application table, for the migration list.
const std::vector<std::string_view>& schemaStatements();

struct StoredApplication {
  std::string id;
  std::string type;  // "job" or "school"
  std::string targetId;
  std::string applicantId;
  std::string ownerId;
  std::string status = "submitted";
  std::optional<std::string> referrerId, branchId, branchName;
  bool shoukaiPaid = false;
  nlohmann::json applicantData = nlohmann::json::object();
  nlohmann::json interviewSchedule;  // null until the company proposes one
  std::int64_t createdAt = 0;
  std::int64_t updatedAt = 0;
};

// The statuses an application can have; "withdrawn" is set by the applicant only.
bool isKnownStatus(std::string_view status);

// "app_" + 24 random hex digits.
std::string newApplicationId();

// Throws store::UniqueViolation when the applicant already has a live application for the target.
void insertApplication(store::Connection& c, const StoredApplication& app);
// Writes back status, schedule, paid flag and change time.
void updateApplication(store::Connection& c, const StoredApplication& app);
std::optional<StoredApplication> findApplication(store::Connection& c, const std::string& id);
// The applicant's application for the target that is not withdrawn (type "" matches either kind).
std::optional<StoredApplication> findLiveApplication(store::Connection& c, const std::string& applicantId,
                                                     std::string_view type, const std::string& targetId);

enum class Side { Applicant, Owner, Referrer };
// Newest first, at most `limit`.
std::vector<StoredApplication> listApplications(store::Connection& c, Side side, const std::string& userId, int limit);

}  // namespace zelvo::server::applications
