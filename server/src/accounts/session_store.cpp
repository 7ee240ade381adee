#include "accounts/session_store.hpp"

#include <algorithm>

namespace zelvo::server::accounts {

void insertSession(store::Connection& c, const NewSession& s) {
  c.exec("INSERT INTO sessions (id, user_id, refresh_hash, refresh_expires_at, device_id, platform, app_version, "
         "device_name, created_at, last_seen_at) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $9)",
         {s.id, s.userId, s.refreshHash, s.refreshExpiresAt, s.deviceId, s.platform, s.appVersion, s.deviceName,
          s.createdAt});
}

std::vector<SessionSummary> listLiveSessions(store::Connection& c, const std::string& userId, std::int64_t now) {
  const auto r =
      c.exec("SELECT id, device_id, platform, app_version, device_name, created_at, last_seen_at, refresh_expires_at "
             "FROM sessions WHERE user_id = $1 AND revoked_at IS NULL AND refresh_expires_at > $2 "
             "ORDER BY last_seen_at DESC",
             {userId, now});
  std::vector<SessionSummary> out;
  out.reserve(r.rows.size());
  for (const auto& row : r.rows)
    out.push_back({row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.integer(5), row.integer(6),
                   row.integer(7)});
  return out;
}

namespace {

// The one writer of an ending: every reason sets the same two columns, on sessions not ended yet, so a
// session ends once and keeps the first reason. `which` selects the sessions with $3, $4 …
std::int64_t endSessions(store::Connection& c, const std::string& which, store::Params selectors,
                         const std::string& code, std::int64_t now) {
  store::Params params{now, code};
  for (auto& p : selectors) params.push_back(std::move(p));
  return c.exec("UPDATE sessions SET revoked_at = $1, revoke_code = $2 WHERE revoked_at IS NULL AND " + which, params)
      .affected;
}

}  // namespace

bool revokeSession(store::Connection& c, const std::string& sessionId, const std::string& userId,
                   const std::string& code, std::int64_t now) {
  return endSessions(c, "id = $3 AND user_id = $4", {sessionId, userId}, code, now) > 0;
}

bool revokeSessionById(store::Connection& c, const std::string& sessionId, const std::string& code, std::int64_t now) {
  return endSessions(c, "id = $3", {sessionId}, code, now) > 0;
}

std::int64_t revokeAllSessions(store::Connection& c, const std::string& userId, const std::string& code,
                               std::int64_t now) {
  return endSessions(c, "user_id = $3", {userId}, code, now);
}

void revokeByRefreshHash(store::Connection& c, const std::string& refreshHash, const std::string& code,
                         std::int64_t now) {
  endSessions(c, "(refresh_hash = $3 OR id IN (SELECT session_id FROM rotated_refresh_tokens WHERE hash = $3))",
              {refreshHash}, code, now);
}

std::optional<SessionOfUser> findSessionOfUser(store::Connection& c, const std::string& sessionId,
                                               const std::string& userId) {
  const auto r = c.exec(std::string("SELECT s.revoked_at, s.revoke_code, ") + kUserColumns +
                            " FROM sessions s JOIN users u ON u.id = s.user_id WHERE s.id = $1 AND s.user_id = $2",
                        {sessionId, userId});
  if (r.empty()) return std::nullopt;
  const auto& row = r.rows[0];
  return SessionOfUser{!row.isNull(0), userFromRow(row, 2)};
}

std::optional<RefreshableSession> findSessionByRefreshHash(store::Connection& c, const std::string& refreshHash) {
  const auto r = c.exec(std::string("SELECT s.id, s.revoked_at, s.revoke_code, s.refresh_expires_at, ") + kUserColumns +
                            " FROM sessions s JOIN users u ON u.id = s.user_id WHERE s.refresh_hash = $1",
                        {refreshHash});
  if (r.empty()) return std::nullopt;
  const auto& row = r.rows[0];
  return RefreshableSession{row.text(0), !row.isNull(1), row.text(2), row.integer(3), userFromRow(row, 4)};
}

bool rotateRefreshToken(store::Connection& c, const std::string& sessionId, const Rotation& r) {
  // Only one of several concurrent rotations of the same token can match refresh_hash.
  const auto updated =
      c.exec("UPDATE sessions SET refresh_hash = $2, previous_hash = $1, previous_valid_until = $3, "
             "refresh_expires_at = $4, last_seen_at = $5, device_id = CASE WHEN $6 = '' THEN device_id ELSE $6 END, "
             "platform = CASE WHEN $7 = '' THEN platform ELSE $7 END, "
             "app_version = CASE WHEN $8 = '' THEN app_version ELSE $8 END, "
             "device_name = CASE WHEN $9 = '' THEN device_name ELSE $9 END "
             "WHERE refresh_hash = $1 AND revoked_at IS NULL",
             {r.oldHash, r.newHash, r.graceUntil, r.refreshExpiresAt, r.now, r.deviceId, r.platform, r.appVersion,
              r.deviceName});
  if (updated.affected != 1) return false;
  c.exec("INSERT INTO rotated_refresh_tokens (hash, session_id, rotated_at) VALUES ($1, $2, $3)",
         {r.oldHash, sessionId, r.now});
  return true;
}

std::optional<RotatedToken> findRotatedToken(store::Connection& c, const std::string& refreshHash) {
  const auto r = c.exec("SELECT s.id, s.previous_hash, s.previous_valid_until, s.revoked_at, s.revoke_code "
                        "FROM rotated_refresh_tokens r JOIN sessions s ON s.id = r.session_id WHERE r.hash = $1",
                        {refreshHash});
  if (r.empty()) return std::nullopt;
  const auto& row = r.rows[0];
  return RotatedToken{row.text(0), row.text(1), row.integer(2), !row.isNull(3), row.text(4)};
}

std::vector<std::pair<std::string, User>> liveSessionsWithUsers(store::Connection& c,
                                                                const std::vector<std::string>& sessionIds) {
  // One statement per session would be simpler but costs a round trip each; batches of ids keep the
  // check cheap with many sessions to look at.
  constexpr std::size_t kBatch = 100;
  std::vector<std::pair<std::string, User>> out;
  for (std::size_t from = 0; from < sessionIds.size(); from += kBatch) {
    std::string sql = std::string("SELECT s.id, ") + kUserColumns +
                      " FROM sessions s JOIN users u ON u.id = s.user_id WHERE s.revoked_at IS NULL AND s.id IN (";
    store::Params params;
    for (std::size_t i = from; i < std::min(sessionIds.size(), from + kBatch); ++i) {
      sql += (params.empty() ? "$" : ", $") + std::to_string(params.size() + 1);
      params.push_back(sessionIds[i]);
    }
    sql += ")";
    for (const auto& row : c.exec(sql, params).rows) out.emplace_back(row.text(0), userFromRow(row, 1));
  }
  return out;
}

void deleteStaleSessions(store::Connection& c, std::int64_t before) {
  c.exec("DELETE FROM sessions WHERE (revoked_at IS NOT NULL AND revoked_at < $1) OR refresh_expires_at < $1",
         {before});
}

}  // namespace zelvo::server::accounts
