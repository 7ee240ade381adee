#include "accounts/session_store.hpp"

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

bool revokeSession(store::Connection& c, const std::string& sessionId, const std::string& userId,
                   const std::string& code, std::int64_t now) {
  return c.exec("UPDATE sessions SET revoked_at = $3, revoke_code = $4 WHERE id = $1 AND user_id = $2 AND "
                "revoked_at IS NULL",
                {sessionId, userId, now, code})
             .affected > 0;
}

bool revokeSessionById(store::Connection& c, const std::string& sessionId, const std::string& code, std::int64_t now) {
  return c.exec("UPDATE sessions SET revoked_at = $2, revoke_code = $3 WHERE id = $1 AND revoked_at IS NULL",
                {sessionId, now, code})
             .affected > 0;
}

std::int64_t revokeAllSessions(store::Connection& c, const std::string& userId, const std::string& code,
                               std::int64_t now) {
  return c
      .exec("UPDATE sessions SET revoked_at = $2, revoke_code = $3 WHERE user_id = $1 AND revoked_at IS NULL",
            {userId, now, code})
      .affected;
}

void revokeByRefreshHash(store::Connection& c, const std::string& refreshHash, const std::string& code,
                         std::int64_t now) {
  c.exec("UPDATE sessions SET revoked_at = $2, revoke_code = $3 WHERE refresh_hash = $1 AND revoked_at IS NULL",
         {refreshHash, now, code});
  c.exec("UPDATE sessions SET revoked_at = $2, revoke_code = $3 WHERE revoked_at IS NULL AND id IN "
         "(SELECT session_id FROM rotated_refresh_tokens WHERE hash = $1)",
         {refreshHash, now, code});
}

void deleteStaleSessions(store::Connection& c, std::int64_t before) {
  c.exec("DELETE FROM sessions WHERE (revoked_at IS NOT NULL AND revoked_at < $1) OR refresh_expires_at < $1",
         {before});
}

}  // namespace zelvo::server::accounts
