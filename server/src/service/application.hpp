#pragma once
// The request pipeline in front of the routes: CORS, the read-only rule for impersonation tokens,
// routing (404/405), turning stray exceptions into clean answers, and the access log.
#include <boost/asio/awaitable.hpp>

#include <cstdio>
#include <mutex>
#include <variant>

#include "service/context.hpp"
#include "calls/call_registry.hpp"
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

class Application {
 public:
  explicit Application(Context& ctx);
  // Answers one request on the calling connection's thread; routes marked heavy run on the worker pool
  // meanwhile (503 SERVER_BUSY with Retry-After when its queue is full).
  boost::asio::awaitable<http::Response> handle(http::Request& req);
  // For answers made before a request could be read in full (413, 431, 400): CORS headers and log.
  void finishEarly(const http::Request& req, http::Response& res);
  // Decides on a WebSocket upgrade: the session to run and the subprotocol to answer, or the refusal to
  // send instead. Either way the request is logged (101 for an accepted one).
  struct Upgrade {
    http::WsSession session;
    std::string subprotocol;
  };
  std::variant<Upgrade, http::Response> upgrade(http::Request& req);
  const http::Router& router() const { return router_; }
  Context& context() { return ctx_; }
  calls::CallRegistry& callSockets() { return callSockets_; }

 private:
  // CORS preflight, routing and the impersonation rule: the answer when no handler is to run.
  std::optional<http::Response> route(http::Request& req, const http::Handler** handler, http::Cost* cost);
  http::Response invoke(const http::Handler& handler, http::Request& req);
  void applyCors(const http::Request& req, http::Response& res) const;
  bool originAllowed(std::string_view origin) const;

  Context& ctx_;
  http::Router router_;
  http::WsRouter wsRouter_;
  AccessLog log_;
  WorkerPool heavyWork_;
  calls::CallRegistry callSockets_;
};

// Route registration, one function per area (each in its own file).
void addAuthRoutes(http::Router& router, Context& ctx);
void addAccountRoutes(http::Router& router, Context& ctx);
void addContentRoutes(http::Router& router, Context& ctx);
void addUpdateRoutes(http::Router& router, Context& ctx);
// The call-signalling socket "/ws/calls" (and a 426 for the same path without an upgrade).
void addCallSocketRoutes(http::Router& router, http::WsRouter& sockets, Context& ctx, calls::CallRegistry& registry);

}  // namespace zelvo::server
