// The client address behind trusted proxies: only hops our own proxies appended are believed.
#include <gtest/gtest.h>

#include <stdexcept>

#include "config/server_config.hpp"
#include "http/address_range.hpp"

using namespace zelvo::server;
using namespace zelvo::server::http;

namespace {
// Parses each fixture text with parseAddressRange and unwraps it with .value(), so a text the
// parser refuses is caught here rather than quietly leaving the list shorter.
std::vector<AddressRange> ranges(std::initializer_list<const char*> items) {
  std::vector<AddressRange> out;
  for (auto* item : items) out.push_back(parseAddressRange(item).value());
  return out;
}
}  // namespace

TEST(ForwardedFor, TakesTheRightMostHopThatIsNotATrustedProxy) {
  const auto loopback = defaultTrustedProxies();
  const auto withLan = ranges({"127.0.0.0/8", "::1", "10.0.0.0/8", "fd00::/8"});
  // headers is a list because several forwarding header lines are read as one list. trusted is a
  // pointer so that all cases can share the two range lists.
  struct Case {
    const char* name;
    std::string peer;
    std::vector<std::string_view> headers;
    const std::vector<AddressRange>* trusted;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"untrusted peer: the header is the client's own word",
       "203.0.113.9",
       {"198.51.100.7"},
       &loopback,
       "203.0.113.9"},
      {"trusted peer without a header", "127.0.0.1", {}, &loopback, "127.0.0.1"},
      {"one proxy", "127.0.0.1", {"198.51.100.7"}, &loopback, "198.51.100.7"},
      {"client-written entries to the left are ignored",
       "127.0.0.1",
       {"6.6.6.6, 1.1.1.1, 198.51.100.7"},
       &loopback,
       "198.51.100.7"},
      {"a chain of our proxies is skipped", "10.0.0.2", {"6.6.6.6, 198.51.100.7, 10.0.0.5"}, &withLan, "198.51.100.7"},
      {"inner proxy not trusted: it is the client", "127.0.0.1", {"198.51.100.7, 10.0.0.5"}, &loopback, "10.0.0.5"},
      {"several header lines read as one list", "127.0.0.1", {"6.6.6.6", "198.51.100.7"}, &loopback, "198.51.100.7"},
      {"port and brackets dropped", "127.0.0.1", {"198.51.100.7:5123"}, &loopback, "198.51.100.7"},
      {"IPv6 with port", "::1", {"[2001:db8::1]:443"}, &loopback, "2001:db8::1"},
      {"IPv4-mapped peer counts as IPv4", "::ffff:127.0.0.1", {"198.51.100.7"}, &loopback, "198.51.100.7"},
      {"IPv6 range", "fd12::1", {"2001:db8::5, fd34::2"}, &withLan, "2001:db8::5"},
      {"unreadable hop from a proxy: stop at the proxy",
       "127.0.0.1",
       {"198.51.100.7, not-an-ip"},
       &loopback,
       "127.0.0.1"},
      {"unreadable client junk left of the client", "127.0.0.1", {"junk, 198.51.100.7"}, &loopback, "198.51.100.7"},
      {"empty items skipped", "127.0.0.1", {" , 198.51.100.7 ,"}, &loopback, "198.51.100.7"},
      {"only proxies: the first of them", "10.0.0.2", {"10.0.0.9, 127.0.0.1"}, &withLan, "10.0.0.9"},
  };
  // Each case's name is streamed into the failure message, so a failing row identifies itself.
  for (const auto& c : cases) EXPECT_EQ(clientBehindProxies(c.peer, c.headers, *c.trusted), c.expected) << c.name;
}

TEST(ForwardedFor, TrustedProxySettingAcceptsAddressesAndRangesOnly) {
  for (const char* good : {"10.0.0.0/8", "192.168.1.7", "::1", "fd00::/8", "0.0.0.0/0"})
    EXPECT_TRUE(parseAddressRange(good)) << good;
  for (const char* bad :
       {"10.0.0.0/33", "::/129", "10.0.0.0/", "10.0.0.0/x", "[::1]", "proxy.local", "", "10.0.0.1:80"})
    EXPECT_FALSE(parseAddressRange(bad)) << bad;

  // The option value is split at commas and the space before "::1" is tolerated, which gives
  // exactly two ranges.
  const auto config = parseServerConfig({"--trusted-proxies", "10.1.0.0/16, ::1"});
  ASSERT_EQ(config.trustedProxies.size(), 2u);
  EXPECT_TRUE(config.trustedProxies[0].contains(parseIpAddress("10.1.200.3").value()));
  EXPECT_FALSE(config.trustedProxies[0].contains(parseIpAddress("10.2.0.1").value()));
  // One unreadable item rejects the whole setting with std::invalid_argument instead of being
  // dropped from the list.
  EXPECT_THROW(parseServerConfig({"--trusted-proxies", "10.0.0.0/8,nonsense"}), std::invalid_argument);
}
