// Path resolution and the response built for it, through the same function both the host and the asset
// server use.
#include <gtest/gtest.h>

#include "asset_response.hpp"
#include "fixture_store.hpp"
#include "path_resolution.hpp"

using namespace zelvo::host;

namespace {

struct Logged {
  std::vector<std::pair<LogLevel, std::string>> lines;
  DiagnosticSink sink() {
    return [this](LogLevel l, std::string_view m) { lines.emplace_back(l, std::string(m)); };
  }
};

AssetResponse serve(std::string_view path, DiagnosticSink log = {}) {
  return serveAsset(fixtureAssetStore(), path,
                    ServeOptions{"script-src 'self'; style-src 'self'", "zelvo-app://localhost"}, log);
}

}  // namespace

TEST(Resolution, RequestsMapToTheKeysTheyShouldServe) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/index.html", "/index.html"},
      {"/index.html?lang=ja#top", "/index.html"},
      {"/?lang=ja", "/index.html"},
      {"/privacy", "/privacy.html"},
      {"/privacy/", "/privacy.html"},
      {"/privacy#section?x", "/privacy.html"},
      {"/docs", "/docs/index.html"},
      {"/docs/", "/docs/index.html"},
      {"/with%20space.txt", "/with space.txt"},
      {"/assets/missing.js", "/index.html"},
      {"/m/abc", "/index.html"},
      {"/assets/app.js", "/assets/app.js"},
      {"/%61ssets/app.js", "/assets/app.js"},
      {"/../index.html", "/index.html"},
  };
  for (const auto& [request, key] : cases) {
    const AssetResponse r = serve(request);
    EXPECT_EQ(r.status, 200) << request;
    EXPECT_EQ(r.servedKey, key) << request;
  }
}

TEST(Resolution, MissingScriptFallsBackToTheStartPageAsHtml) {
  const AssetResponse r = serve("/assets/missing.js");
  EXPECT_EQ(r.contentType, "text/html");
  EXPECT_NE(r.body.find("<div id=\"root\">"), std::string::npos);
  EXPECT_TRUE(r.securityPolicy.has_value());
}

TEST(Resolution, EachFallbackIsLoggedAtDebugLevel) {
  Logged log;
  serve("/privacy", log.sink());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].first, LogLevel::debug);
  EXPECT_NE(log.lines[0].second.find("/privacy not found"), std::string::npos) << log.lines[0].second;
  EXPECT_NE(log.lines[0].second.find("/privacy.html"), std::string::npos);

  Logged all;
  serve("/m/abc", all.sink());
  EXPECT_EQ(all.lines.size(), 3u);  // .html, /index.html, then the start page
  for (const auto& [level, _] : all.lines) EXPECT_EQ(level, LogLevel::debug);
}

TEST(Resolution, WithoutAStartPageTheRequestFailsWithAnError) {
  AssetStore empty(AssetStore::Tables{});
  Logged log;
  const AssetResponse r = serveAsset(empty, "/anything", ServeOptions{"", ""}, log.sink());
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.body, "asset not found");
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.back().first, LogLevel::error);
}

TEST(Resolution, PathNormalisation) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"/", "index.html"},
      {"//", ""},
      {"/a%20b", "a b"},
      {"/%E3%81%82", "\xE3\x81\x82"},  // あ
      {"/%FF", "\xEF\xBF\xBD"},        // not UTF-8 → U+FFFD
      {"/%e3%81", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"/%zz", "%zz"},  // malformed escapes stay as they are
      {"/100%", "100%"},
      {"/a%2Fb", "a/b"},
      {"/x/?q=1", "x"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(normalizeRequestPath(in), out) << in;
}

TEST(Serving, NonHtmlResponsesCarryNoPolicyAndAllowTheAppOrigin) {
  for (const char* path : {"/assets/app.js", "/logo.svg", "/data/table.json", "/icon.png", "/with%20space.txt"}) {
    const AssetResponse r = serve(path);
    EXPECT_FALSE(r.securityPolicy.has_value()) << path;
    EXPECT_EQ(r.allowOrigin, "zelvo-app://localhost");
  }
}

TEST(Serving, StartPageGetsAFreshStyleNonceOnEveryLoad) {
  const AssetResponse a = serve("/"), b = serve("/");
  ASSERT_TRUE(a.securityPolicy && b.securityPolicy);
  EXPECT_NE(*a.securityPolicy, *b.securityPolicy);
  EXPECT_EQ(a.body.find("__ZELVO_STYLE_NONCE__"), std::string::npos);
  // The nonce in the page is the one in the header.
  const auto at = a.body.find("nonce=\"") + 7;
  const std::string nonce = a.body.substr(at, a.body.find('"', at) - at);
  EXPECT_NE(a.securityPolicy->find("style-src 'self' 'nonce-" + nonce + "'"), std::string::npos) << *a.securityPolicy;
  // Global script hashes, then the page's inline script hash.
  EXPECT_NE(a.securityPolicy->find("script-src 'self' 'sha256-I/Q4"), std::string::npos) << *a.securityPolicy;
  EXPECT_NE(a.securityPolicy->find("'sha256-unEb"), std::string::npos);
  EXPECT_LT(a.securityPolicy->find("'sha256-unEb"), a.securityPolicy->find("'sha256-Y6ks"));
}
