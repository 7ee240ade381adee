#include <gtest/gtest.h>

#include "endpoint.hpp"

using namespace zelvo::updater;

TEST(Endpoint, SubstitutesPlainAndPercentEncodedVariables) {
  EndpointVariables vars{"1.3.0", "windows", "x86_64", "nsis"};
  EXPECT_EQ(substituteVariables("https://s/api/desktop-updates/{{target}}/{{arch}}/{{current_version}}", vars),
            "https://s/api/desktop-updates/windows/x86_64/1.3.0");
  EXPECT_EQ(substituteVariables(
                "https://s/u/%7B%7Btarget%7D%7D/%7b%7barch%7d%7d/%7B%7Bcurrent_version%7D%7D?k=%7B%7Bbundle_type%7D%7D",
                vars),
            "https://s/u/windows/x86_64/1.3.0?k=nsis");
  EXPECT_EQ(substituteVariables("https://s/{{target}}-{{target}}/{{unknown}}", vars),
            "https://s/windows-windows/{{unknown}}");
}

TEST(Endpoint, AcceptsHttpsAndOnlyLoopbackHttpInDevelopment) {
  struct Case {
    const char* url;
    bool allowLoopback;
    bool accepted;
  } cases[] = {
      {"https://updates.example/x", false, true},
      {"HTTPS://updates.example:8443/x", false, true},
      {"http://updates.example/x", true, false},
      {"http://127.0.0.1:8787/x", false, false},
      {"http://127.0.0.1:8787/x", true, true},
      {"http://localhost/x", true, true},
      {"http://[::1]:9/x", true, true},
      {"http://127.9.8.7/x", true, true},
      {"http://127.0.0.1.evil.example/x", true, false},
      {"http://user@127.0.0.1:1@evil.example/x", true, false},
      {"http://128.0.0.1/x", true, false},
      {"ftp://127.0.0.1/x", true, false},
      {"file:///etc/passwd", true, false},
      {"updates.example/x", true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checkUrl(c.url, {c.allowLoopback}).empty(), c.accepted) << c.url << " loopback=" << c.allowLoopback;
}
