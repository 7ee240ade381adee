/*
 * Talks to an outside translation service over HTTP or TLS with synchronous Boost.Beast calls.
 * parseServiceUrl splits a configured URL into the ServiceUrl that translateTexts uses.
 * translateTexts builds the JSON request, connects, and hands the stream to exchange for one
 * request and one response. readAnswer then accepts the answer only if it holds exactly one string
 * per text sent. Every failure is logged and becomes nullopt, never an exception to the caller.
 */
#include "translation/translation_service.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <iostream>
#include <stdexcept>

#include "util/json_depth.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::translation {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// A listing's texts come back in a few kilobytes; anything larger is not an answer to them.
constexpr std::size_t kMaxAnswerBytes = 1024 * 1024;

bool isLoopbackHost(std::string_view host) {
  // Matches names and addresses textually, with no resolution; "[::1]" is listed because bracketed
  // forms may reach here as written.
  return host == "localhost" || host == "::1" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

std::optional<std::vector<std::string>> readAnswer(const http::response<http::string_body>& res, std::size_t count) {
  // Any status other than 200, including other 2xx codes, counts as a failed answer.
  if (res.result_int() != 200) {
    std::cerr << "translation service answered " << res.result_int() << "; listings are translated by the rules\n";
    return std::nullopt;
  }
  const auto body = parseJsonBounded(res.body());
  const nlohmann::json* texts = memberOf(body, "translatedText");
  std::vector<std::string> out;
  // A bare string is accepted only when exactly one text was sent; with more texts it would leave
  // out.size() short and fail below.
  if (texts && texts->is_string() && count == 1) out.push_back(texts->get<std::string>());
  if (texts && texts->is_array())
    for (const auto& t : *texts) {
      // A single non-string element rejects the whole answer, because positions must line up with
      // the texts sent.
      if (!t.is_string()) return std::nullopt;
      out.push_back(t.get<std::string>());
    }
  // This check also catches a missing or non-JSON "translatedText", since out then stays empty
  // while count is at least 1.
  if (out.size() != count) {
    std::cerr << "translation service answered in an unexpected form; listings are translated by the rules\n";
    return std::nullopt;
  }
  return out;
}

template <typename Stream>
std::optional<std::vector<std::string>> exchange(Stream& stream, beast::tcp_stream& tcpLayer, const ServiceUrl& url,
                                                 const std::string& body, std::size_t count,
                                                 std::chrono::steady_clock::time_point deadline) {
  // Stream is either the plain tcp_stream or the ssl_stream over it, and tcpLayer is the
  // tcp_stream underneath in both cases, where the deadline is set. The request uses HTTP/1.1
  // (version 11).
  http::request<http::string_body> req{http::verb::post, url.target, 11};
  req.set(http::field::host, url.host);
  req.set(http::field::content_type, "application/json");
  req.set(http::field::accept, "application/json");
  req.body() = body;
  // prepare_payload sets Content-Length from the body.
  req.prepare_payload();
  // Write and read are both given the one absolute deadline computed in translateTexts, not a
  // fresh span each.
  tcpLayer.expires_at(deadline);
  http::write(stream, req);
  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  // A body beyond this limit makes http::read throw, and translateTexts turns that into nullopt.
  parser.body_limit(kMaxAnswerBytes);
  tcpLayer.expires_at(deadline);
  http::read(stream, buffer, parser);
  return readAnswer(parser.get(), count);
}

}  // namespace

ServiceUrl parseServiceUrl(std::string_view url) {
  ServiceUrl out;
  std::string_view rest;
  if (url.rfind("https://", 0) == 0) {
    out.tls = true;
    rest = url.substr(8);
  } else if (url.rfind("http://", 0) == 0) {
    rest = url.substr(7);
  } else {
    throw std::invalid_argument("--translate-url needs an http(s) URL such as https://translate.example/translate");
  }
  // The authority ends at the first '/' or '?'. With neither, the target is "/".
  const auto slash = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, slash);
  out.target = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  if (!out.target.empty() && out.target.front() == '?') out.target.insert(0, "/");
  // User info in the authority is refused outright, so credentials never end up in a Host header
  // or a log.
  if (authority.find('@') != std::string_view::npos)
    throw std::invalid_argument("--translate-url must not carry credentials; give the key with --translate-key");
  std::string_view host = authority, port = out.tls ? "443" : "80";
  // Bracketed IPv6: "[::1]:5000" gives host "::1" and port 5000. Without ":" after ']', the
  // scheme's default port stays.
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) throw std::invalid_argument("--translate-url has a malformed host");
    host = authority.substr(1, close - 1);
    if (close + 1 < authority.size() && authority[close + 1] == ':') port = authority.substr(close + 2);
  } else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  // An empty port, as in "h:", or one with anything but digits, is refused.
  if (host.empty() || port.empty() || port.find_first_not_of("0123456789") != std::string_view::npos)
    throw std::invalid_argument("--translate-url has a malformed host or port");
  // This check runs after brackets are stripped, so "[::1]" arrives here as "::1".
  if (!out.tls && !isLoopbackHost(host))
    throw std::invalid_argument("--translate-url must use https (plain http is accepted for a loopback service only)");
  out.host = std::string(host);
  out.port = std::string(port);
  return out;
}

std::optional<std::vector<std::string>> translateTexts(const ServiceUrl& url, const std::string& key,
                                                       const std::vector<std::string>& texts, std::string_view target,
                                                       std::chrono::milliseconds timeout) {
  // No texts means no request at all and an empty, successful answer.
  if (texts.empty()) return std::vector<std::string>{};
  nlohmann::json request = {{"q", texts}, {"source", "ja"}, {"target", std::string(target)}, {"format", "text"}};
  // The key is added only when configured, so a keyless service never receives an api_key member.
  if (!key.empty()) request["api_key"] = key;
  const std::string body = writeJson(request);
  // One deadline covers connect, handshake, write and read together.
  const auto deadline = std::chrono::steady_clock::now() + timeout;

  try {
    asio::io_context io;
    tcp::resolver resolver(io);
    beast::tcp_stream stream(io);
    stream.expires_at(deadline);
    // The resolver has no deadline of its own; a numeric or local host name resolves at once.
    const auto endpoints = resolver.resolve(url.host, url.port);
    stream.connect(endpoints);
    if (!url.tls) {
      // The plain stream serves as both the protocol stream and the layer that carries the
      // deadline.
      auto answer = exchange(stream, stream, url, body, texts.size(), deadline);
      beast::error_code ignored;
      // Shutdown errors are ignored because the answer has already been read.
      stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
      return answer;
    }
    asio::ssl::context tls(asio::ssl::context::tls_client);
    // The peer is checked against the system's default certificate store.
    tls.set_default_verify_paths();
    tls.set_verify_mode(asio::ssl::verify_peer);
    beast::ssl_stream<beast::tcp_stream&> secure(stream, tls);
    // SNI must carry the host name so that servers with many names present the right certificate.
    if (!SSL_set_tlsext_host_name(secure.native_handle(), url.host.c_str()))
      throw std::runtime_error("could not set the server name");
    // Beyond the chain check, the certificate must name url.host.
    secure.set_verify_callback(asio::ssl::host_name_verification(url.host));
    stream.expires_at(deadline);
    secure.handshake(asio::ssl::stream_base::client);
    auto answer = exchange(secure, stream, url, body, texts.size(), deadline);
    beast::error_code ignored;
    // A failed TLS shutdown does not discard an answer already read.
    secure.shutdown(ignored);
    return answer;
  } catch (const std::exception& e) {
    // The message names the failed step (connect, handshake, read …), never the request body.
    std::cerr << "translation service unreachable (" << e.what() << "); listings are translated by the rules\n";
    // Resolver, connect, handshake, read and parser errors all arrive here as exceptions and end
    // as nullopt.
    return std::nullopt;
  }
}

}  // namespace zelvo::server::translation
