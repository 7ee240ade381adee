#include "accounts/user.hpp"
#include "util/clock.hpp"
#include "util/json_depth.hpp"

// Every statement on the users table (the account record is declared in user.hpp).
namespace zelvo::server::accounts {

const char* const kUserColumns =
    "u.id, u.email, u.password_hash, u.role, u.company_type, u.full_name, u.company_name, u.phone, u.avatar, "
    "u.profile_data, u.agency_profile, u.consents, u.verification_status, u.verification_requested_at, "
    "u.verification_decided_at, u.license, u.status, u.suspended_until, u.suspension_reason, u.delete_at, "
    "u.delete_reason, u.created_at";

namespace {
nlohmann::json parseOr(const store::Row& r, std::size_t i, nlohmann::json fallback) {
  if (r.isNull(i)) return fallback;
  auto j = parseJsonBounded(r.text(i));
  return j.is_discarded() ? fallback : j;
}

std::string dumpOrNull(const nlohmann::json& j) { return j.dump(); }
}  // namespace

User userFromRow(const store::Row& r, std::size_t o) {
  User u;
  u.id = r.text(o + 0);
  u.email = r.text(o + 1);
  u.passwordHash = r.text(o + 2);
  u.role = r.text(o + 3);
  u.companyType = r.text(o + 4);
  u.fullName = r.text(o + 5);
  u.companyName = r.text(o + 6);
  u.phone = r.text(o + 7);
  u.avatar = r.text(o + 8);
  u.profileData = parseOr(r, o + 9, nlohmann::json::object());
  if (!u.profileData.is_object()) u.profileData = nlohmann::json::object();
  u.agencyProfile = parseOr(r, o + 10, nullptr);
  u.consents = parseOr(r, o + 11, nlohmann::json::object());
  u.verificationStatus = r.text(o + 12);
  u.verificationRequestedAt = r.optionalInteger(o + 13);
  u.verificationDecidedAt = r.optionalInteger(o + 14);
  u.license = parseOr(r, o + 15, nullptr);
  u.status = r.text(o + 16);
  u.suspendedUntil = r.optionalInteger(o + 17);
  u.suspensionReason = r.text(o + 18);
  u.deleteAt = r.optionalInteger(o + 19);
  u.deleteReason = r.text(o + 20);
  u.createdAt = r.integer(o + 21);
  return u;
}

std::optional<User> findUserById(store::Connection& c, const std::string& id) {
  auto r = c.exec(std::string("SELECT ") + kUserColumns + " FROM users u WHERE u.id = $1", {id});
  if (r.empty()) return std::nullopt;
  return userFromRow(r.rows[0]);
}

std::optional<User> findUserByEmail(store::Connection& c, const std::string& email) {
  auto r = c.exec(std::string("SELECT ") + kUserColumns + " FROM users u WHERE u.email = $1", {email});
  if (r.empty()) return std::nullopt;
  return userFromRow(r.rows[0]);
}

namespace {
store::SqlValue optionalValue(const std::optional<std::int64_t>& v) {
  if (v) return *v;
  return nullptr;
}
store::SqlValue jsonOrNull(const nlohmann::json& j) {
  if (j.is_null()) return nullptr;
  return j.dump();
}
}  // namespace

void insertUser(store::Connection& c, const User& u) {
  const auto now = nowMs();
  c.exec("INSERT INTO users (id, email, password_hash, role, company_type, full_name, company_name, phone, avatar, "
         "profile_data, agency_profile, consents, verification_status, created_at, updated_at) "
         "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $14)",
         {u.id, u.email, u.passwordHash, u.role, u.companyType.empty() ? store::SqlValue(nullptr) : u.companyType,
          u.fullName, u.companyName, u.phone, u.avatar, dumpOrNull(u.profileData), jsonOrNull(u.agencyProfile),
          dumpOrNull(u.consents), u.verificationStatus, now});
}

void writeUserColumns(store::Connection& c, const User& u, unsigned columns) {
  // One UPDATE per group, each naming only its own columns: whatever else changed in the row since `u`
  // was read (a new password hash, an operator's decision) is left as it is.
  const auto now = nowMs();
  if (columns & UserColumns::Profile)
    c.exec("UPDATE users SET full_name = $2, company_name = $3, phone = $4, avatar = $5, profile_data = $6, "
           "agency_profile = $7, updated_at = $8 WHERE id = $1",
           {u.id, u.fullName, u.companyName, u.phone, u.avatar, dumpOrNull(u.profileData), jsonOrNull(u.agencyProfile),
            now});
  if (columns & UserColumns::Verification)
    c.exec("UPDATE users SET verification_status = $2, verification_requested_at = $3, verification_decided_at = $4, "
           "updated_at = $5 WHERE id = $1",
           {u.id, u.verificationStatus, optionalValue(u.verificationRequestedAt),
            optionalValue(u.verificationDecidedAt), now});
  if (columns & UserColumns::License)
    c.exec("UPDATE users SET license = $2, updated_at = $3 WHERE id = $1", {u.id, jsonOrNull(u.license), now});
  if (columns & UserColumns::Deletion)
    c.exec("UPDATE users SET delete_at = $2, delete_reason = $3, updated_at = $4 WHERE id = $1",
           {u.id, optionalValue(u.deleteAt), u.deleteReason.empty() ? store::SqlValue(nullptr) : u.deleteReason, now});
}

std::optional<User> modifyUser(store::Database& db, const std::string& id,
                               const std::function<unsigned(User&)>& change) {
  std::optional<User> result;
  db.transaction([&](store::Connection& c) {
    // Touching the row first takes its write lock (PostgreSQL; SQLite's write transaction already holds
    // the database's), so the copy read next is the newest and stays so until commit.
    if (c.exec("UPDATE users SET updated_at = $2 WHERE id = $1", {id, nowMs()}).affected == 0) return;
    auto u = findUserById(c, id);
    if (!u) return;
    if (const unsigned columns = change(*u)) writeUserColumns(c, *u, columns);
    result = std::move(*u);
  });
  return result;
}

void setLicensePhoto(store::Connection& c, const std::string& userId, const std::optional<std::string>& photo) {
  c.exec("UPDATE users SET license_photo = $2 WHERE id = $1",
         {userId, photo ? store::SqlValue(*photo) : store::SqlValue(nullptr)});
}

void setPasswordHash(store::Connection& c, const std::string& userId, const std::string& hash, std::int64_t now) {
  c.exec("UPDATE users SET password_hash = $2, updated_at = $3 WHERE id = $1", {userId, hash, now});
}

std::vector<std::string> accountsDueForErasure(store::Connection& c, std::int64_t now) {
  std::vector<std::string> ids;
  for (const auto& row : c.exec("SELECT id FROM users WHERE delete_at IS NOT NULL AND delete_at <= $1", {now}).rows)
    ids.push_back(row.text(0));
  return ids;
}

bool eraseAccountIfDue(store::Connection& c, const std::string& id, std::int64_t now) {
  return c.exec("DELETE FROM users WHERE id = $1 AND delete_at IS NOT NULL AND delete_at <= $2", {id, now}).affected ==
         1;
}

}  // namespace zelvo::server::accounts
