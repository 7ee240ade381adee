/*
 * Keeps three things per application in plain tables: each side's notes as JSON text, the employee
 * record an acceptance produces, and one RSO case. Notes and employee records are deleted and
 * reinserted under their key, so each write replaces the whole object. RSO cases use one shared
 * column list for SELECT and INSERT, and caseFromRow reads those columns by position.
 * verifiedAgencies and rsoAssignmentJson read user accounts to choose and describe the
 * organisation behind a case.
 */
#include "applications/pipeline_store.hpp"

#include <algorithm>

#include "util/clock.hpp"
#include "util/crypto.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::applications {
namespace {

using nlohmann::json;

// Parses without throwing; malformed text or non-object JSON such as an array reads as an empty
// object, so callers always get an object.
json parsedObject(const std::string& text) {
  auto v = json::parse(text, nullptr, false);
  return v.is_object() ? v : json::object();
}

// Positions 0 to 7 must follow the order of kCaseColumns; reordering one without the other shifts
// every field.
RsoCase caseFromRow(const store::Row& row) {
  RsoCase r;
  r.id = row.text(0);
  r.applicationId = row.text(1);
  r.companyId = row.text(2);
  r.agencyId = row.text(3);
  r.step = static_cast<int>(row.integer(4));
  r.stepKey = row.text(5);
  r.createdAt = row.integer(6);
  r.updatedAt = row.integer(7);
  return r;
}

constexpr const char* kCaseColumns =
    "id, application_id, company_id, agency_id, step, step_key, created_at, updated_at";

// An empty sub-type matches every agency; otherwise the exact string must appear in
// agencySubTypes, and a profile without that array matches nothing.
bool registeredFor(const accounts::User& u, std::string_view subType) {
  if (subType.empty()) return true;
  const json* types = u.agencyProfile.is_object() ? memberOf(u.agencyProfile, "agencySubTypes") : nullptr;
  if (!types || !types->is_array()) return false;
  return std::any_of(types->begin(), types->end(),
                     [&](const json& t) { return t.is_string() && t.get_ref<const std::string&>() == subType; });
}

}  // namespace

const std::vector<std::string_view>& pipelineStatements() {
  // Built once on first call. The keys (application_id, side) and (company_id, application_id) and
  // the UNIQUE application_id of rso_cases support the one-row-per-key reads below.
  static const std::vector<std::string_view> statements = {
      R"(CREATE TABLE application_notes (
           application_id TEXT NOT NULL,
           side TEXT NOT NULL,
           user_id TEXT NOT NULL,
           notes TEXT NOT NULL,
           updated_at BIGINT NOT NULL,
           PRIMARY KEY (application_id, side)))",
      R"(CREATE TABLE company_employees (
           company_id TEXT NOT NULL,
           application_id TEXT NOT NULL,
           record TEXT NOT NULL,
           created_at BIGINT NOT NULL,
           PRIMARY KEY (company_id, application_id)))",
      R"(CREATE TABLE rso_cases (
           id TEXT PRIMARY KEY,
           application_id TEXT NOT NULL UNIQUE,
           company_id TEXT NOT NULL,
           agency_id TEXT NOT NULL,
           step INTEGER NOT NULL,
           step_key TEXT NOT NULL,
           created_at BIGINT NOT NULL,
           updated_at BIGINT NOT NULL))",
  };
  return statements;
}

json readNotes(store::Connection& c, const std::string& applicationId, std::string_view side) {
  const auto r = c.exec("SELECT notes FROM application_notes WHERE application_id = $1 AND side = $2",
                        {applicationId, std::string(side)});
  // Only the first row is read; the primary key allows at most one.
  return r.empty() ? json::object() : parsedObject(r.rows.front().text(0));
}

void writeNotes(store::Connection& c, const std::string& applicationId, std::string_view side,
                const std::string& userId, const json& notes, std::int64_t now) {
  // Delete then insert replaces the row, so user_id and updated_at become those of the latest
  // writer.
  c.exec("DELETE FROM application_notes WHERE application_id = $1 AND side = $2", {applicationId, std::string(side)});
  c.exec("INSERT INTO application_notes (application_id, side, user_id, notes, updated_at) VALUES ($1, $2, $3, $4, $5)",
         {applicationId, std::string(side), userId, writeJson(notes), now});
}

void putEmployee(store::Connection& c, const std::string& companyId, const std::string& applicationId,
                 const json& record, std::int64_t now) {
  // Removing first lets a repeated acceptance replace the record, with created_at reset to now,
  // instead of failing on the primary key.
  removeEmployee(c, companyId, applicationId);
  c.exec("INSERT INTO company_employees (company_id, application_id, record, created_at) VALUES ($1, $2, $3, $4)",
         {companyId, applicationId, writeJson(record), now});
}

bool removeEmployee(store::Connection& c, const std::string& companyId, const std::string& applicationId) {
  // Existence is checked with a SELECT before the delete, since the delete's row count is not
  // read.
  const bool existed = !c.exec("SELECT 1 FROM company_employees WHERE company_id = $1 AND application_id = $2",
                               {companyId, applicationId})
                            .empty();
  c.exec("DELETE FROM company_employees WHERE company_id = $1 AND application_id = $2", {companyId, applicationId});
  return existed;
}

std::vector<json> listEmployees(store::Connection& c, const std::string& companyId) {
  std::vector<json> out;
  for (const auto& row :
       c.exec("SELECT record FROM company_employees WHERE company_id = $1 ORDER BY created_at, application_id",
              {companyId})
           .rows)
    out.push_back(parsedObject(row.text(0)));
  return out;
}

RsoCase assignRsoCase(store::Connection& c, const std::string& applicationId, const std::string& companyId,
                      const std::string& agencyId, std::int64_t now) {
  // Reassigning keeps id, step, stepKey and createdAt; only the agency and updatedAt change.
  if (auto existing = findRsoCaseOfApplication(c, applicationId)) {
    c.exec("UPDATE rso_cases SET agency_id = $1, updated_at = $2 WHERE id = $3", {agencyId, now, existing->id});
    existing->agencyId = agencyId;
    existing->updatedAt = now;
    return *existing;
  }
  RsoCase r;
  // A new case starts at the struct defaults, step 1 and docs_prep.
  r.id = "rso_" + crypto::randomHex(12);
  r.applicationId = applicationId;
  r.companyId = companyId;
  r.agencyId = agencyId;
  r.createdAt = r.updatedAt = now;
  // The eight parameters follow the order of kCaseColumns.
  c.exec(std::string("INSERT INTO rso_cases (") + kCaseColumns + ") VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
         {r.id, r.applicationId, r.companyId, r.agencyId, std::int64_t{r.step}, r.stepKey, r.createdAt, r.updatedAt});
  return r;
}

std::optional<RsoCase> findRsoCase(store::Connection& c, const std::string& caseId) {
  const auto r = c.exec(std::string("SELECT ") + kCaseColumns + " FROM rso_cases WHERE id = $1", {caseId});
  if (r.empty()) return std::nullopt;
  return caseFromRow(r.rows.front());
}

std::optional<RsoCase> findRsoCaseOfApplication(store::Connection& c, const std::string& applicationId) {
  const auto r =
      c.exec(std::string("SELECT ") + kCaseColumns + " FROM rso_cases WHERE application_id = $1", {applicationId});
  if (r.empty()) return std::nullopt;
  return caseFromRow(r.rows.front());
}

void updateRsoStep(store::Connection& c, const std::string& caseId, int step, const std::string& stepKey,
                   std::int64_t now) {
  // When no case has this id, nothing is updated and nothing is reported.
  c.exec("UPDATE rso_cases SET step = $1, step_key = $2, updated_at = $3 WHERE id = $4",
         {std::int64_t{step}, stepKey, now, caseId});
}

json rsoAssignmentJson(store::Connection& c, const RsoCase& rso) {
  // The step is written under three keys, all with the same value.
  json v = {{"id", rso.id},
            {"caseId", rso.id},
            {"agencyId", rso.agencyId},
            {"statusStep", rso.step},
            {"currentStep", rso.step},
            {"stepNumber", rso.step},
            {"stepKey", rso.stepKey},
            {"updatedAt", isoTime(rso.updatedAt)}};
  // If the agency account cannot be found, name and isaRsoNumber are left out.
  if (const auto agency = accounts::findUserById(c, rso.agencyId)) {
    std::string name(agency->agencyProfile.is_object() ? textField(agency->agencyProfile, "agencyName") : "");
    // The name falls back from agencyName to companyName, then to fullName; with both of the first
    // two empty, the account's full name is shown.
    if (name.empty()) name = agency->companyName.empty() ? agency->fullName : agency->companyName;
    v["name"] = name;
    // isaRsoNumber is added only when it is not empty.
    if (agency->agencyProfile.is_object())
      if (const auto number = textField(agency->agencyProfile, "isaRsoNumber"); !number.empty())
        v["isaRsoNumber"] = std::string(number);
  }
  return v;
}

std::vector<accounts::User> verifiedAgencies(store::Connection& c, std::string_view subType) {
  std::vector<accounts::User> out;
  // Sorted by company name then id for a stable order; the sub-type filter runs in memory
  // afterwards because it reads the JSON profile.
  const auto rows = c.exec(std::string("SELECT ") + accounts::kUserColumns +
                           " FROM users u WHERE u.role = 'agency' AND u.verification_status = 'verified' "
                           "AND u.status = 'active' ORDER BY u.company_name, u.id");
  for (const auto& row : rows.rows) {
    accounts::User u = accounts::userFromRow(row);
    if (registeredFor(u, subType)) out.push_back(std::move(u));
  }
  return out;
}

}  // namespace zelvo::server::applications
