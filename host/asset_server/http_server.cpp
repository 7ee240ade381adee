/*
 * Implements the loopback server: the constructor binds and listens, and serve accepts connections
 * forever, handing each to serveConnection on a detached thread. serveConnection buffers bytes up
 * to a blank line and parses the head. It refuses anything but a bodiless GET or HEAD, calls the
 * handler and writes its answer, looping while the connection is kept alive. The handler is shared
 * by all connection threads and may run concurrently.
 */
#include "http_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace zelvo::assetserver {
namespace {

constexpr std::size_t kMaxHead = 64 * 1024;

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// MSG_NOSIGNAL makes a write to a closed peer fail with an error instead of raising SIGPIPE. A
// zero-byte send also counts as failure.
bool sendAll(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// buffer outlives each request, so bytes received after one head stay for the next pipelined
// request. The size check runs before each recv, so a head can reach almost kMaxHead plus one
// chunk before the 431 reply is sent.
void serveConnection(int fd, const Handler& handler) {
  std::string buffer;
  char chunk[16384];
  for (;;) {
    std::size_t end;
    while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
      if (buffer.size() > kMaxHead) {
        sendAll(fd, serializeResponse({431, "Request Header Fields Too Large", {}, ""}, false, false));
        ::close(fd);
        return;
      }
      const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
      if (n < 0 && errno == EINTR) continue;
      // Zero means the peer closed. These early returns close fd themselves, while the breaks
      // below reach the close at the end.
      if (n <= 0) {
        ::close(fd);
        return;
      }
      buffer.append(chunk, static_cast<std::size_t>(n));
    }
    const std::string head = buffer.substr(0, end);
    buffer.erase(0, end + 4);
    HttpRequest request;
    if (!parseRequestHead(head, request)) {
      sendAll(fd,
              serializeResponse({400, "Bad Request", {{"Content-Type", "text/plain"}}, "bad request"}, false, false));
      break;
    }
    if (request.method != "GET" && request.method != "HEAD") {
      sendAll(fd, serializeResponse({405,
                                     "Method Not Allowed",
                                     {{"Allow", "GET, HEAD"}, {"Content-Type", "text/plain"}},
                                     "method not allowed"},
                                    false, false));
      break;
    }
    // A body on GET is not part of this server's job; refuse rather than mis-frame the stream.
    if (request.headers.count("content-length") || request.headers.count("transfer-encoding")) {
      sendAll(fd, serializeResponse(
                      {400, "Bad Request", {{"Content-Type", "text/plain"}}, "request bodies are not accepted"}, false,
                      false));
      break;
    }
    // Without a "Connection: close" header the connection stays open, HTTP/1.0 requests included.
    const bool keepAlive = lower(request.headers["connection"]) != "close";
    const HttpResponse response = handler(request);
    if (!sendAll(fd, serializeResponse(response, request.method == "HEAD", keepAlive)) || !keepAlive) break;
  }
  ::close(fd);
}

}  // namespace

bool parseRequestHead(const std::string& head, HttpRequest& out) {
  std::size_t lineEnd = head.find("\r\n");
  const std::string requestLine = head.substr(0, lineEnd);
  const auto sp1 = requestLine.find(' ');
  // With no first space, npos is passed through and find returns npos, so both checks fail
  // together. "GET /a HTTP/1.1" gives sp1 = 3, sp2 = 6 and target "/a".
  const auto sp2 = requestLine.find(' ', sp1 == std::string::npos ? sp1 : sp1 + 1);
  if (sp1 == std::string::npos || sp2 == std::string::npos) return false;
  out.method = requestLine.substr(0, sp1);
  out.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
  const std::string version = requestLine.substr(sp2 + 1);
  if (out.method.empty() || out.target.empty() || out.target.front() != '/' || !version.starts_with("HTTP/1."))
    return false;
  while (lineEnd != std::string::npos) {
    const std::size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
    if (line.empty()) continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    // A repeated header name keeps its last value.
    out.headers[lower(line.substr(0, colon))] = trim(line.substr(colon + 1));
  }
  return true;
}

std::string serializeResponse(const HttpResponse& r, bool headOnly, bool keepAlive) {
  std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + r.reason + "\r\n";
  for (const auto& [name, value] : r.headers) out += name + ": " + value + "\r\n";
  // Content-Length is the full body size even for HEAD, matching what a GET would send.
  out += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
  out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
  if (!headOnly) out += r.body;
  return out;
}

HttpServer::HttpServer(std::uint16_t port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
  int one = 1;
  ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno));
  if (::listen(fd_, 128) != 0) throw std::runtime_error(std::string("listen: ") + std::strerror(errno));
  socklen_t len = sizeof addr;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
}

HttpServer::~HttpServer() {
  if (fd_ >= 0) ::close(fd_);
}

void HttpServer::serve(const Handler& handler) {
  for (;;) {
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    int one = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // The thread holds handler by reference; the caller stays blocked in serve, which never
    // returns.
    std::thread([client, &handler] { serveConnection(client, handler); }).detach();
  }
}

}  // namespace zelvo::assetserver
