#pragma once
// The account record as stored, and the form the app receives.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace zelvo::server::accounts {

struct User {
  std::string id, email, passwordHash, role, companyType;
  std::string fullName, companyName, phone, avatar;
  nlohmann::json profileData = nlohmann::json::object();
  nlohmann::json agencyProfile;  // null unless the account is an agency
  nlohmann::json consents = nlohmann::json::object();
  std::string verificationStatus = "none";
  std::optional<std::int64_t> verificationRequestedAt, verificationDecidedAt;
  nlohmann::json license;         // null when none was submitted
  std::string status = "active";  // active | suspended | disabled
  std::optional<std::int64_t> suspendedUntil;
  std::string suspensionReason;
  std::optional<std::int64_t> deleteAt;
  std::string deleteReason;
  std::int64_t createdAt = 0;
};

// The statements on the users table live in user_store.cpp.
// Column list for SELECTs that userFromRow reads (starting at `offset`).
extern const char* const kUserColumns;
inline constexpr std::size_t kUserColumnCount = 22;
User userFromRow(const store::Row& row, std::size_t offset = 0);

std::optional<User> findUserById(store::Connection& c, const std::string& id);
std::optional<User> findUserByEmail(store::Connection& c, const std::string& email);
// Inserts a new account; throws store::UniqueViolation when the e-mail is taken.
void insertUser(store::Connection& c, const User& u);
// Column groups of the account row that a change may write back. The password hash, role, e-mail and
// status are never among them: they have writers of their own.
namespace UserColumns {
inline constexpr unsigned Profile = 1;       // names, phone, avatar, profile data, agency profile
inline constexpr unsigned Verification = 2;  // company verification status and its times
inline constexpr unsigned License = 4;
inline constexpr unsigned Deletion = 8;
}  // namespace UserColumns

// Writes the named column groups of `u` to its row, and nothing else.
void writeUserColumns(store::Connection& c, const User& u, unsigned columns);

// The licence photo, kept apart from the record until an operator has reviewed it (nullopt: removed).
void setLicensePhoto(store::Connection& c, const std::string& userId, const std::optional<std::string>& photo);
// A new password hash (reset or change); the caller decides which sessions end with it.
void setPasswordHash(store::Connection& c, const std::string& userId, const std::string& hash, std::int64_t now);

// Read-modify-write of one account: reads the current row inside a write transaction with the row
// locked, lets `change` edit it and writes back the groups it returns (0: nothing). A change made from
// a copy read earlier (at sign-in check) could otherwise put back what another writer changed in the
// meantime. nullopt when the account no longer exists; otherwise the account as written.
std::optional<User> modifyUser(store::Database& db, const std::string& id,
                               const std::function<unsigned(User&)>& change);

// Accounts whose deletion date has come.
std::vector<std::string> accountsDueForErasure(store::Connection& c, std::int64_t now);
// Erases the account when its deletion is still due (not cancelled meanwhile); true when it did.
bool eraseAccountIfDue(store::Connection& c, const std::string& id, std::int64_t now);

// Company verification: which required fields are missing (empty when eligible).
std::vector<std::string> missingVerificationFields(const User& u);
nlohmann::json verificationJson(const User& u);

// The user record the app stores; never contains the password hash or the license photo.
nlohmann::json userJson(const User& u);

}  // namespace zelvo::server::accounts
