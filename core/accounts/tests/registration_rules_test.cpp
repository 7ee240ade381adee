// The date arithmetic under the registration rules; the rules themselves are golden cases
// (golden/accounts.json), run natively and in the WebAssembly module alike.
#include "accounts/registration_calls.hpp"
#include "accounts/registration_rules.hpp"

#include <gtest/gtest.h>

using namespace zelvo::accounts;

TEST(RegistrationRules, TokyoDateCrossesMidnightNineHoursBeforeUtc) {
  // 2026-03-31T15:00:00Z is already 2026-04-01 in Tokyo.
  EXPECT_EQ(tokyoDate(1774969200), (CivilDate{2026, 4, 1}));
  EXPECT_EQ(tokyoDate(1774969199), (CivilDate{2026, 3, 31}));
  EXPECT_EQ(tokyoDate(0), (CivilDate{1970, 1, 1}));
  EXPECT_EQ(tokyoDateAtMillis(1774969199999), (CivilDate{2026, 3, 31}));
  // Before 1970 the milliseconds round down, to the earlier second.
  EXPECT_EQ(tokyoDateAtMillis(-32400001), (CivilDate{1969, 12, 31}));
  EXPECT_EQ(tokyoDateAtMillis(-32400000), (CivilDate{1970, 1, 1}));
}

TEST(RegistrationRules, AgeCountsTheBirthdayAsCompleted) {
  EXPECT_EQ(ageOn({2010, 4, 1}, {2026, 4, 1}), 16);
  EXPECT_EQ(ageOn({2010, 4, 2}, {2026, 4, 1}), 15);
  EXPECT_EQ(ageOn({2008, 2, 29}, {2026, 2, 28}), 17);  // a leap-day birthday comes on 1 March
  EXPECT_EQ(ageOn({2008, 2, 29}, {2026, 3, 1}), 18);
  EXPECT_TRUE(parseIsoDate("2024-02-29"));
  EXPECT_FALSE(parseIsoDate("2023-02-29"));
  EXPECT_FALSE(parseIsoDate("2100-02-29"));
  EXPECT_FALSE(parseIsoDate("2026-13-01"));
}
