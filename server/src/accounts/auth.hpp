#pragma once
// Who is calling: access tokens, sessions and refresh-token rotation.
#include <optional>
#include <string>
#include <variant>

#include "accounts/user.hpp"
#include "service/context.hpp"
#include "http/message.hpp"

namespace zelvo::server::accounts {

struct DeviceInfo {
  std::string deviceId, platform, appVersion, deviceName;
};
// From the body's device metadata, else the X-Zelvo-* headers; each value bounded in length.
DeviceInfo deviceFrom(const http::Request& req, const nlohmann::json& body);

struct Principal {
  User user;
  std::string sessionId;  // empty for impersonation tokens
  bool impersonation = false;
};

// The caller behind the bearer token, or the 401/403 answer to give instead. Development placeholder
// tokens and anything that is not a token we signed are refused.
std::variant<Principal, http::Response> authenticate(Context& ctx, const http::Request& req);

// 403 IMPERSONATION_READ_ONLY (and an audit entry) when the bearer is an impersonation token.
std::optional<http::Response> refuseImpersonatedWrite(Context& ctx, const http::Request& req);

// 403 SUSPENDED / ACCOUNT_DISABLED when the account may not be used now.
std::optional<http::Response> accountBlocked(const User& u, std::int64_t nowMs);

std::string issueAccessToken(Context& ctx, const User& u, const std::string& sessionId);
std::string issueImpersonationToken(Context& ctx, const User& u, std::int64_t ttlSec);

// A new session for the user on this device; returns the sign-in answer fields
// {token, accessToken, refreshToken, sessionId, refreshExpiresAt, expiresIn}.
nlohmann::json createSession(Context& ctx, store::Connection& c, const User& u, const DeviceInfo& device);

// Rotates the refresh token: the new answer fields (with the user), or the failure answer.
std::variant<nlohmann::json, http::Response> refreshSession(Context& ctx, const std::string& refreshToken,
                                                            const DeviceInfo& device);

// Ends the session the refresh token belongs to (any token of its chain). Idempotent.
void revokeByRefreshToken(Context& ctx, const std::string& refreshToken);
// Ends the session an access token of ours was issued for (the session id is among its claims).
// Anything else (impersonation, foreign or expired tokens) is ignored. Idempotent.
void revokeByAccessToken(Context& ctx, const std::string& accessToken);

void audit(Context& ctx, const std::string& actor, const std::string& userId, const std::string& action,
           const std::string& detail);

std::string bearerToken(const http::Request& req);

}  // namespace zelvo::server::accounts
