#include <gtest/gtest.h>

#include <string>

#include "text/normalize.hpp"
#include "text/utf8.hpp"

namespace zelvo::text {
namespace {

struct Case {
  const char* input;
  const char* expected;
};

TEST(NormalizeCompat, MapsTheCompatibilityFormsOfJapaneseInput) {
  const Case cases[] = {
      {"ＴＯＫＹＯ　２３区", "TOKYO 23区"},
      {"〒１６０－００２２", "〒160-0022"},
      {"ｼﾝｼﾞｭｸ", "シンジュク"},
      {"ﾊﾟﾝ ﾎﾞｰﾙ ｳﾞｨ", "パン ボール ヴィ"},
      {"ｶﾞﾟ", "ガ\u309A"},                 // the second mark cannot compose and stays combining
      {"ﾞｱ", "\u3099ア"},                  // a mark with nothing to compose onto stays combining
      {"カ\u3099キ\u309A", "ガキ\u309A"},  // キ has no semi-voiced form
      {"か゛", "か \u3099"},
      {"a\u00A0b\u2003c\u202Fd", "a b c d"},
      {"a\u2011b\uFE58c\uFE63d", "a\u2010b\u2014c-d"},
      {"①②⑳", "1220"},
      {"㈱ドライブ", "(株)ドライブ"},
      {"￥3,000", "¥3,000"},
      {"茅ヶ崎市", "茅ヶ崎市"},  // NFKC keeps ヶ; only the place form folds it
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(normalizeCompat(c.input), c.expected) << c.input;
}

TEST(NormalizeCompat, ReplacesInvalidUtf8) {
  EXPECT_EQ(normalizeCompat(std::string("a\xFF"
                                        "b")),
            "a\uFFFDb");
  EXPECT_EQ(normalizeCompat(std::string("\xE6\x9D")), "\uFFFD\uFFFD");            // truncated sequence
  EXPECT_EQ(normalizeCompat(std::string("\xC0\xAF")), "\uFFFD\uFFFD");            // overlong "/"
  EXPECT_EQ(normalizeCompat(std::string("\xED\xA0\x80")), "\uFFFD\uFFFD\uFFFD");  // surrogate
}

TEST(PlaceKey, TrimsAndFoldsSmallKe) {
  const Case cases[] = {
      {"  茅ヶ崎市\u3000", "茅ケ崎市"}, {"茅ヵ崎市", "茅ケ崎市"}, {"\uFEFF 霞ケ関\n", "霞ケ関"},
      {"ＪＲ山手線", "JR山手線"},       {"ヶ\u3099", "ケ\u3099"},  // ヶ has no voiced form: folding must not make it
                                                                   // compose into ゲ
  };
  for (const auto& c : cases) EXPECT_EQ(placeKey(c.input), c.expected) << c.input;
  EXPECT_EQ(searchKey("ＪＲ Ｙａｍａｎｏｔｅ ＰＲＩＯＲＩＴＥ"), "jr yamanote priorite");
  EXPECT_EQ(searchKey("Синдзюку ĐÀ NẴNG"), "синдзюку đà nẵng");
}

TEST(Utf8, IteratesCodePointsAndRoundTrips) {
  const std::string text = "a東😀ё";
  EXPECT_EQ(decodeUtf8(text), std::u32string(U"a東😀ё"));
  EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
  EXPECT_EQ(codePointCount(text), 4u);
  EXPECT_TRUE(isValidUtf8(text));
  EXPECT_FALSE(isValidUtf8(std::string("\xF5\x80\x80\x80")));
  EXPECT_TRUE(isValidUtf8("\uFFFD"));
}

}  // namespace
}  // namespace zelvo::text
