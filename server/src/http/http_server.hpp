#pragma once
// The network side: listens (plain or TLS), reads requests with keep-alive, hands them to the
// handler and writes the answers. One io_context per thread; each connection is a coroutine on one
// of them.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "config/server_config.hpp"
#include "http/handler.hpp"

namespace zelvo::server::http {

class HttpServer {
 public:
  HttpServer(Handler& handler, const ServerConfig& config, int threads);
  ~HttpServer();
  // Binds and listens; throws with a readable message when the address is taken or invalid.
  void listen();
  // "http://HOST:PORT" (or https) with the port actually bound.
  std::string url() const;
  // Runs a background job every `interval` on the server's threads (first run right away).
  void every(std::chrono::seconds interval, std::function<void()> job);
  // Serves on the given number of threads until SIGINT/SIGTERM or stop().
  void run();
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zelvo::server::http
