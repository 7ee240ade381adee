/*
 * Authenticates requests and keeps sessions: a bearer token is verified by the context's signer,
 * tied to a stored session and its user, and the user is checked for being disabled or suspended.
 * A new session gets a random refresh token of which only the sha256Hex digest goes to storage,
 * with a signed access token naming the session. Renewal rotates that digest in one transaction,
 * answers 409 for the previous token within its grace window, and treats any other rotated token
 * as reuse, revoking the session and writing an audit entry. Impersonation tokens carry no session
 * and are refused for writes. Sign-out revokes by refresh digest or by the access token's session.
 */
#include "accounts/auth.hpp"

#include "accounts/audit_store.hpp"
#include "accounts/session_store.hpp"

#include "text/utf8.hpp"
#include "util/clock.hpp"
#include "util/crypto.hpp"

namespace zelvo::server::accounts {
namespace {

// Takes the body's string field, falls back to the header when it is absent, empty or not a
// string, then cuts to max bytes at a character boundary.
std::string bounded(const nlohmann::json& body, const char* key, std::string_view header, std::size_t max) {
  std::string v;
  if (body.is_object() && body.contains(key) && body[key].is_string()) v = body[key].get<std::string>();
  if (v.empty()) v = std::string(header);
  return std::string(zelvo::text::utf8Prefix(v, max));
}

// These token shapes are turned away before any signature check.
bool isPlaceholderToken(std::string_view t) {
  return t == "loc-display-stamp" || t.rfind("local-token-", 0) == 0 || t.rfind("audit-", 0) == 0;
}

// Refresh tokens are only ever looked up and stored by this digest.
std::string refreshHash(std::string_view token) { return crypto::sha256Hex(token); }

http::Response sessionEnded(std::string_view code, std::string_view message) {
  return http::Response::error(401, code, message);
}

}  // namespace

std::string bearerToken(const http::Request& req) {
  auto h = req.header("authorization");
  // Accepts "Bearer " or "bearer " followed by something; extra leading spaces are dropped, so
  // "Bearer   " gives an empty token, which callers treat as none.
  if (h.size() > 7 && (h.substr(0, 7) == "Bearer " || h.substr(0, 7) == "bearer ")) {
    h.remove_prefix(7);
    while (!h.empty() && h.front() == ' ') h.remove_prefix(1);
    return std::string(h);
  }
  return "";
}

DeviceInfo deviceFrom(const http::Request& req, const nlohmann::json& body) {
  // Device id, platform and app version fall back to their headers; deviceName has no header and
  // falls back to empty. Caps are 120, 20, 40 and 120 bytes.
  return {bounded(body, "deviceId", req.header("x-zelvo-device-id"), 120),
          bounded(body, "platform", req.header("x-zelvo-platform"), 20),
          bounded(body, "appVersion", req.header("x-zelvo-app-version"), 40), bounded(body, "deviceName", "", 120)};
}

std::optional<http::Response> accountBlocked(const User& u, std::int64_t now) {
  if (u.status == "disabled") return http::Response::error(403, "ACCOUNT_DISABLED", "This account has been disabled.");
  // A suspension with no end date blocks indefinitely; one whose end is at or before now no longer
  // blocks, and until is null in the answer for an open-ended one.
  if (u.status == "suspended" && (!u.suspendedUntil || *u.suspendedUntil > now)) {
    nlohmann::json extra = {{"reason", u.suspensionReason}};
    extra["until"] = u.suspendedUntil ? nlohmann::json(isoTime(*u.suspendedUntil)) : nullptr;
    return http::Response::error(403, "SUSPENDED", "This account is suspended.", extra);
  }
  return std::nullopt;
}

std::string issueAccessToken(Context& ctx, const User& u, const std::string& sessionId) {
  const auto now = nowSec();
  // iat and exp are in seconds; exp is now plus accessTokenTtlSec.
  return ctx.signer->sign({{"sub", u.id},
                           {"sid", sessionId},
                           {"role", u.role},
                           {"typ", "access"},
                           {"iat", now},
                           {"exp", now + ctx.config.accessTokenTtlSec}});
}

std::string issueImpersonationToken(Context& ctx, const User& u, std::int64_t ttlSec) {
  const auto now = nowSec();
  // No sid claim: authenticate loads the user straight from the row, and revokeByAccessToken
  // ignores these tokens.
  return ctx.signer->sign({{"sub", u.id},
                           {"scope", "impersonate"},
                           {"role", u.role},
                           {"typ", "access"},
                           {"iat", now},
                           {"exp", now + ttlSec}});
}

void audit(Context& ctx, const std::string& actor, const std::string& userId, const std::string& action,
           const std::string& detail) {
  ctx.db->run(
      [&](store::Connection& c) {
        // The detail is cut to 500 bytes at a character boundary.
        insertAuditEntry(c, {crypto::randomHex(12), nowMs(), actor, userId, action,
                             std::string(zelvo::text::utf8Prefix(detail, 500))});
      },
      false);
}

std::optional<http::Response> refuseImpersonatedWrite(Context& ctx, const http::Request& req) {
  const auto token = bearerToken(req);
  if (token.empty()) return std::nullopt;
  auto claims = ctx.signer->verify(token, nowSec());
  // A missing, invalid or ordinary token returns nullopt and leaves authentication to others; only
  // a verified impersonation token is refused and logged.
  if (!claims || claims->value("scope", "") != "impersonate") return std::nullopt;
  audit(ctx, "impersonation", claims->value("sub", ""), "write-refused", req.method + " " + req.path);
  return http::Response::error(403, "IMPERSONATION_READ_ONLY", "Admin view: read-only");
}

std::variant<Principal, http::Response> authenticate(Context& ctx, const http::Request& req) {
  const auto token = bearerToken(req);
  if (token.empty()) return http::Response::error(401, "AUTH_REQUIRED", "Sign-in required.");
  if (isPlaceholderToken(token)) return http::Response::error(401, "INVALID_TOKEN", "This token is not valid.");
  const auto now = nowMs();
  // The signer works in seconds, so the millisecond clock is divided by 1000.
  auto claims = ctx.signer->verify(token, now / 1000);
  if (!claims || claims->value("typ", "") != "access" || !(*claims)["sub"].is_string())
    return http::Response::error(401, "INVALID_TOKEN", "The access token is invalid or has expired.");
  const std::string userId = (*claims)["sub"];

  Principal p;
  // An impersonation token skips the session lookup and the disabled or suspended check.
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
  std::optional<SessionOfUser> session;
  ctx.db->run([&](store::Connection& c) { session = findSessionOfUser(c, p.sessionId, userId); }, false);
  // A missing session and a revoked one give the same answer.
  if (!session || session->revoked) return sessionEnded("SESSION_REVOKED", "This session has ended.");
  p.user = std::move(session->user);
  if (auto blocked = accountBlocked(p.user, now)) return *blocked;
  return p;
}

// Runs on the caller's connection, so it joins whatever transaction the caller opened.
nlohmann::json createSession(Context& ctx, store::Connection& c, const User& u, const DeviceInfo& d) {
  const auto now = nowMs();
  const std::string sessionId = "ses_" + crypto::randomHex(16);
  const std::string refresh = "zr_" + crypto::randomToken(32);
  // The refresh TTL is in seconds and is converted to milliseconds for storage.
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
    if (auto current = findSessionByRefreshHash(c, oldHash)) {
      const std::string& sessionId = current->id;
      // A revoked session answers with its stored revoke code, or REFRESH_REVOKED when none was
      // stored.
      if (current->revoked) {
        const std::string code = current->revokeCode.empty() ? "REFRESH_REVOKED" : current->revokeCode;
        outcome = sessionEnded(code, "This session has ended.");
        return;
      }
      // Expiry is inclusive: a token whose expiry equals now is already expired.
      if (current->refreshExpiresAt <= now) {
        outcome = sessionEnded("REFRESH_EXPIRED", "The session has expired. Please sign in again.");
        return;
      }
      const User& u = current->user;
      if (auto blocked = accountBlocked(u, now)) {
        outcome = *blocked;
        return;
      }
      const std::string fresh = "zr_" + crypto::randomToken(32);
      const std::int64_t expires = now + ctx.config.refreshTokenTtlSec * 1000;
      // The old digest stays acceptable as the previous token until now plus refreshGraceSec.
      const Rotation rotation{oldHash,
                              refreshHash(fresh),
                              now + ctx.config.refreshGraceSec * 1000,
                              expires,
                              now,
                              d.deviceId,
                              d.platform,
                              d.appVersion,
                              d.deviceName};
      if (rotateRefreshToken(c, sessionId, rotation)) {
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
    const auto rotated = findRotatedToken(c, oldHash);
    if (!rotated) return;  // never ours: INVALID_REFRESH_TOKEN
    if (rotated->revoked) {
      outcome = sessionEnded(rotated->revokeCode.empty() ? "REFRESH_REVOKED" : rotated->revokeCode,
                             "This session has ended.");
      return;
    }
    // With rotation at T and grace G, replaying the previous token at T+G-1ms gives 409; at T+G or
    // later, or with an older token, it is reuse.
    if (rotated->previousHash == oldHash && now < rotated->previousValidUntil) {
      // The immediately previous token within its grace: a concurrent renewal already won. Not terminal,
      // so the client keeps its session and adopts the token the winner stored.
      outcome = http::Response::error(409, "REFRESH_IN_PROGRESS",
                                      "This session was just renewed; use the newest refresh token.");
      return;
    }
    // Only noted here; the revocation and audit run after the transaction.
    revokeForReuse = true;
    reusedSession = rotated->sessionId;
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
  // Empty, placeholder, invalid, non-access and impersonation tokens, and tokens without string
  // sid and sub, return without revoking anything.
  if (token.empty() || isPlaceholderToken(token)) return;
  auto claims = ctx.signer->verify(token, nowSec());
  if (!claims || claims->value("typ", "") != "access" || claims->value("scope", "") == "impersonate") return;
  if (!claims->contains("sid") || !(*claims)["sid"].is_string() || !(*claims)["sub"].is_string()) return;
  const std::string sessionId = (*claims)["sid"], userId = (*claims)["sub"];
  // The user id from the token is passed along with the session id.
  ctx.db->run([&](store::Connection& c) { revokeSession(c, sessionId, userId, "SESSION_REVOKED", nowMs()); }, false);
}

}  // namespace zelvo::server::accounts
