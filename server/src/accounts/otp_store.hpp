#pragma once
// Every statement on the one-time codes mailed for sign-in and sign-up, and on the e-mail tokens already
// spent.
#include <cstdint>
#include <optional>
#include <string>

#include "store/database.hpp"

namespace zelvo::server::accounts {

// Holds the sends to one address in a queue until the transaction ends. The cooldown and the caps are
// read-then-insert: concurrent sends for one address must queue, or each sees no recent code and mails
// its own. SQLite's write transaction already serialises them; PostgreSQL's read-committed one does not,
// so there it takes a lock on the address until commit.
void queueSendsTo(store::Connection& c, bool postgres, const std::string& email);

// When the newest code for the address was made.
std::optional<std::int64_t> lastCodeAt(store::Connection& c, const std::string& email);
struct CodeCount {
  std::int64_t count = 0;
  std::int64_t oldestAt = 0;  // 0 when count is 0
};
// Codes made for the address after `since`.
CodeCount codesSentTo(store::Connection& c, const std::string& email, std::int64_t since);
// Codes made for anyone after `since`.
std::int64_t codesSent(store::Connection& c, std::int64_t since);

struct NewCode {
  std::string id, email, codeHash;
  std::int64_t createdAt = 0, expiresAt = 0;
};
void insertCode(store::Connection& c, const NewCode& code);
void deleteCode(store::Connection& c, const std::string& id);

struct StoredCode {
  std::string id, codeHash;
  std::int64_t expiresAt = 0;
  bool consumed = false, locked = false;
};
// The code `id` of the address, or its newest one when `id` is empty.
std::optional<StoredCode> findCode(store::Connection& c, const std::string& email, const std::string& id);
// Counts one attempt, atomically, while fewer than `maxAttempts` were made and the code is unused: the
// attempts made so far, or nothing when no attempt is left.
std::optional<std::int64_t> countAttempt(store::Connection& c, const std::string& id, std::int64_t maxAttempts);
void markCodeConsumed(store::Connection& c, const std::string& id, std::int64_t now);
void lockCode(store::Connection& c, const std::string& id);

// Records the e-mail token `jti` as spent; false when it already was.
bool spendEmailToken(store::Connection& c, const std::string& jti, std::int64_t now);

// Codes made before `before` and spent tokens used before `spentBefore`: forgotten.
void deleteOldCodes(store::Connection& c, std::int64_t before, std::int64_t spentBefore);

}  // namespace zelvo::server::accounts
