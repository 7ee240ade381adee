// A small loopback HTTP/1.1 server for zelvo-asset-server: GET and HEAD, keep-alive, one thread per
// connection. It exists for browser tests and benchmarks, not for production traffic.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace zelvo::assetserver {

struct HttpRequest {
  std::string method;
  std::string target;                          // "/privacy?x=1"
  std::map<std::string, std::string> headers;  // lower-case names
};

struct HttpResponse {
  int status = 200;
  std::string reason = "OK";
  std::map<std::string, std::string> headers;
  std::string body;
};

using Handler = std::function<HttpResponse(const HttpRequest&)>;

// Parses one request head (everything before the blank line). Returns false when it is malformed.
bool parseRequestHead(const std::string& head, HttpRequest& out);

std::string serializeResponse(const HttpResponse& response, bool headOnly, bool keepAlive);

class HttpServer {
 public:
  // Binds 127.0.0.1:port (0 = a free port); throws on failure.
  explicit HttpServer(std::uint16_t port);
  ~HttpServer();
  std::uint16_t port() const { return port_; }
  // Serves until the process ends.
  [[noreturn]] void serve(const Handler& handler);

 private:
  int fd_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace zelvo::assetserver
