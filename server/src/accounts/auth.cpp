#include "accounts/auth.hpp"

#include "accounts/session_store.hpp"

#include "text/utf8.hpp"
#include "util/clock.hpp"
#include "util/crypto.hpp"

namespace zelvo::server::accounts {
namespace {

std::string bounded(const nlohmann::json& body, const char* key, std::string_view header, std::size_t max) {
  std::string v;
  if (body.is_object() && body.contains(key) && body[key].is_string()) v = body[key].get<std::string>();
  if (v.empty()) v = std::string(header);
  return std::string(zelvo::text::utf8Prefix(v, max));
}

bool isPlaceholderToken(std::string_view t) {
  return t == "loc-display-stamp" || t.rfind("local-token-", 0) == 0 || t.rfind("audit-", 0) == 0;
}

std::string refreshHash(std::string_view token) { return crypto::sha256Hex(token); }

http::Response sessionEnded(std::string_view code, std::string_view message) {
  return http::Response::error(401, code, message);
}

}  // namespace

std::string bearerToken(const http::Request& req) {
  auto h = req.header("authorization");
  if (h.size() > 7 && (h.substr(0, 7) == "Bearer " || h.substr(0, 7) == "bearer ")) {
    h.remove_prefix(7);
    while (!h.empty() && h.front() == ' ') h.remove_prefix(1);
    return std::string(h);
  }
  return "";
}

DeviceInfo deviceFrom(const http::Request& req, const nlohmann::json& body) {
  return {bounded(body, "deviceId", req.header("x-zelvo-device-id"), 120),
          bounded(body, "platform", req.header("x-zelvo-platform"), 20),
          bounded(body, "appVersion", req.header("x-zelvo-app-version"), 40), bounded(body, "deviceName", "", 120)};
}

std::optional<http::Response> accountBlocked(const User& u, std::int64_t now) {
  if (u.status == "disabled") return http::Response::error(403, "ACCOUNT_DISABLED", "This account has been disabled.");
  if (u.status == "suspended" && (!u.suspendedUntil || *u.suspendedUntil > now)) {
    nlohmann::json extra = {{"reason", u.suspensionReason}};
    extra["until"] = u.suspendedUntil ? nlohmann::json(isoTime(*u.suspendedUntil)) : nullptr;
    return http::Response::error(403, "SUSPENDED", "This account is suspended.", extra);
  }
  return std::nullopt;
}

std::string issueAccessToken(Context& ctx, const User& u, const std::string& sessionId) {
  const auto now = nowSec();
  return ctx.signer->sign({{"sub", u.id},
                           {"sid", sessionId},
                           {"role", u.role},
                           {"typ", "access"},
                           {"iat", now},
                           {"exp", now + ctx.config.accessTokenTtlSec}});
}

std::string issueImpersonationToken(Context& ctx, const User& u, std::int64_t ttlSec) {
  const auto now = nowSec();
  return ctx.signer->sign({{"sub", u.id},
                           {"scope", "impersonate"},
                           {"role", u.role},
                           {"typ", "access"},
                           {"iat", now},
                           {"exp", now + ttlSec}});
}

void audit(Context& ctx, const std::string& actor, const std::string& userId, const std::string& action,
           const std::string& detail) {
  ctx.db->exec(
      "INSERT INTO audit_log (id, at, actor, user_id, action, detail) VALUES ($1, $2, $3, $4, $5, $6)",
      {crypto::randomHex(12), nowMs(), actor, userId, action, std::string(zelvo::text::utf8Prefix(detail, 500))});
}

std::optional<http::Response> refuseImpersonatedWrite(Context& ctx, const http::Request& req) {
  const auto token = bearerToken(req);
  if (token.empty()) return std::nullopt;
  auto claims = ctx.signer->verify(token, nowSec());
  if (!claims || claims->value("scope", "") != "impersonate") return std::nullopt;
  audit(ctx, "impersonation", claims->value("sub", ""), "write-refused", req.method + " " + req.path);
  return http::Response::error(403, "IMPERSONATION_READ_ONLY", "Admin view: read-only");
}

std::variant<Principal, http::Response> authenticate(Context& ctx, const http::Request& req) {
  const auto token = bearerToken(req);
  if (token.empty()) return http::Response::error(401, "AUTH_REQUIRED", "Sign-in required.");
  if (isPlaceholderToken(token)) return http::Response::error(401, "INVALID_TOKEN", "This token is not valid.");
  const auto now = nowMs();
  auto claims = ctx.signer->verify(token, now / 1000);
  if (!claims || claims->value("typ", "") != "access" || !(*claims)["sub"].is_string())
    return http::Response::error(401, "INVALID_TOKEN", "The access token is invalid or has expired.");
  const std::string userId = (*claims)["sub"];

  Principal p;
  if (claims->value("scope", "") == "impersonate") {
    std::optional<User> u;
    ctx.db->run([&](store::Connection& c) { u = findUserById(c, userId); }, false);
    if (!u) return http::Response::error(401, "USER_NOT_FOUND", "The account no longer exists.");
    p.user = std::move(*u);
    p.impersonation = true;
    return p;
  }
  if (!claims->contains("sid") || !(*claims)["sid"].is_string())
    return http::Response::error(401, "INVALID_TOKEN", "The access token is invalid or has expired.");
  p.sessionId = (*claims)["sid"];
  store::Result r;
  ctx.db->run(
      [&](store::Connection& c) {
        r = c.exec(std::string("SELECT s.revoked_at, s.revoke_code, ") + kUserColumns +
                       " FROM sessions s JOIN users u ON u.id = s.user_id WHERE s.id = $1 AND s.user_id = $2",
                   {p.sessionId, userId});
      },
      false);
  if (r.empty()) return sessionEnded("SESSION_REVOKED", "This session has ended.");
  const auto& row = r.rows[0];
  if (!row.isNull(0)) return sessionEnded("SESSION_REVOKED", "This session has ended.");
  p.user = userFromRow(row, 2);
  if (auto blocked = accountBlocked(p.user, now)) return *blocked;
  return p;
}

nlohmann::json createSession(Context& ctx, store::Connection& c, const User& u, const DeviceInfo& d) {
  const auto now = nowMs();
  const std::string sessionId = "ses_" + crypto::randomHex(16);
  const std::string refresh = "zr_" + crypto::randomToken(32);
  const std::int64_t expires = now + ctx.config.refreshTokenTtlSec * 1000;
  insertSession(
      c, {sessionId, u.id, refreshHash(refresh), expires, d.deviceId, d.platform, d.appVersion, d.deviceName, now});
  const auto access = issueAccessToken(ctx, u, sessionId);
  return {{"token", access},
          {"accessToken", access},
          {"refreshToken", refresh},
          {"sessionId", sessionId},
          {"refreshExpiresAt", isoTime(expires)},
          {"expiresIn", ctx.config.accessTokenTtlSec}};
}

std::variant<nlohmann::json, http::Response> refreshSession(Context& ctx, const std::string& token,
                                                            const DeviceInfo& d) {
  const auto now = nowMs();
  const std::string oldHash = refreshHash(token);
  std::variant<nlohmann::json, http::Response> outcome =
      sessionEnded("INVALID_REFRESH_TOKEN", "Unknown refresh token.");
  bool revokeForReuse = false;
  std::string reusedSession;

  ctx.db->transaction([&](store::Connection& c) {
    auto current =
        c.exec(std::string("SELECT s.id, s.revoked_at, s.revoke_code, s.refresh_expires_at, ") + kUserColumns +
                   " FROM sessions s JOIN users u ON u.id = s.user_id WHERE s.refresh_hash = $1",
               {oldHash});
    if (!current.empty()) {
      const auto& row = current.rows[0];
      const std::string sessionId = row.text(0);
      if (!row.isNull(1)) {
        const std::string code = row.text(2).empty() ? "REFRESH_REVOKED" : row.text(2);
        outcome = sessionEnded(code, "This session has ended.");
        return;
      }
      if (row.integer(3) <= now) {
        outcome = sessionEnded("REFRESH_EXPIRED", "The session has expired. Please sign in again.");
        return;
      }
      User u = userFromRow(row, 4);
      if (auto blocked = accountBlocked(u, now)) {
        outcome = *blocked;
        return;
      }
      const std::string fresh = "zr_" + crypto::randomToken(32);
      const std::int64_t expires = now + ctx.config.refreshTokenTtlSec * 1000;
      // Only one of several concurrent rotations of the same token can match refresh_hash.
      auto updated = c.exec(
          "UPDATE sessions SET refresh_hash = $2, previous_hash = $1, previous_valid_until = $3, "
          "refresh_expires_at = $4, last_seen_at = $5, device_id = CASE WHEN $6 = '' THEN device_id ELSE $6 END, "
          "platform = CASE WHEN $7 = '' THEN platform ELSE $7 END, "
          "app_version = CASE WHEN $8 = '' THEN app_version ELSE $8 END, "
          "device_name = CASE WHEN $9 = '' THEN device_name ELSE $9 END "
          "WHERE refresh_hash = $1 AND revoked_at IS NULL",
          {oldHash, refreshHash(fresh), now + ctx.config.refreshGraceSec * 1000, expires, now, d.deviceId, d.platform,
           d.appVersion, d.deviceName});
      if (updated.affected == 1) {
        c.exec("INSERT INTO rotated_refresh_tokens (hash, session_id, rotated_at) VALUES ($1, $2, $3)",
               {oldHash, sessionId, now});
        const auto access = issueAccessToken(ctx, u, sessionId);
        outcome = nlohmann::json{{"success", true},
                                 {"token", access},
                                 {"accessToken", access},
                                 {"refreshToken", fresh},
                                 {"sessionId", sessionId},
                                 {"refreshExpiresAt", isoTime(expires)},
                                 {"expiresIn", ctx.config.accessTokenTtlSec},
                                 {"user", userJson(u)}};
        return;
      }
      // Lost the race to a concurrent rotation: fall through to the rotated-token rules.
    }
    auto rotated = c.exec("SELECT s.id, s.previous_hash, s.previous_valid_until, s.revoked_at, s.revoke_code "
                          "FROM rotated_refresh_tokens r JOIN sessions s ON s.id = r.session_id WHERE r.hash = $1",
                          {oldHash});
    if (rotated.empty()) return;  // never ours: INVALID_REFRESH_TOKEN
    const auto& row = rotated.rows[0];
    if (!row.isNull(3)) {
      outcome = sessionEnded(row.text(4).empty() ? "REFRESH_REVOKED" : row.text(4), "This session has ended.");
      return;
    }
    if (row.text(1) == oldHash && now < row.integer(2)) {
      // The immediately previous token within its grace: a concurrent renewal already won. Not terminal,
      // so the client keeps its session and adopts the token the winner stored.
      outcome = http::Response::error(409, "REFRESH_IN_PROGRESS",
                                      "This session was just renewed; use the newest refresh token.");
      return;
    }
    revokeForReuse = true;
    reusedSession = row.text(0);
  });

  if (revokeForReuse) {
    // A rotated token came back: it may have been stolen, so the whole chain ends.
    ctx.db->run([&](store::Connection& c) { revokeSessionById(c, reusedSession, "REFRESH_REUSED", now); }, false);
    audit(ctx, "system", "", "refresh-reuse", reusedSession);
    outcome = sessionEnded("REFRESH_REUSED", "This refresh token was already used. Please sign in again.");
  }
  return outcome;
}

void revokeByRefreshToken(Context& ctx, const std::string& token) {
  const std::string hash = refreshHash(token);
  const auto now = nowMs();
  ctx.db->transaction([&](store::Connection& c) { revokeByRefreshHash(c, hash, "REFRESH_REVOKED", now); });
}

void revokeByAccessToken(Context& ctx, const std::string& token) {
  if (token.empty() || isPlaceholderToken(token)) return;
  auto claims = ctx.signer->verify(token, nowSec());
  if (!claims || claims->value("typ", "") != "access" || claims->value("scope", "") == "impersonate") return;
  if (!claims->contains("sid") || !(*claims)["sid"].is_string() || !(*claims)["sub"].is_string()) return;
  const std::string sessionId = (*claims)["sid"], userId = (*claims)["sub"];
  ctx.db->run([&](store::Connection& c) { revokeSession(c, sessionId, userId, "SESSION_REVOKED", nowMs()); }, false);
}

}  // namespace zelvo::server::accounts
