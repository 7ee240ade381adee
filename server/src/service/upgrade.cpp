// The checks every WebSocket upgrade passes before a route sees it: a known path, an allowed origin, our
// subprotocol, and the access token carried the way a browser can carry it (as a "bearer.<token>"
// subprotocol, since a page cannot set headers on a WebSocket).
#include <algorithm>
#include <chrono>
#include <iostream>

#include "service/application.hpp"

namespace zelvo::server {

namespace {
constexpr std::string_view kBearerPrefix = "bearer.";

// Moves a "bearer.<token>" subprotocol into the Authorization header the token checks read. A header
// sent by a native client is kept when no such subprotocol is offered.
void bearerFromSubprotocol(http::Request& req, const std::vector<std::string>& offered) {
  for (const auto& item : offered) {
    if (item.size() <= kBearerPrefix.size() || item.compare(0, kBearerPrefix.size(), kBearerPrefix) != 0) continue;
    std::erase_if(req.headers, [](const auto& h) { return h.first == "authorization"; });
    req.headers.emplace_back("authorization", "Bearer " + item.substr(kBearerPrefix.size()));
    return;
  }
}

// The route's decision, with a storage fault or a stray exception turned into a clean refusal.
std::variant<http::WsSession, http::Response> decide(const http::WsAcceptor& acceptor, http::Request& req) {
  try {
    return acceptor(req);
  } catch (const store::DatabaseError& e) {
    std::cerr << "storage error on upgrade " << req.path << ": " << e.what() << "\n";
    auto res = http::Response::error(503, "STORAGE_UNAVAILABLE", "The server is temporarily unavailable.");
    res.setHeader("Retry-After", "2");
    return res;
  } catch (const std::exception& e) {
    std::cerr << "error on upgrade " << req.path << ": " << e.what() << "\n";
    return http::Response::error(500, "INTERNAL_ERROR", "Something went wrong on the server.");
  }
}
}  // namespace

boost::asio::awaitable<std::variant<http::Handler::Upgrade, http::Response>> Application::upgrade(http::Request& req) {
  const auto start = std::chrono::steady_clock::now();
  auto finish = [&](http::Response res) {
    applyCors(req, res);
    res.closeConnection = true;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    log_.write(req, res, ms);
    return res;
  };

  const http::WsAcceptor* acceptor = wsRouter_.find(req.path);
  if (!acceptor || req.method != "GET") co_return finish(http::Response::error(404, "NOT_FOUND", "No such endpoint."));
  // Browsers always name the page's origin on a WebSocket, and no CORS check protects a socket: a page
  // from anywhere else must not reach the API with the user's token.
  const auto origin = req.header("origin");
  if (!origin.empty() && !originAllowed(origin))
    co_return finish(http::Response::error(403, "ORIGIN_NOT_ALLOWED", "This origin may not open a socket here."));
  const auto offered = http::headerList(req.header("sec-websocket-protocol"));
  if (std::find(offered.begin(), offered.end(), http::kWsSubprotocol) == offered.end())
    co_return finish(
        http::Response::error(400, "SUBPROTOCOL_REQUIRED",
                              std::string("The socket must offer the subprotocol \"") + http::kWsSubprotocol + "\"."));
  bearerFromSubprotocol(req, offered);

  // The acceptor checks the token against the stored sessions: it runs on the storage pool like every
  // route that may wait on the database. A named job, never a lambda inside the co_await (see runOnPool).
  auto accept = [acceptor, request = req]() mutable { return decide(*acceptor, request); };
  std::optional<std::variant<http::WsSession, http::Response>> decided =
      co_await runOnPool(storageWork_, std::move(accept));
  if (!decided) {
    auto busy = http::Response::error(503, "SERVER_BUSY", "The server is busy. Please try again in a moment.");
    busy.setHeader("Retry-After", "1");
    co_return finish(std::move(busy));
  }
  if (auto* refusal = std::get_if<http::Response>(&*decided)) co_return finish(std::move(*refusal));
  http::Response switching;
  switching.status = 101;
  finish(switching);
  co_return Upgrade{std::move(std::get<http::WsSession>(*decided)), http::kWsSubprotocol};
}

}  // namespace zelvo::server
