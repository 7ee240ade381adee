#include "api/request_helpers.hpp"

#include "util/clock.hpp"

namespace zelvo::server::api {

std::string clientAddress(const Context& ctx, const http::Request& req) {
  if (!ctx.config.trustProxy) return req.remoteAddress;
  std::vector<std::string_view> forwardedFor;
  for (const auto& [name, value] : req.headers)
    if (name == "x-forwarded-for") forwardedFor.push_back(value);
  return http::clientBehindProxies(req.remoteAddress, forwardedFor, ctx.config.trustedProxies);
}

std::optional<http::Response> limit(Context& ctx, const std::string& key, int max, std::int64_t windowSec) {
  if (ctx.config.rateLimitsOff) return std::nullopt;
  if (auto wait = ctx.limiter.hit(key, max, windowSec, nowMs()))
    return http::rateLimited("RATE_LIMITED", "Too many requests. Please wait a moment and try again.", *wait);
  return std::nullopt;
}

}  // namespace zelvo::server::api
