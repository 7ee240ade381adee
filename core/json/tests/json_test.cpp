#include <gtest/gtest.h>

#include "json/json.hpp"

namespace zelvo::json {
namespace {

TEST(Json, RoundTripsRecords) {
  const char* text =
      R"({"id":"j1","lat":35.5,"n":3,"ok":true,"none":null,"tags":["a","東京\n"],"o":{"x":"\u00e9\ud83d\ude00"}})";
  auto v = parse(text);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->str("id"), "j1");
  EXPECT_EQ(v->find("o")->str("x"), "é😀");
  EXPECT_EQ(write(*v), R"({"id":"j1","lat":35.5,"n":3,"ok":true,"none":null,"tags":["a","東京\n"],"o":{"x":"é😀"}})");
}

TEST(Json, RejectsMalformedTextWithoutCrashing) {
  const char* bad[] = {"", "{", "[1,]", "{\"a\" 1}", "\"\\x\"", "01a", "[1] 2", "\"\x01\"", "tru", "-", "1e"};
  for (const char* b : bad) EXPECT_FALSE(parse(b)) << b;
  std::string deep(100000, '[');
  EXPECT_FALSE(parse(deep));
  // Invalid UTF-8 inside strings is replaced, not rejected.
  auto v = parse("\"a\xFF\"");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->asString(), "a\uFFFD");
}

}  // namespace
}  // namespace zelvo::json
