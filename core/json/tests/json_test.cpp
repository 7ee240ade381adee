#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "json/decimal.hpp"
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

TEST(Json, RepeatedKeysKeepTheirFirstPlaceAndLastValue) {
  EXPECT_EQ(write(*parse(R"({"a":1,"b":2,"a":3,"c":{"x":1,"x":[2]},"b":4})")), R"({"a":3,"b":4,"c":{"x":[2]}})");
  // A large object is read in one pass; looking each key up as it arrives would cost the square of its size.
  std::string big = "{";
  for (int i = 0; i < 200000; ++i) big += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  big += ",\"k7\":-1}";
  const auto v = parse(big);
  ASSERT_TRUE(v);
  ASSERT_EQ(v->members().size(), 200000u);
  EXPECT_EQ(v->find("k7")->asNumber(), -1);
  EXPECT_EQ(v->members()[7].first, "k7");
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

// Numbers are read to the same bit as strtod reads them, whichever way the parser takes: short forms,
// long ones, exponents, tiny and huge values, negative zero.
TEST(Json, NumbersReadExactlyAsStrtod) {
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "-0.0",
                                    "1",
                                    "9007199254740992",
                                    "9007199254740993",
                                    "0.1",
                                    "0.30000000000000004",
                                    "1e22",
                                    "1e23",
                                    "1e-22",
                                    "1.5e-23",
                                    "123456789012345678901",
                                    "0.000001234",
                                    "1700000000000",
                                    "34.567890123456786",
                                    "1E+2",
                                    "2.5e-3",
                                    "1e308",
                                    "4.9e-324",
                                    "1e400"};
  std::mt19937_64 random(42);
  char buf[64];
  for (int k = 0; k < 20000; ++k) {
    const double v = std::uniform_real_distribution<double>(-200, 200)(random);
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(random() % 18), v);
    texts.push_back(buf);
    std::snprintf(buf, sizeof buf, "%.*e", static_cast<int>(random() % 17),
                  v * std::pow(10.0, static_cast<int>(random() % 60) - 30));
    texts.push_back(buf);
  }
  for (const auto& text : texts) {
    const auto v = parse(text);
    ASSERT_TRUE(v && v->isNumber()) << text;
    const double want = std::strtod(text.c_str(), nullptr);
    const double got = v->asNumber();
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << text;
  }
  // The same reader takes the forms of SVG path data, and refuses what is not one number.
  for (const char* text : {".5", "5.", "+3.25", "-.75e1", "109", "0.0001"}) {
    const auto got = exactShortDecimal(text);
    ASSERT_TRUE(got) << text;
    EXPECT_EQ(*got, std::strtod(text, nullptr)) << text;
  }
  for (const char* text : {"", ".", "-", "1e", "1x", "1..2", "e5", "1e+"})
    EXPECT_FALSE(exactShortDecimal(text)) << text;
}

}  // namespace
}  // namespace zelvo::json
