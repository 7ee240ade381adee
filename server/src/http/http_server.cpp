#include "http/http_server.hpp"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <iostream>
#include <thread>

#include "http/beast_convert.hpp"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace zelvo::server::http {
namespace {

constexpr auto kIdleTimeout = std::chrono::seconds(60);

bool isDisconnect(const boost::system::error_code& ec) {
  return ec == bhttp::error::end_of_stream || ec == asio::error::eof || ec == asio::error::connection_reset ||
         ec == asio::error::operation_aborted || ec == beast::error::timeout || ec == asio::ssl::error::stream_truncated ||
         ec == asio::error::broken_pipe;
}

// The request line and headers parsed so far, so an early refusal still gets CORS headers and a log line.
Request headersOnly(const BeastRequest& msg, const std::string& remote) {
  Request r;
  r.method = std::string(msg.method_string());
  const std::string_view target = msg.target();
  r.path = std::string(target.substr(0, target.find('?')));
  for (const auto& f : msg) {
    std::string name(f.name_string());
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    r.headers.emplace_back(std::move(name), std::string(f.value()));
  }
  r.remoteAddress = remote;
  return r;
}

// A WebSocket over the connection's own stream (plain or TLS), so wss needs nothing of its own.
template <class Stream>
class BeastWsChannel final : public WsChannel {
 public:
  explicit BeastWsChannel(Stream& stream) : ws_(stream) {}
  websocket::stream<Stream&>& socket() { return ws_; }

  asio::awaitable<std::optional<std::string>> read() override {
    beast::flat_buffer buffer;
    auto [ec, n] = co_await ws_.async_read(buffer, asio::as_tuple(asio::use_awaitable));
    (void)n;
    // Beast has already answered a close frame or closed with 1009 for an oversized message.
    if (ec) co_return std::nullopt;
    if (!ws_.got_text()) {
      co_await close(websocket::close_code::bad_payload, "text messages only");
      co_return std::nullopt;
    }
    co_return beast::buffers_to_string(buffer.data());
  }

  asio::awaitable<bool> write(std::string text) override {
    ws_.text(true);
    auto [ec, n] = co_await ws_.async_write(asio::buffer(text), asio::as_tuple(asio::use_awaitable));
    (void)n;
    co_return !ec;
  }

  asio::awaitable<void> close(std::uint16_t code, std::string reason) override {
    if (!ws_.is_open()) co_return;
    websocket::close_reason why;
    why.code = code;
    why.reason = reason;
    auto [ec] = co_await ws_.async_close(why, asio::as_tuple(asio::use_awaitable));
    (void)ec;
  }

 private:
  websocket::stream<Stream&> ws_;
};

// Completes an accepted upgrade and runs the route's session until it ends; the connection is closed
// afterwards (it no longer speaks HTTP).
template <class Stream>
asio::awaitable<void> serveSocket(Stream& stream, BeastRequest upgradeRequest, Application::Upgrade accepted) {
  BeastWsChannel<Stream> channel(stream);
  auto& ws = channel.socket();
  // The socket keeps its own timers from here: the HTTP idle timer must not cut a quiet call short.
  beast::get_lowest_layer(stream).expires_never();
  websocket::stream_base::timeout timeouts{};
  timeouts.handshake_timeout = std::chrono::seconds(30);
  // Clients ping every 15 s; a peer silent for a minute is gone. Our own pings at half that keep idle
  // intermediaries from dropping the connection.
  timeouts.idle_timeout = std::chrono::seconds(60);
  timeouts.keep_alive_pings = true;
  ws.set_option(timeouts);
  ws.read_message_max(kWsMessageLimit);
  ws.set_option(websocket::stream_base::decorator([protocol = accepted.subprotocol](websocket::response_type& res) {
    res.set(bhttp::field::sec_websocket_protocol, protocol);
  }));
  auto [ec] = co_await ws.async_accept(upgradeRequest, asio::as_tuple(asio::use_awaitable));
  if (ec) co_return;
  co_await accepted.session(channel);
  co_await channel.close(websocket::close_code::normal, "");
}

template <class Stream>
asio::awaitable<void> serveRequests(Stream& stream, Application& app, const std::string& remote, std::size_t bodyLimit) {
  beast::flat_buffer buffer;
  for (;;) {
    bhttp::request_parser<bhttp::string_body> parser;
    parser.body_limit(bodyLimit);
    parser.header_limit(kHeaderLimit);
    beast::get_lowest_layer(stream).expires_after(kIdleTimeout);
    auto [ec, n] = co_await bhttp::async_read(stream, buffer, parser, asio::as_tuple(asio::use_awaitable));
    (void)n;
    if (ec) {
      if (isDisconnect(ec)) co_return;
      // A malformed or oversized request: answer once, then close (the stream position is unknown).
      Response failure = parseFailure(ec);
      Request early = headersOnly(parser.get(), remote);
      app.finishEarly(early, failure);
      auto out = toBeast(std::move(failure), 11, false, false);
      co_await bhttp::async_write(stream, out, asio::as_tuple(asio::use_awaitable));
      co_return;
    }
    if (websocket::is_upgrade(parser.get())) {
      BeastRequest upgradeRequest = parser.get();  // headers only: an upgrade has no body
      Request req;
      std::variant<Application::Upgrade, Response> decision;
      if (!fromBeast(parser.release(), remote, req)) {
        Response refusal = Response::error(400, "BAD_REQUEST", "The request target is not a valid path.");
        app.finishEarly(req, refusal);
        decision = std::move(refusal);
      } else {
        decision = app.upgrade(req);
      }
      if (auto* accepted = std::get_if<Application::Upgrade>(&decision)) {
        co_await serveSocket(stream, std::move(upgradeRequest), std::move(*accepted));
        co_return;
      }
      auto out = toBeast(std::move(std::get<Response>(decision)), upgradeRequest.version(), false, false);
      co_await bhttp::async_write(stream, out, asio::as_tuple(asio::use_awaitable));
      co_return;
    }
    const bool keepAlive = parser.get().keep_alive();
    const unsigned version = parser.get().version();
    const bool head = parser.get().method() == bhttp::verb::head;
    Request req;
    Response res;
    if (!fromBeast(parser.release(), remote, req)) {
      res = Response::error(400, "BAD_REQUEST", "The request target is not a valid path.");
      res.closeConnection = true;
      app.finishEarly(req, res);
    } else {
      res = app.handle(req);
    }
    const bool close = res.closeConnection || !keepAlive;
    auto out = toBeast(std::move(res), version, !close, head);
    auto [wec, wn] = co_await bhttp::async_write(stream, out, asio::as_tuple(asio::use_awaitable));
    (void)wn;
    if (wec || close) co_return;
  }
}

asio::awaitable<void> servePlain(tcp::socket socket, Application& app, std::size_t bodyLimit) {
  boost::system::error_code ec;
  const auto endpoint = socket.remote_endpoint(ec);
  const std::string remote = ec ? "?" : endpoint.address().to_string();
  beast::tcp_stream stream(std::move(socket));
  try {
    co_await serveRequests(stream, app, remote, bodyLimit);
  } catch (const std::exception& e) {
    std::cerr << "connection error: " << e.what() << "\n";
  }
  stream.socket().shutdown(tcp::socket::shutdown_send, ec);
}

asio::awaitable<void> serveTls(tcp::socket socket, asio::ssl::context& tls, Application& app, std::size_t bodyLimit) {
  boost::system::error_code ec;
  const auto endpoint = socket.remote_endpoint(ec);
  const std::string remote = ec ? "?" : endpoint.address().to_string();
  beast::ssl_stream<beast::tcp_stream> stream(beast::tcp_stream(std::move(socket)), tls);
  try {
    beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(30));
    auto [hec] = co_await stream.async_handshake(asio::ssl::stream_base::server, asio::as_tuple(asio::use_awaitable));
    if (hec) co_return;
    co_await serveRequests(stream, app, remote, bodyLimit);
    beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(5));
    co_await stream.async_shutdown(asio::as_tuple(asio::use_awaitable));
  } catch (const std::exception& e) {
    std::cerr << "connection error: " << e.what() << "\n";
  }
}

}  // namespace

struct HttpServer::Impl {
  Application& app;
  const ServerConfig& config;
  // One io_context per worker thread, each run by that thread alone: a connection lives on one of them,
  // so its handlers never race and need no strand, and threads do not wake each other per request.
  std::vector<std::unique_ptr<asio::io_context>> workers;
  asio::io_context& io;
  tcp::acceptor acceptor;
  std::unique_ptr<asio::ssl::context> tls;
  asio::signal_set signals;
  std::size_t nextWorker = 0;

  static std::vector<std::unique_ptr<asio::io_context>> makeWorkers(int n) {
    std::vector<std::unique_ptr<asio::io_context>> v;
    for (int i = 0; i < std::max(1, n); ++i) v.push_back(std::make_unique<asio::io_context>(1));
    return v;
  }

  Impl(Application& a, const ServerConfig& c, int threads)
      : app(a), config(c), workers(makeWorkers(threads)), io(*workers[0]), acceptor(io), signals(io, SIGINT, SIGTERM) {}

  asio::awaitable<void> acceptLoop() {
    for (;;) {
      auto& target = *workers[nextWorker++ % workers.size()];
      auto [ec, socket] = co_await acceptor.async_accept(target, asio::as_tuple(asio::use_awaitable));
      if (ec) {
        if (ec == asio::error::operation_aborted) co_return;
        continue;  // e.g. too many open files: keep serving the connections we have
      }
      socket.set_option(tcp::no_delay(true), ec);
      const auto executor = socket.get_executor();
      if (tls)
        asio::co_spawn(executor, serveTls(std::move(socket), *tls, app, config.maxBodyBytes), asio::detached);
      else
        asio::co_spawn(executor, servePlain(std::move(socket), app, config.maxBodyBytes), asio::detached);
    }
  }
};

HttpServer::HttpServer(Application& app, const ServerConfig& config, int threads)
    : impl_(std::make_unique<Impl>(app, config, threads)) {}
HttpServer::~HttpServer() = default;

void HttpServer::listen() {
  auto& c = impl_->config;
  if (!c.tlsCert.empty()) {
    impl_->tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    impl_->tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                            asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    impl_->tls->use_certificate_chain_file(c.tlsCert);
    impl_->tls->use_private_key_file(c.tlsKey, asio::ssl::context::pem);
  }
  boost::system::error_code ec;
  const auto address = asio::ip::make_address(c.host == "localhost" ? "127.0.0.1" : c.host, ec);
  if (ec) throw std::invalid_argument("--listen: \"" + c.host + "\" is not an IP address");
  const tcp::endpoint endpoint(address, c.port);
  impl_->acceptor.open(endpoint.protocol());
  impl_->acceptor.set_option(asio::socket_base::reuse_address(true));
  impl_->acceptor.bind(endpoint, ec);
  if (ec) throw std::runtime_error("cannot listen on " + c.host + ":" + std::to_string(c.port) + ": " + ec.message());
  impl_->acceptor.listen(asio::socket_base::max_listen_connections);
}

std::string HttpServer::url() const {
  const auto ep = impl_->acceptor.local_endpoint();
  std::string host = ep.address().to_string();
  if (ep.address().is_v6()) host = "[" + host + "]";
  return std::string(impl_->tls ? "https://" : "http://") + host + ":" + std::to_string(ep.port());
}

void HttpServer::every(std::chrono::seconds interval, std::function<void()> job) {
  asio::co_spawn(
      impl_->io,
      [this, interval, job = std::move(job)]() -> asio::awaitable<void> {
        asio::steady_timer timer(impl_->io);
        for (;;) {
          try {
            job();
          } catch (const std::exception& e) {
            std::cerr << "background job failed: " << e.what() << "\n";
          }
          timer.expires_after(interval);
          auto [ec] = co_await timer.async_wait(asio::as_tuple(asio::use_awaitable));
          if (ec) co_return;
        }
      },
      asio::detached);
}

void HttpServer::run() {
  impl_->signals.async_wait([this](const boost::system::error_code&, int) { stop(); });
  asio::co_spawn(impl_->io, impl_->acceptLoop(), asio::detached);
  std::vector<std::thread> threads;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keepAlive;
  for (std::size_t i = 1; i < impl_->workers.size(); ++i) {
    keepAlive.push_back(asio::make_work_guard(*impl_->workers[i]));
    threads.emplace_back([this, i] { impl_->workers[i]->run(); });
  }
  impl_->io.run();
  for (auto& w : impl_->workers) w->stop();
  for (auto& t : threads) t.join();
}

void HttpServer::stop() {
  asio::post(impl_->io, [this] {
    boost::system::error_code ec;
    impl_->acceptor.close(ec);
    impl_->io.stop();
  });
}

}  // namespace zelvo::server::http
