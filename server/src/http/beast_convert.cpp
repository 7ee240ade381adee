#include "http/beast_convert.hpp"

namespace bhttp = boost::beast::http;

namespace zelvo::server::http {

bool fromBeast(BeastRequest&& in, const std::string& remote, Request& out) {
  const std::string_view target = in.target();
  if (target.empty() || target[0] != '/') return false;
  const auto q = target.find('?');
  if (!percentDecode(target.substr(0, q), out.path)) return false;
  out.query = q == std::string_view::npos ? "" : std::string(target.substr(q + 1));
  out.method = std::string(in.method_string());
  out.headers.clear();
  out.headers.reserve(16);
  for (const auto& field : in) {
    std::string name(field.name_string());
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    out.headers.emplace_back(std::move(name), std::string(field.value()));
  }
  out.body = std::move(in.body());
  out.remoteAddress = remote;
  return true;
}

BeastResponse toBeast(Response&& res, unsigned version, bool keepAlive, bool headRequest) {
  BeastResponse out{static_cast<bhttp::status>(res.status), version};
  out.set(bhttp::field::server, "zelvo-server");
  for (auto& [k, v] : res.headers) out.set(k, v);
  out.set("X-Content-Type-Options", "nosniff");
  out.keep_alive(keepAlive && !res.closeConnection);
  const auto size = res.body.size();
  if (!headRequest && res.status != 204 && res.status != 304) out.body() = std::move(res.body);
  if (res.status != 204 && res.status != 304) out.content_length(size);
  if (headRequest) out.body().clear();
  if (!headRequest) out.prepare_payload();
  return out;
}

Response parseFailure(const boost::system::error_code& ec) {
  Response r;
  if (ec == bhttp::error::body_limit) r = Response::error(413, "PAYLOAD_TOO_LARGE", "The request body is too large.");
  else if (ec == bhttp::error::header_limit)
    r = Response::error(431, "HEADERS_TOO_LARGE", "The request headers are too large.");
  else r = Response::error(400, "BAD_REQUEST", "The request could not be read.");
  r.closeConnection = true;
  return r;
}

std::optional<Request> parseRawRequest(std::string_view bytes, std::size_t bodyLimit, Response& failure) {
  bhttp::request_parser<bhttp::string_body> parser;
  parser.body_limit(bodyLimit);
  parser.header_limit(kHeaderLimit);
  parser.eager(true);
  boost::system::error_code ec;
  std::size_t offset = 0;
  while (offset < bytes.size() && !parser.is_done()) {
    const auto used = parser.put(boost::asio::buffer(bytes.data() + offset, bytes.size() - offset), ec);
    if (ec == bhttp::error::need_more) {
      ec = {};
      break;
    }
    if (ec) {
      failure = parseFailure(ec);
      return std::nullopt;
    }
    if (used == 0) break;
    offset += used;
  }
  if (!parser.is_done()) {
    parser.put_eof(ec);
    if (ec || !parser.is_done()) {
      failure = parseFailure(ec ? ec : bhttp::error::partial_message);
      return std::nullopt;
    }
  }
  Request req;
  if (!fromBeast(parser.release(), "fuzz", req)) {
    failure = Response::error(400, "BAD_REQUEST", "The request target is not a path.");
    return std::nullopt;
  }
  return req;
}

}  // namespace zelvo::server::http
