/*
 * A table-driven check of checkGrant. Each case gives a window label, a sender page, a command and
 * its args, and expects allowed or refused against the app origin; every refusal must give a
 * non-empty reason. originOf is checked on its own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "command_grants.hpp"

using namespace zelvo::host;
using nlohmann::json;

namespace {
constexpr std::string_view kApp = "zelvo-app://localhost";
}

TEST(CommandGrants, WindowOriginCommandAndUrlScope) {
  struct Case {
    std::string label, page, command;
    json args;
    bool allowed;
  };
  // The table shows these rules. open_url needs a string url with an http, https, mailto or tel
  // scheme. Restart is allowed only for the label "main", compared case-sensitively. Unlisted
  // commands are refused, and a command must have exactly one "|". The page's origin must equal
  // the app origin; a dev-server origin, a longer host, userinfo or an empty page is refused,
  // while scheme and host letter case are ignored.
  const std::vector<Case> cases{
      {"main", "zelvo-app://localhost/index.html", "plugin:opener|open_url", {{"url", "https://zelvo.jp/jobs"}}, true},
      {"main", "zelvo-app://localhost/", "plugin:opener|open_url", {{"url", "http://example.com"}}, true},
      {"main", "zelvo-app://localhost/", "plugin:opener|open_url", {{"url", "mailto:help@zelvo.jp"}}, true},
      {"main", "zelvo-app://localhost/", "plugin:opener|open_url", {{"url", "tel:+81312345678"}}, true},
      {"main", "zelvo-app://localhost/", "plugin:opener|open_url", {{"url", "file:///etc/passwd"}}, false},
      {"main", "zelvo-app://localhost/", "plugin:opener|open_url", {{"url", "javascript:alert(1)"}}, false},
      {"main", "zelvo-app://localhost/", "plugin:opener|open_url", {{"url", "zelvo-app://localhost/x"}}, false},
      {"main", "zelvo-app://localhost/", "plugin:opener|open_url", {{"url", 42}}, false},
      {"main", "zelvo-app://localhost/", "plugin:opener|open_url", json::object(), false},
      {"main", "zelvo-app://localhost/m/abc", "plugin:process|restart", json::object(), true},
      {"settings", "zelvo-app://localhost/", "plugin:process|restart", json::object(), false},
      {"Main", "zelvo-app://localhost/", "plugin:process|restart", json::object(), false},
      {"main", "zelvo-app://localhost/", "plugin:updater|check", json::object(), true},
      {"main", "zelvo-app://localhost/", "plugin:updater|download_and_install", json::object(), true},
      {"main", "zelvo-app://localhost/", "plugin:window|title", json::object(), true},
      {"main", "zelvo-app://localhost/", "plugin:fs|read_file", json::object(), false},
      {"main", "zelvo-app://localhost/", "plugin:process|exit", json::object(), false},
      {"main", "zelvo-app://localhost/", "open_url", json::object(), false},
      {"main", "zelvo-app://localhost/", "plugin:opener|open_url|x", {{"url", "https://a"}}, false},
      {"main", "https://evil.example/", "plugin:app|version", json::object(), false},
      {"main", "http://127.0.0.1:5173/", "plugin:app|version", json::object(), false},
      {"main", "zelvo-app://localhost.evil/", "plugin:app|version", json::object(), false},
      {"main", "zelvo-app://localhost@evil/", "plugin:app|version", json::object(), false},
      {"main", "ZELVO-APP://LOCALHOST/index.html", "plugin:app|version", json::object(), true},
      {"main", "", "plugin:app|version", json::object(), false},
  };
  for (const auto& c : cases) {
    const auto d = checkGrant({c.label, c.page, c.command, &c.args}, kApp);
    EXPECT_EQ(d.allowed, c.allowed) << c.label << " " << c.page << " " << c.command << " " << c.args.dump();
    // A refusal with an empty reason fails the test even when allowed matches.
    if (!d.allowed) { EXPECT_FALSE(d.reason.empty()); }
  }
}

TEST(CommandGrants, OriginOfUrls) {
  // The path, query and fragment are dropped and a port is kept. Schemes without a host, such as
  // about: and data:, give an empty origin.
  EXPECT_EQ(originOf("zelvo-app://localhost/index.html?x#y"), "zelvo-app://localhost");
  EXPECT_EQ(originOf("http://zelvo.localhost"), "http://zelvo.localhost");
  EXPECT_EQ(originOf("http://127.0.0.1:8787/api"), "http://127.0.0.1:8787");
  EXPECT_EQ(originOf("about:blank"), "");
  EXPECT_EQ(originOf("data:text/html,x"), "");
}
