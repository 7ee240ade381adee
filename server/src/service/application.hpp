#pragma once
// The request pipeline in front of the routes: CORS, the read-only rule for impersonation tokens,
// routing (404/405), turning stray exceptions into clean answers, and the access log.
#include <boost/asio/awaitable.hpp>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <variant>

#include "service/context.hpp"
#include "calls/call_registry.hpp"
#include "http/handler.hpp"
#include "http/router.hpp"
#include "http/websocket.hpp"
#include "util/worker_pool.hpp"

namespace zelvo::server {

class AccessLog {
 public:
  explicit AccessLog(const std::string& destination);
  ~AccessLog();
  // One line per request: time, client, method, path (never the query or any header), status, bytes, ms.
  void write(const http::Request& req, const http::Response& res, double millis);

 private:
  std::FILE* out_ = nullptr;
  bool owned_ = false;
  std::mutex mutex_;
};

class Application final : public http::Handler {
 public:
  explicit Application(Context& ctx);
  // Answers one request on the calling connection's thread; routes marked heavy run on the worker pool
  // meanwhile (503 SERVER_BUSY with Retry-After when its queue is full).
  boost::asio::awaitable<http::Response> handle(http::Request& req) override;
  // For answers made before a request could be read in full (413, 431, 400): CORS headers and log.
  void finishEarly(const http::Request& req, http::Response& res) override;
  // Decides on a WebSocket upgrade; the route's acceptor (the token check) runs on the storage pool.
  // Either way the request is logged (101 for an accepted one).
  boost::asio::awaitable<std::variant<Upgrade, http::Response>> upgrade(http::Request& req) override;
  // Closes the call sockets whose session has ended, checked on the storage pool; a check still running
  // (a slow database) is not joined by another.
  void checkCallSockets();
  const http::Router& router() const { return router_; }
  Context& context() { return ctx_; }
  calls::CallRegistry& callSockets() { return callSockets_; }

 private:
  // CORS preflight, routing and the impersonation rule: the answer when no handler is to run.
  std::optional<http::Response> route(http::Request& req, const http::RouteHandler** handler, http::Cost* cost,
                                      const http::MemoryAnswer** fromMemory);
  std::optional<http::Response> answerFromMemory(const http::MemoryAnswer& fromMemory, http::Request& req);
  http::Response invoke(const http::RouteHandler& handler, http::Request& req);
  // invoke, then the open call sockets checked when the request may have ended a session; runs where the
  // route runs (a pool for every route that touches storage).
  http::Response respond(const http::RouteHandler& handler, http::Request& req);
  void applyCors(const http::Request& req, http::Response& res) const;
  bool originAllowed(std::string_view origin) const;

  Context& ctx_;
  http::Router router_;
  http::WsRouter wsRouter_;
  AccessLog log_;
  // Before the pools: their jobs use it, and a pool's running jobs finish while the pool is destroyed.
  calls::CallRegistry callSockets_;
  std::atomic<bool> checkingCallSockets_{false};
  WorkerPool heavyWork_;    // password hashing
  WorkerPool storageWork_;  // everything that may wait on the database
};

}  // namespace zelvo::server
