#pragma once
// Conversion between Beast messages and the plain records, and a one-shot parser over raw bytes (what
// the network layer does incrementally; the fuzz target drives it directly).
#include <boost/beast/http.hpp>

#include <optional>
#include <string_view>

#include "http/message.hpp"

namespace zelvo::server::http {

using BeastRequest = boost::beast::http::request<boost::beast::http::string_body>;
using BeastResponse = boost::beast::http::response<boost::beast::http::string_body>;

// False when the target is not an origin-form path ("/…") or its escapes are malformed.
bool fromBeast(BeastRequest&& in, const std::string& remote, Request& out);

BeastResponse toBeast(Response&& res, unsigned version, bool keepAlive, bool headRequest);

// Parses one complete request from `bytes`. On failure returns nullopt and sets `failure` to the
// answer to give (400, 413 or 431).
std::optional<Request> parseRawRequest(std::string_view bytes, std::size_t bodyLimit, Response& failure);

// The answer for a Beast parse error: 413 for an oversized body, 431 for oversized headers, 400 else.
Response parseFailure(const boost::system::error_code& ec);

inline constexpr std::size_t kHeaderLimit = 16 * 1024;

}  // namespace zelvo::server::http
