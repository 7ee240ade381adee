#include "api/request_helpers.hpp"

#include "util/clock.hpp"

namespace zelvo::server::api {

std::string stringField(const nlohmann::json& body, const char* key) {
  if (!body.contains(key) || body[key].is_null()) return "";
  return body[key].get<std::string>();
}

std::string clientAddress(const Context& ctx, const http::Request& req) {
  if (ctx.config.trustProxy) {
    auto xff = req.header("x-forwarded-for");
    if (!xff.empty()) {
      auto first = xff.substr(0, xff.find(','));
      while (!first.empty() && first.front() == ' ') first.remove_prefix(1);
      while (!first.empty() && first.back() == ' ') first.remove_suffix(1);
      if (!first.empty() && first.size() < 64) return std::string(first);
    }
  }
  return req.remoteAddress;
}

std::optional<http::Response> limit(Context& ctx, const std::string& key, int max, std::int64_t windowSec) {
  if (ctx.config.rateLimitsOff) return std::nullopt;
  if (auto wait = ctx.limiter.hit(key, max, windowSec, nowMs()))
    return http::rateLimited("RATE_LIMITED", "Too many requests. Please wait a moment and try again.", *wait);
  return std::nullopt;
}

}  // namespace zelvo::server::api
