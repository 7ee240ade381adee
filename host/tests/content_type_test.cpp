#include <gtest/gtest.h>

#include "asset_response.hpp"
#include "content_type.hpp"
#include "fixture_store.hpp"

using namespace zelvo::host;

TEST(ContentType, SniffingThenExtensionOfTheRequestedPath) {
  const std::string png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
  const std::string mp3 = "ID3\x03\x00rest";
  const std::string m4a("\0\0\0\x20"
                        "ftypM4A \0\0\0\0",
                        16);
  const std::string ttf("\0\x01\0\0\0\x0A", 6);
  const std::string wasm("\0asm\x01\0\0\0", 8);
  struct Case {
    std::string path, body, type;
  };
  const std::vector<Case> cases{
      {"/logo.svg", "<?xml version=\"1.0\"?><svg/>", "image/svg+xml"},  // extension wins for svg
      {"/LOGO.SVG", "<svg/>", "image/svg+xml"},
      {"/data/lines.json", "{\"a\":1}", "application/json"},
      {"/a.css", "body{}", "text/css"},
      {"/a.less", "@x: 1;", "text/css"},
      {"/assets/app.js", "console.log(1)", "text/javascript"},
      {"/push-sw.mjs", "self.x=1", "text/javascript"},
      {"/robots.txt", "User-agent: *", "text/plain"},
      {"/table.csv", "a,b", "text/csv"},
      {"/favicon.ico", "plain text", "image/vnd.microsoft.icon"},
      {"/movie.mp4", "plain text", "video/mp4"},
      {"/x.jsonld", "{}", "application/ld+json"},
      {"/x.rtf", "text", "application/rtf"},
      {"/_redirects", "/* /index.html 200", "application/octet-stream"},
      {"/data.bin", "abc", "application/octet-stream"},
      {"/notes.weird", "just words", "text/html"},  // unknown extension, no magic number
      {"/privacy", "<!doctype html><html></html>", "text/html"},
      {"/assets/missing.js", "\n  <!DOCTYPE html>\n<html>", "text/html"},  // fallback to the start page
      {"/images/a.jpg", png, "image/png"},                                 // magic number beats the extension
      {"/icons/a.png", png, "image/png"},
      {"/audio/a.mp3", mp3, "audio/mpeg"},
      {"/audio/a.m4a", m4a, "audio/m4a"},
      {"/fonts/a.ttf", ttf, "application/font-sfnt"},
      {"/wasm/zelvo-core.wasm", wasm, "application/wasm"},
      {"/sitemap.xml", "<?xml version=\"1.0\"?><urlset/>", "text/xml"},
      {"/run", "#!/bin/sh\necho", "text/x-shellscript"},
      {"/brand.txt", "BMW trucks for hire in Osaka", "text/plain"},  // a "BM" start alone is not a bitmap
      {"/empty.json", "", "application/json"},
  };
  for (const auto& c : cases) EXPECT_EQ(contentTypeFor(c.path, c.body), c.type) << c.path;
}

TEST(ContentType, ServedResponsesUseTheRequestedPathNotTheServedKey) {
  const auto serve = [](std::string_view p) {
    return serveAsset(fixtureAssetStore(), p, ServeOptions{"", ""}, {}).contentType;
  };
  EXPECT_EQ(serve("/logo.svg"), "image/svg+xml");
  EXPECT_EQ(serve("/data/table.json"), "application/json");
  EXPECT_EQ(serve("/notes.weird"), "text/html");
  EXPECT_EQ(serve("/_headers"), "application/octet-stream");
  EXPECT_EQ(serve("/icon.png"), "image/png");
  EXPECT_EQ(serve("/assets/missing.js"), "text/html");
  EXPECT_EQ(serve("/privacy"), "text/html");
}
