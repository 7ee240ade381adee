#include <gtest/gtest.h>

#include "navigation_policy.hpp"

using namespace zelvo::host;

namespace {
constexpr std::string_view kApp = "zelvo-app://localhost";
}

TEST(NavigationPolicy, OnlyTheApplicationLoadsAndFollowedOutsideLinksGoToTheDesktop) {
  struct Case {
    std::string url;
    bool linkFollowed;
    NavigationVerdict verdict;
  };
  using V = NavigationVerdict;
  const std::vector<Case> cases{
      {"zelvo-app://localhost/index.html", false, V::allow},
      {"zelvo-app://localhost/", true, V::allow},
      {"ZELVO-APP://LOCALHOST/privacy", false, V::allow},
      {"zelvo-app://localhost", false, V::allow},
      {"about:blank", false, V::allow},
      {"about:srcdoc", false, V::allow},
      {"blob:zelvo-app://localhost/8c0a-11", false, V::allow},
      // Other origins never load in the window, whoever asks.
      {"http://127.0.0.1:8080/", false, V::refuse},
      {"https://evil.example/", false, V::refuse},
      {"zelvo-app://localhost.evil.example/", false, V::refuse},
      {"zelvo-app://localhost@evil.example/", false, V::refuse},
      {"zelvo-app://other/", true, V::refuse},
      {"blob:https://evil.example/8c0a", false, V::refuse},
      {"blob:zelvo-app://localhost@evil/8c0a", true, V::refuse},
      {"about:config", false, V::refuse},
      {"data:text/html,<script>1</script>", true, V::refuse},
      {"file:///etc/passwd", true, V::refuse},
      {"javascript:alert(1)", true, V::refuse},
      // A followed link opens in the system handler when the opener may open it.
      {"https://zelvo.jp/guide", true, V::openExternally},
      {"http://example.com/", true, V::openExternally},
      {"mailto:help@zelvo.jp", true, V::openExternally},
      {"tel:+81312345678", true, V::openExternally},
      {"mailto:help@zelvo.jp", false, V::refuse},
  };
  for (const auto& c : cases)
    EXPECT_EQ(decideNavigation({c.url, c.linkFollowed}, kApp), c.verdict) << c.url << " link=" << c.linkFollowed;
}

TEST(NavigationPolicy, ADevelopmentServerTakesTheAppOriginsPlace) {
  constexpr std::string_view dev = "http://localhost:5173";
  EXPECT_EQ(decideNavigation({"http://localhost:5173/src/main.tsx", false}, dev), NavigationVerdict::allow);
  EXPECT_EQ(decideNavigation({"http://localhost:5174/", false}, dev), NavigationVerdict::refuse);
  EXPECT_EQ(decideNavigation({"zelvo-app://localhost/", false}, dev), NavigationVerdict::refuse);
}
