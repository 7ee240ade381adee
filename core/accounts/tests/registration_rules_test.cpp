#include "accounts/registration_rules.hpp"

#include <gtest/gtest.h>

using namespace zelvo::accounts;

TEST(RegistrationRules, TokyoDateCrossesMidnightNineHoursBeforeUtc) {
  // 2026-03-31T15:00:00Z is already 2026-04-01 in Tokyo.
  EXPECT_EQ(tokyoDate(1774969200), (CivilDate{2026, 4, 1}));
  EXPECT_EQ(tokyoDate(1774969199), (CivilDate{2026, 3, 31}));
  EXPECT_EQ(tokyoDate(0), (CivilDate{1970, 1, 1}));
}

TEST(RegistrationRules, DriverAgeBoundsAreInclusiveOnTheBirthday) {
  const CivilDate today{2026, 4, 1};
  struct Case { const char* birth; bool ok; } cases[] = {
      {"2010-04-01", true},   // 16 today
      {"2010-04-02", false},  // 16 tomorrow
      {"1926-04-02", true},   // 99, turns 100 tomorrow
      {"1926-04-01", true},   // 100 today
      {"1925-04-01", false},  // 101
      {"2000-02-30", false},  // no such day
      {"2000/01/01", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isAcceptableBirthDate(c.birth, today), c.ok) << c.birth;
  EXPECT_TRUE(parseIsoDate("2024-02-29"));
  EXPECT_FALSE(parseIsoDate("2023-02-29"));
}

TEST(RegistrationRules, CorporateNumberCheckDigit) {
  EXPECT_TRUE(isValidCorporateNumber("7000012050002"));
  EXPECT_TRUE(isValidCorporateNumber("７０００ ０１２０ ５０００２"));  // full width with spaces
  EXPECT_FALSE(isValidCorporateNumber("8000012050002"));              // wrong check digit
  EXPECT_FALSE(isValidCorporateNumber("700001205000"));               // twelve digits
  EXPECT_FALSE(isValidCorporateNumber("70000120500a2"));
}

TEST(RegistrationRules, PermitFormatsAfterNormalisation) {
  EXPECT_TRUE(isValidPlacementPermit("13-ユ-123456"));
  EXPECT_TRUE(isValidPlacementPermit("１３－ﾕ－１２３４５６"));  // full width digits, half width kana
  EXPECT_TRUE(isValidPlacementPermit("13ーユー123456"));         // long-vowel marks typed as dashes
  EXPECT_TRUE(isValidPlacementPermit("13 – ユ – 123456"));
  EXPECT_FALSE(isValidPlacementPermit("13-ユ-12345"));
  EXPECT_FALSE(isValidPlacementPermit("13-コ-123456"));
  EXPECT_TRUE(isValidRsoNumber("19登-123456"));
  EXPECT_TRUE(isValidRsoNumber("１９登‐１２３４５６"));
  EXPECT_FALSE(isValidRsoNumber("19-登-123456"));
  EXPECT_FALSE(isValidRsoNumber("19登123456"));
}

TEST(RegistrationRules, PasswordLengthCountsCharacters) {
  EXPECT_FALSE(isAcceptablePasswordLength("1234567"));
  EXPECT_TRUE(isAcceptablePasswordLength("12345678"));
  EXPECT_TRUE(isAcceptablePasswordLength("パスワードです。"));  // 8 characters, 24 bytes
  EXPECT_TRUE(isAcceptablePasswordLength(std::string(128, 'a')));
  EXPECT_FALSE(isAcceptablePasswordLength(std::string(129, 'a')));
}

TEST(RegistrationRules, EmailShape) {
  EXPECT_TRUE(isPlausibleEmail("taro.yamada+jobs@example.co.jp"));
  for (const char* bad : {"taro", "@example.com", "taro@example", "taro@example.c", "ta ro@example.com",
                          "taro@exa mple.com", "taro@example.c0m"})
    EXPECT_FALSE(isPlausibleEmail(bad)) << bad;
  EXPECT_EQ(canonicalEmail("  Taro@Example.COM "), "taro@example.com");
}
