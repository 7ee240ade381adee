#include <gtest/gtest.h>

#include <string>

#include "text/utf8.hpp"

namespace zelvo::text {
namespace {

TEST(Utf8Prefix, CutsToTheBudgetWithoutSplittingACharacter) {
  struct Case {
    const char* text;
    std::size_t maxBytes;
    const char* expected;
  };
  const Case cases[] = {
      {"Aziz", 10, "Aziz"},     // within the budget: unchanged
      {"Aziz", 4, "Aziz"},      // exactly the budget
      {"Aziz", 2, "Az"},        // ASCII cuts anywhere
      {"山田太郎", 7, "山田"},  // 3-byte characters: 7 bytes would split 太
      {"山田太郎", 6, "山田"},
      {"山田太郎", 9, "山田太"},
      {"Trần", 3, "Tr"},         // ầ is three bytes starting at offset 2
      {"a\U0001F69Bb", 4, "a"},  // a four-byte truck never comes out half
      {"a\U0001F69Bb", 5, "a\U0001F69B"},
      {"日本", 0, ""},
      {"日本", 1, ""},
  };
  for (const auto& c : cases) {
    const auto cut = utf8Prefix(c.text, c.maxBytes);
    EXPECT_EQ(cut, c.expected) << c.text << " / " << c.maxBytes;
    EXPECT_TRUE(isValidUtf8(cut)) << c.text << " / " << c.maxBytes;
  }
}

TEST(Utf8Prefix, EveryBudgetOfMixedScriptTextGivesValidUtf8) {
  const std::string name = "Нуриддин Ўзбеков 山田 Nguyễn Văn A नेपाली 🚛";
  for (std::size_t budget = 0; budget <= name.size(); ++budget) {
    const auto cut = utf8Prefix(name, budget);
    EXPECT_LE(cut.size(), budget);
    EXPECT_TRUE(isValidUtf8(cut)) << budget;
    // Only a partial character is dropped: at most three bytes of it.
    EXPECT_GE(cut.size() + 3, budget) << budget;
  }
}

}  // namespace
}  // namespace zelvo::text
