#pragma once
// What the routes written over the engine's JSON share: the signed-in caller (suspended accounts refused),
// bodies read as JSON objects, and answers written from JSON.
#include <optional>
#include <variant>

#include "accounts/auth.hpp"
#include "service/context.hpp"
#include "http/message.hpp"
#include "http/router.hpp"
#include "json/json.hpp"
#include "util/clock.hpp"

namespace zelvo::server::api {

inline http::Response jsonAnswer(int status, const json::Value& body) {
  http::Response r;
  r.status = status;
  r.body = json::write(body);
  r.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  r.headers.emplace_back("Cache-Control", "no-store");
  return r;
}

// The body as a JSON object ({} when empty); a 400 answer for anything else.
inline std::variant<json::Value, http::Response> readObject(const http::Request& req) {
  if (req.body.find_first_not_of(" \t\r\n") == std::string::npos) return json::Value::object();
  auto parsed = json::parse(req.body);
  if (!parsed || !parsed->isObject())
    return http::Response::error(400, "VALIDATION_ERROR", "The request body must be a JSON object.");
  return std::move(*parsed);
}

// A handler for signed-in, usable accounts only.
template <typename F>
http::Handler signedIn(Context& ctx, F f) {
  return [&ctx, f](http::Request& req) -> http::Response {
    auto who = accounts::authenticate(ctx, req);
    if (auto* failure = std::get_if<http::Response>(&who)) return *failure;
    auto& me = std::get<accounts::Principal>(who);
    if (auto blocked = accounts::accountBlocked(me.user, nowMs())) return *blocked;
    return f(ctx, req, me);
  };
}

// A string member that must be present, non-empty and at most `maxBytes` long (surrounding spaces
// removed); nothing when it is not.
inline std::optional<std::string> requiredText(const json::Value& body, std::string_view key, std::size_t maxBytes) {
  const json::Value* v = body.find(key);
  if (!v || !v->isString()) return std::nullopt;
  std::string_view s = v->asString();
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.empty() || s.size() > maxBytes) return std::nullopt;
  return std::string(s);
}

}  // namespace zelvo::server::api
