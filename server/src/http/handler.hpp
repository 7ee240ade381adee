#pragma once
// What the network layer hands requests to. The connection code knows only this interface, so it can be
// driven by the whole service or by a small stand-in in a test, and never reaches into routing or storage.
#include <boost/asio/awaitable.hpp>

#include <string>
#include <variant>

#include "http/message.hpp"
#include "http/websocket.hpp"

namespace zelvo::server::http {

class Handler {
 public:
  virtual ~Handler() = default;

  // The answer to one complete request. Runs on the connection's thread; may suspend while slow work
  // runs elsewhere, so the thread's other connections keep being served.
  virtual boost::asio::awaitable<Response> handle(Request& req) = 0;

  // For answers made before a request could be read in full (413, 431, 400): headers and logging that
  // every answer gets.
  virtual void finishEarly(const Request& req, Response& res) = 0;

  // A WebSocket upgrade: the session to run and the subprotocol to answer, or the refusal to send. May
  // suspend like handle (the token check reads sessions from storage).
  struct Upgrade {
    WsSession session;
    std::string subprotocol;
  };
  virtual boost::asio::awaitable<std::variant<Upgrade, Response>> upgrade(Request& req) = 0;
};

}  // namespace zelvo::server::http
