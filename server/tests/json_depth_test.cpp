#include <gtest/gtest.h>

#include <string>

#include "util/json_depth.hpp"
#include "util/rate_limiter.hpp"

namespace zelvo::server {
namespace {

std::string nested(std::size_t depth, const std::string& inner = "") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonDepth, CountsOnlyTheBracketsOutsideStrings) {
  struct Case {
    std::string text;
    std::size_t maxDepth;
    bool within;
  };
  const Case cases[] = {
      {"{}", 1, true},
      {R"({"a":[1,{"b":[]}]})", 4, true},
      {R"({"a":[1,{"b":[]}]})", 3, false},
      {nested(64), 64, true},
      {nested(65), 64, false},
      {R"({"a":"[[[[[[[[[["})", 1, true},   // brackets inside a string
      {R"({"a":"\"[[[[[[[[["})", 1, true},  // an escaped quote does not end the string
      {R"({"a":"\\"}[[[[)", 1, false},      // an escaped backslash does
      {R"(["a",{"b":"}}}}]]]"},[[]]])", 3, true},
      {"]]]]]][[", 2, true},                   // stray closers never lower the count below zero
      {std::string(300'000, '['), 64, false},  // no closers at all: refused early, not read to the end
  };
  for (const auto& c : cases) EXPECT_EQ(jsonDepthWithin(c.text, c.maxDepth), c.within) << c.text.substr(0, 40);
}

TEST(JsonDepth, BoundedParseRefusesDeepTextsAndParsesTheRest) {
  EXPECT_TRUE(parseJsonBounded(nested(100'000)).is_discarded());
  EXPECT_TRUE(parseJsonBounded("{").is_discarded());
  const auto ok = parseJsonBounded(R"({"hobbies":[["kanji"]]})");
  ASSERT_TRUE(ok.is_object());
  EXPECT_EQ(ok["hobbies"][0][0], "kanji");
}

TEST(RateLimiter, RefundedHitsDoNotCountTowardsTheLimit) {
  RateLimiter limiter;
  const std::int64_t now = 1'000'000;
  for (int i = 0; i < 5; ++i) {
    ASSERT_FALSE(limiter.hit("k", 3, 60, now));
    limiter.refund("k");  // every attempt succeeded
  }
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(limiter.hit("k", 3, 60, now));
  EXPECT_EQ(limiter.hit("k", 3, 60, now + 1000).value_or(-1), 59);
  limiter.refund("unknown");  // nothing to take back
  EXPECT_FALSE(limiter.hit("unknown", 1, 60, now));
}

}  // namespace
}  // namespace zelvo::server
