#pragma once
// IP addresses and CIDR ranges ("10.0.0.0/8", "::1", "fd00::/8"), for telling trusted proxies apart from
// clients. IPv4-mapped IPv6 addresses ("::ffff:10.1.2.3") count as the IPv4 address they carry.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::server::http {

struct IpAddress {
  std::array<unsigned char, 16> bytes{};
  bool v4 = false;  // then only the first 4 bytes are used
};

// A bare address, or one in brackets or followed by a port as some proxies write it
// ("[2001:db8::1]:443", "203.0.113.7:5123"); nullopt for anything else.
std::optional<IpAddress> parseIpAddress(std::string_view text);

struct AddressRange {
  IpAddress base;
  unsigned prefixBits = 0;
  bool contains(const IpAddress& a) const;
};

// "ADDRESS" or "ADDRESS/BITS"; nullopt when malformed.
std::optional<AddressRange> parseAddressRange(std::string_view text);

// The client behind a chain of proxies: walking X-Forwarded-For from the right (the hop the nearest proxy
// appended), every hop that is one of ours is skipped and the first one that is not is the client.
// Everything to its left was written by the client and proves nothing. When the peer itself is not a
// trusted proxy the header is ignored; an unreadable hop ends the walk at the last proxy we trust.
// `forwardedFor` holds every X-Forwarded-For header value in the order received.
std::string clientBehindProxies(const std::string& peer, const std::vector<std::string_view>& forwardedFor,
                                const std::vector<AddressRange>& trusted);

}  // namespace zelvo::server::http
