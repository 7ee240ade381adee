#include "http/http_server.hpp"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <sys/resource.h>

#include <atomic>
#include <cerrno>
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

// A kept-alive connection holds a descriptor and a slot: one that sends nothing for this long is closed.
// The same bound covers the request line and headers, which are small.
constexpr auto kIdleTimeout = std::chrono::seconds(15);
// A body may be large and the client slow (uploads from a phone); it gets longer.
constexpr auto kBodyTimeout = std::chrono::seconds(60);
// A download may take minutes; it is dropped only when the client stops taking data this long.
constexpr auto kStallTimeout = std::chrono::seconds(30);
constexpr std::size_t kFileChunk = 64 * 1024;
// Out of descriptors, accepting again at once fails again at once: wait, doubling up to the maximum.
constexpr auto kAcceptBackoffMin = std::chrono::milliseconds(10);
constexpr auto kAcceptBackoffMax = std::chrono::milliseconds(1000);

bool outOfDescriptors(const boost::system::error_code& ec) {
  if (ec == asio::error::no_descriptors || ec == asio::error::no_buffer_space || ec == asio::error::no_memory)
    return true;
  return ec.category() == asio::error::get_system_category() && ec.value() == ENFILE;
}

bool isDisconnect(const boost::system::error_code& ec) {
  return ec == bhttp::error::end_of_stream || ec == asio::error::eof || ec == asio::error::connection_reset ||
         ec == asio::error::operation_aborted || ec == beast::error::timeout ||
         ec == asio::ssl::error::stream_truncated || ec == asio::error::broken_pipe;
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
  explicit BeastWsChannel(Stream& stream)
      : ws_(stream), closeDone_(ws_.get_executor()), self_(std::make_shared<Self>(Self{ws_.get_executor(), this})) {}
  // Runs on the socket's own thread, as does every posted requestClose, so the two never race.
  ~BeastWsChannel() override { self_->channel = nullptr; }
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
    if (closing_) co_return false;
    ws_.text(true);
    auto [ec, n] = co_await ws_.async_write(asio::buffer(text), asio::as_tuple(asio::use_awaitable));
    (void)n;
    co_return !ec;
  }

  // Also waits for a close that requestClose started: the stream must outlive it.
  asio::awaitable<void> close(std::uint16_t code, std::string reason) override {
    if (!closing_ && ws_.is_open()) {
      closing_ = true;
      ++closesInFlight_;
      auto [ec] = co_await ws_.async_close(reasonFor(code, std::move(reason)), asio::as_tuple(asio::use_awaitable));
      (void)ec;
      --closesInFlight_;
    }
    while (closesInFlight_ > 0) {
      closeDone_.expires_at(asio::steady_timer::time_point::max());
      auto [ec] = co_await closeDone_.async_wait(asio::as_tuple(asio::use_awaitable));
      (void)ec;
    }
  }

  void requestClose(std::uint16_t code, std::string reason) override {
    asio::post(self_->executor, [self = self_, code, reason = std::move(reason)]() mutable {
      if (self->channel) self->channel->startClose(code, std::move(reason));
    });
  }

 private:
  struct Self {
    asio::any_io_executor executor;
    BeastWsChannel* channel;
  };

  static websocket::close_reason reasonFor(std::uint16_t code, std::string reason) {
    websocket::close_reason why;
    why.code = code;
    why.reason = std::move(reason);
    return why;
  }

  // A close frame may go out while the session waits in a read (Beast allows one of each at a time); the
  // read then ends when the peer answers the close.
  void startClose(std::uint16_t code, std::string reason) {
    if (closing_ || !ws_.is_open()) return;
    closing_ = true;
    ++closesInFlight_;
    ws_.async_close(reasonFor(code, std::move(reason)), [this](const boost::system::error_code&) {
      --closesInFlight_;
      closeDone_.cancel();
    });
  }

  websocket::stream<Stream&> ws_;
  asio::steady_timer closeDone_;
  std::shared_ptr<Self> self_;
  bool closing_ = false;
  int closesInFlight_ = 0;
};

// Completes an accepted upgrade and runs the route's session until it ends; the connection is closed
// afterwards (it no longer speaks HTTP).
template <class Stream>
asio::awaitable<void> serveSocket(Stream& stream, BeastRequest upgradeRequest, Handler::Upgrade accepted) {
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
  try {
    co_await accepted.session(channel);
  } catch (const std::exception& e) { std::cerr << "socket session failed: " << e.what() << "\n"; }
  co_await channel.close(websocket::close_code::normal, "");
}

// Sends a response whose body is a file, a chunk at a time as the client takes it, so memory stays the
// same whatever the file's size and however many downloads run.
template <class Stream>
asio::awaitable<bool> writeFile(Stream& stream, Response&& res, unsigned version, bool keepAlive, bool headRequest) {
  beast::file file;
  beast::error_code ec;
  file.open(res.filePath.c_str(), beast::file_mode::scan, ec);
  const std::uint64_t size = ec ? 0 : file.size(ec);
  if (ec) {
    auto out = toBeast(Response::error(404, "NOT_FOUND", "no such file"), version, keepAlive, headRequest);
    auto [wec, wn] = co_await bhttp::async_write(stream, out, asio::as_tuple(asio::use_awaitable));
    (void)wn;
    co_return !wec;
  }
  bhttp::response<bhttp::empty_body> head{static_cast<bhttp::status>(res.status), version};
  head.set(bhttp::field::server, "zelvo-server");
  for (auto& [k, v] : res.headers) head.set(k, v);
  head.set("X-Content-Type-Options", "nosniff");
  head.keep_alive(keepAlive);
  head.content_length(size);
  bhttp::response_serializer<bhttp::empty_body> headerWriter{head};
  beast::get_lowest_layer(stream).expires_after(kStallTimeout);
  auto [hec, hn] = co_await bhttp::async_write_header(stream, headerWriter, asio::as_tuple(asio::use_awaitable));
  (void)hn;
  if (hec || headRequest) co_return !hec;
  std::vector<char> chunk(kFileChunk);
  for (std::uint64_t sent = 0; sent < size;) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), size - sent));
    const std::size_t got = file.read(chunk.data(), want, ec);
    if (ec || got == 0) co_return false;  // the file shrank under us: the length we promised is wrong
    beast::get_lowest_layer(stream).expires_after(kStallTimeout);
    auto [wec, wn] =
        co_await asio::async_write(stream, asio::buffer(chunk.data(), got), asio::as_tuple(asio::use_awaitable));
    (void)wn;
    if (wec) co_return false;
    sent += got;
  }
  co_return true;
}

template <class Stream>
asio::awaitable<void> serveRequests(Stream& stream, Handler& app, const std::string& remote, std::size_t bodyLimit) {
  beast::flat_buffer buffer;
  for (;;) {
    bhttp::request_parser<bhttp::string_body> parser;
    parser.body_limit(bodyLimit);
    parser.header_limit(kHeaderLimit);
    beast::get_lowest_layer(stream).expires_after(kIdleTimeout);
    auto [ec, n] = co_await bhttp::async_read_header(stream, buffer, parser, asio::as_tuple(asio::use_awaitable));
    if (!ec && !parser.is_done()) {
      beast::get_lowest_layer(stream).expires_after(kBodyTimeout);
      auto [bodyEc, bodyBytes] =
          co_await bhttp::async_read(stream, buffer, parser, asio::as_tuple(asio::use_awaitable));
      ec = bodyEc;
      n = bodyBytes;
    }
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
      std::variant<Handler::Upgrade, Response> decision;
      if (!fromBeast(parser.release(), remote, req)) {
        Response refusal = Response::error(400, "BAD_REQUEST", "The request target is not a valid path.");
        app.finishEarly(req, refusal);
        decision = std::move(refusal);
      } else {
        decision = co_await app.upgrade(req);
      }
      if (auto* accepted = std::get_if<Handler::Upgrade>(&decision)) {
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
      Response handled = co_await app.handle(req);
      res = std::move(handled);
    }
    const bool close = res.closeConnection || !keepAlive;
    if (!res.filePath.empty()) {
      if (!co_await writeFile(stream, std::move(res), version, !close, head) || close) co_return;
      continue;
    }
    beast::get_lowest_layer(stream).expires_after(kStallTimeout);
    auto out = toBeast(std::move(res), version, !close, head);
    auto [wec, wn] = co_await bhttp::async_write(stream, out, asio::as_tuple(asio::use_awaitable));
    (void)wn;
    if (wec || close) co_return;
  }
}

asio::awaitable<void> servePlain(tcp::socket socket, Handler& app, std::size_t bodyLimit) {
  boost::system::error_code ec;
  const auto endpoint = socket.remote_endpoint(ec);
  const std::string remote = ec ? "?" : endpoint.address().to_string();
  beast::tcp_stream stream(std::move(socket));
  try {
    co_await serveRequests(stream, app, remote, bodyLimit);
  } catch (const std::exception& e) { std::cerr << "connection error: " << e.what() << "\n"; }
  stream.socket().shutdown(tcp::socket::shutdown_send, ec);
}

asio::awaitable<void> serveTls(tcp::socket socket, asio::ssl::context& tls, Handler& app, std::size_t bodyLimit) {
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
  } catch (const std::exception& e) { std::cerr << "connection error: " << e.what() << "\n"; }
}

}  // namespace

struct HttpServer::Impl {
  Handler& app;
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

  Impl(Handler& a, const ServerConfig& c, int threads)
      : app(a), config(c), workers(makeWorkers(threads)), io(*workers[0]), acceptor(io), signals(io, SIGINT, SIGTERM) {}

  // Open connections (sockets included); at the cap the accept loop waits for one to close, leaving new
  // clients in the listen backlog rather than failing them.
  std::atomic<std::size_t> open{0};
  std::size_t cap = 1;
  asio::steady_timer slotFreed{io};

  // The configured cap, else what the open-file limit leaves after the descriptors storage, logs and
  // downloads need.
  static std::size_t connectionCap(const ServerConfig& c) {
    if (c.maxConnections > 0) return c.maxConnections;
    rlimit lim{};
    std::size_t byFiles = 10000;
    if (::getrlimit(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur != RLIM_INFINITY) {
      const auto files = static_cast<std::size_t>(lim.rlim_cur);
      const std::size_t reserve = std::max<std::size_t>(32, files / 8);
      byFiles = files > reserve ? files - reserve : 1;
    }
    return std::min<std::size_t>(10000, std::max<std::size_t>(1, byFiles));
  }

  void connectionClosed() {
    if (open.fetch_sub(1) >= cap) asio::post(io, [this] { slotFreed.cancel(); });
  }

  asio::awaitable<void> acceptLoop() {
    auto backoff = kAcceptBackoffMin;
    bool starved = false;
    asio::steady_timer pause(io);
    for (;;) {
      if (open.load() >= cap) {
        // Woken by a closing connection; the time limit only guards against a missed wake-up.
        slotFreed.expires_after(std::chrono::seconds(1));
        auto [ec] = co_await slotFreed.async_wait(asio::as_tuple(asio::use_awaitable));
        if (!acceptor.is_open()) co_return;
        continue;
      }
      auto& target = *workers[nextWorker++ % workers.size()];
      auto [ec, socket] = co_await acceptor.async_accept(target, asio::as_tuple(asio::use_awaitable));
      if (ec) {
        if (ec == asio::error::operation_aborted || !acceptor.is_open()) co_return;
        if (outOfDescriptors(ec)) {
          if (!starved)
            std::cerr << "accept: " << ec.message() << " with " << open.load()
                      << " connections open; new connections wait until descriptors are free\n";
          starved = true;
          pause.expires_after(backoff);
          co_await pause.async_wait(asio::as_tuple(asio::use_awaitable));
          backoff = std::min(backoff * 2, kAcceptBackoffMax);
        }
        continue;  // e.g. a client that gave up while queued: nothing to back off from
      }
      if (starved) std::cerr << "accept: descriptors free again, accepting\n";
      starved = false;
      backoff = kAcceptBackoffMin;
      socket.set_option(tcp::no_delay(true), ec);
      const auto executor = socket.get_executor();
      ++open;
      auto done = [this](std::exception_ptr) { connectionClosed(); };
      if (tls) asio::co_spawn(executor, serveTls(std::move(socket), *tls, app, config.maxBodyBytes), done);
      else asio::co_spawn(executor, servePlain(std::move(socket), app, config.maxBodyBytes), done);
    }
  }
};

HttpServer::HttpServer(Handler& app, const ServerConfig& config, int threads)
    : impl_(std::make_unique<Impl>(app, config, threads)) {}
HttpServer::~HttpServer() = default;

void HttpServer::listen() {
  auto& c = impl_->config;
  if (!c.tlsCert.empty()) {
    impl_->tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    impl_->tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                            asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                            asio::ssl::context::no_tlsv1_1);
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
  impl_->cap = Impl::connectionCap(c);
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
          } catch (const std::exception& e) { std::cerr << "background job failed: " << e.what() << "\n"; }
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
