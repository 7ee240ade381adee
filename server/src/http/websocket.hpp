#pragma once
// WebSocket endpoints beside the HTTP router. A route decides on the upgrade while it is still an HTTP
// request (so a refusal is an ordinary answer with a status and a code), and on acceptance hands back
// the coroutine that then owns the socket.
#include <boost/asio/awaitable.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "http/message.hpp"

namespace zelvo::server::http {

// The only application protocol our sockets speak; a client that does not offer it gets no socket.
inline constexpr const char* kWsSubprotocol = "zelvo.v1";
// Largest message a peer may send; a bigger one closes the socket with 1009 (message too big).
inline constexpr std::size_t kWsMessageLimit = 64 * 1024;

// One accepted socket, whatever the transport underneath (plain or TLS). Reads and writes are made from
// the session coroutine only, one at a time.
class WsChannel {
 public:
  virtual ~WsChannel() = default;
  // The next text message; nullopt once the peer closed, the socket failed or went quiet, or the peer
  // broke the rules (binary data, a message over the limit); the socket is then already closed.
  virtual boost::asio::awaitable<std::optional<std::string>> read() = 0;
  // False when the socket is gone.
  virtual boost::asio::awaitable<bool> write(std::string text) = 0;
  virtual boost::asio::awaitable<void> close(std::uint16_t code, std::string reason) = 0;
  // Starts closing the socket from outside its session (any thread): the session's pending read then
  // ends. Does nothing once the socket is closing or gone.
  virtual void requestClose(std::uint16_t code, std::string reason) = 0;
};

using WsSession = std::function<boost::asio::awaitable<void>(WsChannel&)>;
// Runs before the upgrade is accepted: the session to run, or the HTTP answer that refuses it.
using WsAcceptor = std::function<std::variant<WsSession, Response>(Request&)>;

class WsRouter {
 public:
  void add(std::string path, WsAcceptor acceptor) { routes_[std::move(path)] = std::move(acceptor); }
  const WsAcceptor* find(const std::string& path) const {
    auto it = routes_.find(path);
    return it == routes_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, WsAcceptor> routes_;
};

// Items of a comma-separated header value (Sec-WebSocket-Protocol), trimmed, empty ones dropped.
std::vector<std::string> headerList(std::string_view value);

}  // namespace zelvo::server::http
