#pragma once
// Who the client is for rate limits, and the limits themselves.
#include <optional>
#include <string>

#include "http/message.hpp"
#include "service/context.hpp"

namespace zelvo::server::api {

// The client address for rate limits: behind a trusted proxy, the right-most X-Forwarded-For hop that is
// not one of the trusted proxies (see clientBehindProxies).
std::string clientAddress(const Context& ctx, const http::Request& req);

// 429 RATE_LIMITED when `key` exceeded `limit` hits per `windowSec`.
std::optional<http::Response> limit(Context& ctx, const std::string& key, int limit, std::int64_t windowSec);

}  // namespace zelvo::server::api
