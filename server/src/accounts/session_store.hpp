#pragma once
// Every statement on the sessions table and its rotated refresh tokens. Ending a session has one
// writer here whatever the reason (sign-out, the user's own list, a password reset, a reused refresh
// token), so the columns a client reads back (revoked_at, revoke_code) are always set the same way.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "accounts/user.hpp"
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

// The session `sessionId` of `userId` with its account, as an access token's check reads it.
struct SessionOfUser {
  bool revoked = false;
  User user;
};
std::optional<SessionOfUser> findSessionOfUser(store::Connection& c, const std::string& sessionId,
                                               const std::string& userId);

// The session whose current refresh token hashes to `refreshHash`, with its account.
struct RefreshableSession {
  std::string id;
  bool revoked = false;
  std::string revokeCode;
  std::int64_t refreshExpiresAt = 0;
  User user;
};
std::optional<RefreshableSession> findSessionByRefreshHash(store::Connection& c, const std::string& refreshHash);

// One renewal: the session holding `oldHash` takes `newHash`, keeps `oldHash` usable until `graceUntil`
// and records it as rotated; empty device fields keep the stored ones. False when another renewal of
// the same token won the race (or the session ended meanwhile).
struct Rotation {
  std::string oldHash, newHash;
  std::int64_t graceUntil = 0, refreshExpiresAt = 0, now = 0;
  std::string deviceId, platform, appVersion, deviceName;
};
bool rotateRefreshToken(store::Connection& c, const std::string& sessionId, const Rotation& r);

// The session a rotated (no longer current) refresh token belonged to.
struct RotatedToken {
  std::string sessionId;
  std::string previousHash;
  std::int64_t previousValidUntil = 0;
  bool revoked = false;
  std::string revokeCode;
};
std::optional<RotatedToken> findRotatedToken(store::Connection& c, const std::string& refreshHash);

// Of `sessionIds`, the live ones (not ended), each with its account.
std::vector<std::pair<std::string, User>> liveSessionsWithUsers(store::Connection& c,
                                                                const std::vector<std::string>& sessionIds);

// Sessions ended or expired for longer than `before` allows: forgotten.
void deleteStaleSessions(store::Connection& c, std::int64_t before);

}  // namespace zelvo::server::accounts
