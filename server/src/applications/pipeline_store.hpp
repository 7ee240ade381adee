#pragma once
// What the hiring pipeline keeps beside an application: each side's private notes (the company's
// rating, HR note, tags and call logs; the driver's memo), the employee or student record an acceptance
// creates, and the registered support organisation (RSO) case of an accepted candidate.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/user.hpp"
#include "store/database.hpp"

namespace zelvo::server::applications {

// Schema of the pipeline tables, for the migration list.
const std::vector<std::string_view>& pipelineStatements();

// One side's notes on an application ("company" or "driver"); an empty object when none are kept.
nlohmann::json readNotes(store::Connection& c, const std::string& applicationId, std::string_view side);
void writeNotes(store::Connection& c, const std::string& applicationId, std::string_view side,
                const std::string& userId, const nlohmann::json& notes, std::int64_t now);

// The employee (or student) record an accepted application created, one per company and application.
void putEmployee(store::Connection& c, const std::string& companyId, const std::string& applicationId,
                 const nlohmann::json& record, std::int64_t now);
// Removes exactly the record created from this application; true when there was one.
bool removeEmployee(store::Connection& c, const std::string& companyId, const std::string& applicationId);
std::vector<nlohmann::json> listEmployees(store::Connection& c, const std::string& companyId);

struct RsoCase {
  std::string id;
  std::string applicationId, companyId, agencyId;
  int step = 1;  // 1..5: documents, visa filing, arrival, licence conversion and training, first dispatch
  std::string stepKey = "docs_prep";
  std::int64_t createdAt = 0, updatedAt = 0;
};
// One case per application: assigning another organisation replaces the agency and keeps the step.
RsoCase assignRsoCase(store::Connection& c, const std::string& applicationId, const std::string& companyId,
                      const std::string& agencyId, std::int64_t now);
std::optional<RsoCase> findRsoCase(store::Connection& c, const std::string& caseId);
std::optional<RsoCase> findRsoCaseOfApplication(store::Connection& c, const std::string& applicationId);
void updateRsoStep(store::Connection& c, const std::string& caseId, int step, const std::string& stepKey,
                   std::int64_t now);

// The case as an application carries it: {id, caseId, agencyId, name, isaRsoNumber, statusStep,
// currentStep, stepNumber, stepKey, updatedAt} with the organisation's name and registration number now.
nlohmann::json rsoAssignmentJson(store::Connection& c, const RsoCase& rso);

// Agency accounts an operator verified, optionally only those registered for the given sub-type ("rso").
std::vector<accounts::User> verifiedAgencies(store::Connection& c, std::string_view subType);

}  // namespace zelvo::server::applications
