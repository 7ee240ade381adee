#pragma once
// The account record as stored, and the form the app receives.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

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
  nlohmann::json license;  // null when none was submitted
  std::string status = "active";  // active | suspended | disabled
  std::optional<std::int64_t> suspendedUntil;
  std::string suspensionReason;
  std::optional<std::int64_t> deleteAt;
  std::string deleteReason;
  std::int64_t createdAt = 0;
};

// Column list for SELECTs that userFromRow reads (starting at `offset`).
extern const char* const kUserColumns;
inline constexpr std::size_t kUserColumnCount = 22;
User userFromRow(const store::Row& row, std::size_t offset = 0);

std::optional<User> findUserById(store::Connection& c, const std::string& id);
std::optional<User> findUserByEmail(store::Connection& c, const std::string& email);
// Inserts a new account; throws store::UniqueViolation when the e-mail is taken.
void insertUser(store::Connection& c, const User& u);
// Writes back the editable parts (names, phone, avatar, profile, agency profile, verification, license,
// deletion) of an existing account.
void saveUser(store::Connection& c, const User& u);

// Company verification: which required fields are missing (empty when eligible).
std::vector<std::string> missingVerificationFields(const User& u);
nlohmann::json verificationJson(const User& u);

// The user record the app stores; never contains the password hash or the license photo.
nlohmann::json userJson(const User& u);

}  // namespace zelvo::server::accounts
