#include "http/address_range.hpp"

#include <boost/asio/ip/address.hpp>

namespace zelvo::server::http {

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Ports and brackets dropped, so one client is one rate-limit key however a proxy wrote it.
std::string canonical(const IpAddress& a) {
  if (a.v4) return boost::asio::ip::address_v4({a.bytes[0], a.bytes[1], a.bytes[2], a.bytes[3]}).to_string();
  return boost::asio::ip::address_v6(a.bytes).to_string();
}

std::optional<IpAddress> parsePlain(std::string_view text) {
  boost::system::error_code ec;
  const auto parsed = boost::asio::ip::make_address(std::string(text), ec);
  if (ec) return std::nullopt;
  IpAddress out;
  if (parsed.is_v6() && parsed.to_v6().is_v4_mapped()) {
    const auto v4 = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, parsed.to_v6()).to_bytes();
    std::copy(v4.begin(), v4.end(), out.bytes.begin());
    out.v4 = true;
  } else if (parsed.is_v4()) {
    const auto v4 = parsed.to_v4().to_bytes();
    std::copy(v4.begin(), v4.end(), out.bytes.begin());
    out.v4 = true;
  } else {
    out.bytes = parsed.to_v6().to_bytes();
  }
  return out;
}

bool trusted(const IpAddress& a, const std::vector<AddressRange>& ranges) {
  for (const auto& r : ranges)
    if (r.contains(a)) return true;
  return false;
}
}  // namespace

std::optional<IpAddress> parseIpAddress(std::string_view text) {
  text = trim(text);
  if (text.empty() || text.size() > 64) return std::nullopt;
  if (text.front() == '[') {
    const auto close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    const auto rest = text.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return std::nullopt;
    text = text.substr(1, close - 1);
  } else if (text.find(':') != std::string_view::npos && text.find(':') == text.rfind(':') &&
             text.find('.') != std::string_view::npos) {
    text = text.substr(0, text.find(':'));  // IPv4 with a port
  }
  return parsePlain(text);
}

bool AddressRange::contains(const IpAddress& a) const {
  if (a.v4 != base.v4) return false;
  unsigned bits = prefixBits;
  for (std::size_t i = 0; bits > 0; ++i) {
    const unsigned take = bits >= 8 ? 8 : bits;
    const unsigned char mask = static_cast<unsigned char>(0xFF00u >> take);
    if ((a.bytes[i] & mask) != (base.bytes[i] & mask)) return false;
    bits -= take;
  }
  return true;
}

std::optional<AddressRange> parseAddressRange(std::string_view text) {
  text = trim(text);
  const auto slash = text.find('/');
  // A range is written without brackets or ports.
  const auto address = parsePlain(text.substr(0, slash));
  if (!address) return std::nullopt;
  const unsigned width = address->v4 ? 32 : 128;
  AddressRange r{*address, width};
  if (slash != std::string_view::npos) {
    const auto digits = text.substr(slash + 1);
    if (digits.empty() || digits.size() > 3) return std::nullopt;
    unsigned bits = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      bits = bits * 10 + static_cast<unsigned>(c - '0');
    }
    if (bits > width) return std::nullopt;
    r.prefixBits = bits;
  }
  return r;
}

std::string clientBehindProxies(const std::string& peer, const std::vector<std::string_view>& forwardedFor,
                                const std::vector<AddressRange>& ranges) {
  const auto peerAddress = parseIpAddress(peer);
  if (!peerAddress || !trusted(*peerAddress, ranges)) return peer;
  std::vector<std::string_view> hops;
  for (auto value : forwardedFor) {
    std::size_t i = 0;
    while (i <= value.size()) {
      auto end = value.find(',', i);
      if (end == std::string_view::npos) end = value.size();
      hops.push_back(trim(value.substr(i, end - i)));
      i = end + 1;
    }
  }
  std::string client = peer;
  for (auto it = hops.rbegin(); it != hops.rend(); ++it) {
    if (it->empty()) continue;
    const auto hop = parseIpAddress(*it);
    if (!hop) break;
    client = canonical(*hop);
    if (!trusted(*hop, ranges)) break;
  }
  return client;
}

}  // namespace zelvo::server::http
