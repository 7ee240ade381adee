// The call-signalling socket. For now it greets a signed-in client and keeps the heartbeat answered, so
// the app's connection logic (open, ping, reconnect) works against the real server.
#include <boost/asio/use_awaitable.hpp>

#include "calls/call_routes.hpp"

#include "accounts/auth.hpp"
#include "calls/call_registry.hpp"
#include "util/clock.hpp"

namespace zelvo::server {

namespace {
using nlohmann::json;

// What the socket answers to one client message, or nullopt when the message asks for nothing back.
json answerTo(const std::string& text) {
  json msg = json::parse(text, nullptr, false);
  if (msg.is_discarded() || !msg.is_object() || !msg.contains("type") || !msg["type"].is_string())
    return {{"type", "error"}, {"code", "BAD_MESSAGE"}, {"message", "Messages are JSON objects with a type."}};
  if (msg["type"] == "ping") return {{"type", "pong"}};
  return {{"type", "error"}, {"code", "UNSUPPORTED"}, {"message", "This message type is not supported."}};
}

// Keeps the socket listed (for session checks and the per-account cap) exactly while its session runs.
class Listed {
 public:
  Listed(calls::CallRegistry& r, std::uint64_t id) : registry_(r), id_(id) {}
  ~Listed() { registry_.remove(id_); }
  Listed(const Listed&) = delete;
  Listed& operator=(const Listed&) = delete;

 private:
  calls::CallRegistry& registry_;
  std::uint64_t id_;
};

boost::asio::awaitable<void> serveCaller(http::WsChannel& channel, calls::CallRegistry& registry, std::string userId,
                                         std::string sessionId) {
  Listed listed(registry, registry.add(userId, sessionId, channel));
  const json hello = {{"type", "hello"}, {"userId", userId}, {"serverTime", isoTime(nowMs())}};
  if (!co_await channel.write(hello.dump())) co_return;
  while (auto text = co_await channel.read()) {
    if (!co_await channel.write(answerTo(*text).dump())) co_return;
  }
}
}  // namespace

void registerCallRoutes(http::Router& router, http::WsRouter& sockets, Context& ctx, calls::CallRegistry& registry) {
  sockets.add("/ws/calls", [&ctx, &registry](http::Request& req) -> std::variant<http::WsSession, http::Response> {
    auto who = accounts::authenticate(ctx, req);
    if (auto* refusal = std::get_if<http::Response>(&who)) return std::move(*refusal);
    auto& principal = std::get<accounts::Principal>(who);
    // Calling someone acts in the account's name; an administrator's look-only view may not.
    if (principal.impersonation) return http::Response::error(403, "IMPERSONATION_READ_ONLY", "Admin view: read-only");
    return http::WsSession([&registry, userId = principal.user.id, sessionId = principal.sessionId](
                               http::WsChannel& channel) { return serveCaller(channel, registry, userId, sessionId); });
  });
  // The same path without an upgrade: say what it is instead of a bare 404.
  router.add(
      "GET", "/ws/calls",
      [](http::Request&) {
        auto res = http::Response::error(426, "UPGRADE_REQUIRED", "This endpoint is a WebSocket.");
        res.setHeader("Upgrade", "websocket");
        return res;
      },
      http::Cost::Light);
}

}  // namespace zelvo::server
