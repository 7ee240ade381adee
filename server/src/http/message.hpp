#pragma once
// Plain request and answer records the handlers work on; the network layer converts to and from Beast.
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelvo::server::http {

struct Request {
  std::string method;                                        // upper case, as sent
  std::string path;                                          // percent-decoded, without the query
  std::string query;                                         // raw text after "?"
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
  std::string body;
  std::string remoteAddress;
  std::map<std::string, std::string> params;  // path parameters filled by the router

  std::string_view header(std::string_view lowerName) const;
};

struct Response {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // When set, the body is this file instead, sent from disk in chunks as the client takes it.
  std::string filePath;
  bool closeConnection = false;

  void setHeader(std::string name, std::string value);
  // Every JSON answer is written here: the text as given, its type, and no caching (answers carry
  // tokens and personal data). A route that wants caching sets its own Cache-Control afterwards.
  static Response jsonText(int status, std::string body);
  static Response json(int status, const nlohmann::json& body);
  static Response noContent();
  // Failures carry a text under `error` and a machine code under `code`, plus any extra fields.
  static Response error(int status, std::string_view code, std::string_view message,
                        const nlohmann::json& extra = nlohmann::json::object());
};

// Answers 429 with retryAfterSec in the body and the same value in Retry-After and RateLimit-Reset.
Response rateLimited(std::string_view code, std::string_view message, std::int64_t retryAfterSec,
                     const nlohmann::json& extra = nlohmann::json::object());

// Percent-decodes a path; false for malformed escapes or an encoded NUL.
bool percentDecode(std::string_view in, std::string& out);

}  // namespace zelvo::server::http
