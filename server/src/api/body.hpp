#pragma once
// Reading a request body. Every JSON route reads its body here, so every route refuses the same bodies
// with the same answers: an empty body is {}, anything nested deeper than kMaxJsonDepth, malformed or
// not an object is 400 INVALID_JSON. The depth is measured before anything is parsed or copied.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "http/message.hpp"

namespace zelvo::server::api {

// The body as a JSON object in `out`, or the 400 answer to give instead.
std::optional<http::Response> readBody(const http::Request& req, nlohmann::json& out);
// The body under the same limits for routes whose own validators word the refusal: {} for an empty
// body, a discarded value for one nested too deeply or not JSON, any JSON value (not only objects) else.
nlohmann::json parseBody(const http::Request& req);

// The string at `key`, "" when missing or null; any other type throws json::type_error (-> 400).
std::string stringField(const nlohmann::json& body, const char* key);

// A string member that must be present, non-empty and at most `maxBytes` long (surrounding spaces
// removed); nothing when it is not.
std::optional<std::string> requiredText(const nlohmann::json& body, const char* key, std::size_t maxBytes);

}  // namespace zelvo::server::api
