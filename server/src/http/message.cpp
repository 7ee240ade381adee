#include "http/message.hpp"

namespace zelvo::server::http {

std::string_view Request::header(std::string_view lowerName) const {
  for (const auto& [k, v] : headers)
    if (k == lowerName) return v;
  return {};
}

void Response::setHeader(std::string name, std::string value) {
  for (auto& [k, v] : headers)
    if (k == name) {
      v = std::move(value);
      return;
    }
  headers.emplace_back(std::move(name), std::move(value));
}

Response Response::jsonText(int status, std::string body) {
  Response r;
  r.status = status;
  r.body = std::move(body);
  r.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  r.headers.emplace_back("Cache-Control", "no-store");
  return r;
}

Response Response::json(int status, const nlohmann::json& body) {
  return jsonText(status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

Response Response::noContent() {
  Response r;
  r.status = 204;
  return r;
}

Response Response::error(int status, std::string_view code, std::string_view message, const nlohmann::json& extra) {
  nlohmann::json body = extra.is_object() ? extra : nlohmann::json::object();
  body["success"] = false;
  body["error"] = message;
  body["message"] = message;
  body["code"] = code;
  return json(status, body);
}

Response rateLimited(std::string_view code, std::string_view message, std::int64_t retryAfterSec,
                     const nlohmann::json& extra) {
  nlohmann::json body = extra.is_object() ? extra : nlohmann::json::object();
  if (retryAfterSec < 1) retryAfterSec = 1;
  body["retryAfterSec"] = retryAfterSec;
  auto r = Response::error(429, code, message, body);
  r.setHeader("Retry-After", std::to_string(retryAfterSec));
  r.setHeader("RateLimit-Reset", std::to_string(retryAfterSec));
  r.setHeader("X-RateLimit-Reset", std::to_string(retryAfterSec));
  return r;
}

bool percentDecode(std::string_view in, std::string& out) {
  out.clear();
  out.reserve(in.size());
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out.push_back(in[i]);
      continue;
    }
    if (i + 2 >= in.size()) return false;
    const int hi = hex(in[i + 1]), lo = hex(in[i + 2]);
    if (hi < 0 || lo < 0) return false;
    const char c = static_cast<char>(hi * 16 + lo);
    if (c == '\0') return false;
    out.push_back(c);
    i += 2;
  }
  return true;
}

}  // namespace zelvo::server::http
