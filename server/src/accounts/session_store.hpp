#pragma once
// Every statement on the sessions table and its rotated refresh tokens. Ending a session has one
// writer here whatever the reason (sign-out, the user's own list, a password reset, a reused refresh
// token), so the columns a client reads back (revoked_at, revoke_code) are always set the same way.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace zelvo::server::accounts {

struct NewSession {
  std::string id, userId, refreshHash;
  std::int64_t refreshExpiresAt = 0;
  std::string deviceId, platform, appVersion, deviceName;
  std::int64_t createdAt = 0;
};
void insertSession(store::Connection& c, const NewSession& s);

struct SessionSummary {
  std::string id, deviceId, platform, appVersion, deviceName;
  std::int64_t createdAt = 0, lastSeenAt = 0, refreshExpiresAt = 0;
};
// The user's sessions that can still be renewed, most recently used first.
std::vector<SessionSummary> listLiveSessions(store::Connection& c, const std::string& userId, std::int64_t now);

// Ends one session of the user (nothing when it is not theirs or already ended); true when it ended now.
bool revokeSession(store::Connection& c, const std::string& sessionId, const std::string& userId,
                   const std::string& code, std::int64_t now);
// Ends one session by id alone: for a chain found through a reused refresh token.
bool revokeSessionById(store::Connection& c, const std::string& sessionId, const std::string& code, std::int64_t now);
// Ends every live session of the user; the number ended.
std::int64_t revokeAllSessions(store::Connection& c, const std::string& userId, const std::string& code,
                               std::int64_t now);
// Ends the session a refresh token belongs to, the current token or any rotated one of its chain.
void revokeByRefreshHash(store::Connection& c, const std::string& refreshHash, const std::string& code,
                         std::int64_t now);

// Sessions ended or expired for longer than `before` allows: forgotten.
void deleteStaleSessions(store::Connection& c, std::int64_t before);

}  // namespace zelvo::server::accounts
