#include "api/body.hpp"

#include "util/json_depth.hpp"

namespace zelvo::server::api {
namespace {

bool isBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

http::Response invalidJson(std::string_view why) { return http::Response::error(400, "INVALID_JSON", why); }

// The refusal every reader shares, before the text reaches a parser.
std::optional<http::Response> refuseUnreadable(std::string_view text) {
  if (!jsonDepthWithin(text)) return invalidJson("The request body is nested too deeply.");
  return std::nullopt;
}

constexpr std::string_view kNotJson = "The request body is not valid JSON.";
constexpr std::string_view kNotObject = "The request body must be a JSON object.";

}  // namespace

std::optional<http::Response> readBody(const http::Request& req, nlohmann::json& out) {
  if (isBlank(req.body)) {
    out = nlohmann::json::object();
    return std::nullopt;
  }
  if (auto refused = refuseUnreadable(req.body)) return refused;
  out = nlohmann::json::parse(req.body, nullptr, false);
  if (out.is_discarded()) return invalidJson(kNotJson);
  if (!out.is_object()) return invalidJson(kNotObject);
  return std::nullopt;
}

nlohmann::json parseBody(const http::Request& req) {
  if (isBlank(req.body)) return nlohmann::json::object();
  return parseJsonBounded(req.body);
}

std::string stringField(const nlohmann::json& body, const char* key) {
  if (!body.contains(key) || body[key].is_null()) return "";
  return body[key].get<std::string>();
}

std::optional<std::string> requiredText(const nlohmann::json& body, const char* key, std::size_t maxBytes) {
  const auto it = body.find(key);
  if (it == body.end() || !it->is_string()) return std::nullopt;
  std::string_view s = it->get_ref<const std::string&>();
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.empty() || s.size() > maxBytes) return std::nullopt;
  return std::string(s);
}

}  // namespace zelvo::server::api
