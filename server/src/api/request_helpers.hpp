#pragma once
// Small helpers the route files share: reading typed fields and the client's address.
#include <nlohmann/json.hpp>

#include <string>

#include "service/context.hpp"
#include "http/message.hpp"

namespace zelvo::server::api {

// The string at `key`, "" when missing; a non-string value throws json::type_error (-> 400).
std::string stringField(const nlohmann::json& body, const char* key);

// The client address for rate limits: behind a trusted proxy, the right-most X-Forwarded-For hop that is
// not one of the trusted proxies (see clientBehindProxies).
std::string clientAddress(const Context& ctx, const http::Request& req);

// 429 RATE_LIMITED when `key` exceeded `limit` hits per `windowSec`.
std::optional<http::Response> limit(Context& ctx, const std::string& key, int limit, std::int64_t windowSec);

}  // namespace zelvo::server::api
