/*
 * Maps StoredApplication values to and from the applications table. kColumns fixes one column
 * order, which every SELECT, the INSERT and fromRow's positional reads all share. Nullable text
 * columns become std::optional, and the paid flag is stored as integer 0 or 1. The two JSON
 * columns are written as text and read back with a fallback rather than failing. Inserts rely on
 * the partial unique index to refuse a second non-withdrawn row for the same applicant, type and
 * target, while updates touch only the fields that change after applying.
 */
#include "applications/application_store.hpp"

#include "util/crypto.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::applications {
namespace {

using store::Params;
using store::Row;
using store::SqlValue;

// fromRow reads indexes 0..13 and insertApplication binds $1..$14 in this same order, so a new
// column must go in at the same position in all three places.
constexpr const char* kColumns =
    "id, type, target_id, applicant_id, owner_id, status, referrer_id, shoukai_paid, branch_id, branch_name, "
    "applicant_data, interview_schedule, created_at, updated_at";

SqlValue optionalText(const std::optional<std::string>& v) { return v ? SqlValue(*v) : SqlValue(nullptr); }
std::optional<std::string> optionalText(const Row& row, std::size_t i) {
  return row.isNull(i) ? std::nullopt : std::optional<std::string>(row.text(i));
}

// Parsing runs with exceptions off, so a NULL cell or malformed text yields the fallback and a
// damaged row still loads. For example, applicant_data holding '{bad' comes back as an empty
// object.
nlohmann::json jsonColumn(const Row& row, std::size_t i, nlohmann::json fallback) {
  if (row.isNull(i)) return fallback;
  auto parsed = nlohmann::json::parse(row.text(i), nullptr, false);
  return parsed.is_discarded() ? fallback : parsed;
}

StoredApplication fromRow(const Row& row) {
  StoredApplication a;
  a.id = row.text(0);
  a.type = row.text(1);
  a.targetId = row.text(2);
  a.applicantId = row.text(3);
  a.ownerId = row.text(4);
  a.status = row.text(5);
  a.referrerId = optionalText(row, 6);
  // Any non-zero integer counts as paid; insertApplication and updateApplication only ever write 0
  // or 1.
  a.shoukaiPaid = row.integer(7) != 0;
  a.branchId = optionalText(row, 8);
  a.branchName = optionalText(row, 9);
  a.applicantData = jsonColumn(row, 10, nlohmann::json::object());
  // A NULL schedule stays JSON null, which scheduleColumn turns back into SQL NULL on the next
  // write.
  a.interviewSchedule = jsonColumn(row, 11, nullptr);
  a.createdAt = row.integer(12);
  a.updatedAt = row.integer(13);
  return a;
}

SqlValue scheduleColumn(const nlohmann::json& schedule) {
  return schedule.is_null() ? SqlValue(nullptr) : SqlValue(writeJson(schedule));
}

// Only the first row is used, so callers whose query can match several rows must order it
// themselves.
std::optional<StoredApplication> first(const store::Result& r) {
  if (r.empty()) return std::nullopt;
  return fromRow(r.rows.front());
}

}  // namespace

const std::vector<std::string_view>& schemaStatements() {
  static const std::vector<std::string_view> statements = {
      R"(CREATE TABLE applications (
           id TEXT PRIMARY KEY,
           type TEXT NOT NULL,
           target_id TEXT NOT NULL,
           applicant_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
           owner_id TEXT NOT NULL,
           status TEXT NOT NULL,
           referrer_id TEXT,
           shoukai_paid INTEGER NOT NULL DEFAULT 0,
           branch_id TEXT,
           branch_name TEXT,
           applicant_data TEXT NOT NULL,
           interview_schedule TEXT,
           created_at BIGINT NOT NULL,
           updated_at BIGINT NOT NULL))",
      // One live application per applicant and listing, also when two requests race.
      "CREATE UNIQUE INDEX applications_one_live ON applications(applicant_id, type, target_id) WHERE status <> 'withdrawn'",
      "CREATE INDEX applications_by_applicant ON applications(applicant_id, created_at)",
      "CREATE INDEX applications_by_owner ON applications(owner_id, created_at)",
      "CREATE INDEX applications_by_referrer ON applications(referrer_id, created_at)",
  };
  return statements;
}

// The scan compares exactly and case-sensitively against nine literals, so "Accepted" is not a
// known status.
bool isKnownStatus(std::string_view status) {
  for (std::string_view s :
       {"submitted", "reviewed", "reviewing", "interview", "accepted", "enrolled", "rejected", "hired", "withdrawn"})
    if (s == status) return true;
  return false;
}

// The id is the primary key, so a repeated id would make the insert fail.
std::string newApplicationId() { return "app_" + crypto::randomHex(12); }

void insertApplication(store::Connection& c, const StoredApplication& a) {
  c.exec(std::string("INSERT INTO applications (") + kColumns +
             ") VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14)",
         {a.id, a.type, a.targetId, a.applicantId, a.ownerId, a.status, optionalText(a.referrerId),
          std::int64_t{a.shoukaiPaid ? 1 : 0}, optionalText(a.branchId), optionalText(a.branchName),
          writeJson(a.applicantData), scheduleColumn(a.interviewSchedule), a.createdAt, a.updatedAt});
}

// Type, target, owner, referrer, branch and applicant data are fixed at insert; changing them on
// the struct has no effect here. An id that matches no row changes nothing.
void updateApplication(store::Connection& c, const StoredApplication& a) {
  c.exec(
      "UPDATE applications SET status = $2, shoukai_paid = $3, interview_schedule = $4, updated_at = $5 WHERE id = $1",
      {a.id, a.status, std::int64_t{a.shoukaiPaid ? 1 : 0}, scheduleColumn(a.interviewSchedule), a.updatedAt});
}

std::optional<StoredApplication> findApplication(store::Connection& c, const std::string& id) {
  return first(c.exec(std::string("SELECT ") + kColumns + " FROM applications WHERE id = $1", {id}));
}

std::optional<StoredApplication> findLiveApplication(store::Connection& c, const std::string& applicantId,
                                                     std::string_view type, const std::string& targetId) {
  // With an empty type the type filter is dropped, so a job and a school sharing the target id can
  // both match; newest created_at with LIMIT 1 picks one of them.
  if (type.empty())
    return first(c.exec(std::string("SELECT ") + kColumns +
                            " FROM applications WHERE applicant_id = $1 AND target_id = $2 AND status <> 'withdrawn'"
                            " ORDER BY created_at DESC LIMIT 1",
                        {applicantId, targetId}));
  // With a type given, the unique index allows at most one live row, so no ordering is needed.
  return first(c.exec(std::string("SELECT ") + kColumns +
                          " FROM applications WHERE applicant_id = $1 AND type = $2 AND target_id = $3"
                          " AND status <> 'withdrawn'",
                      {applicantId, std::string(type), targetId}));
}

std::vector<StoredApplication> listApplications(store::Connection& c, Side side, const std::string& userId, int limit) {
  // The column name is one of three fixed literals and never comes from input; anything other than
  // Applicant or Owner reads referrer_id.
  const char* column = side == Side::Applicant ? "applicant_id" : side == Side::Owner ? "owner_id" : "referrer_id";
  // id DESC breaks ties between rows created in the same millisecond, so the order stays stable
  // between calls.
  const auto result = c.exec(std::string("SELECT ") + kColumns + " FROM applications WHERE " + column +
                                 " = $1 ORDER BY created_at DESC, id DESC LIMIT $2",
                             {userId, std::int64_t{limit}});
  std::vector<StoredApplication> out;
  out.reserve(result.rows.size());
  for (const auto& row : result.rows) out.push_back(fromRow(row));
  return out;
}

}  // namespace zelvo::server::applications
