#include <gtest/gtest.h>

#include "version.hpp"

using zelvo::updater::compareVersions;

TEST(VersionCompare, OrdersByMajorMinorPatchIgnoringTags) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"1.4.0", "1.3.0", 1},         {"1.3.0", "1.3.0", 0},
      {"v1.4.0-beta", "1.4.0", 0},   {"V1.4.0", "1.3.9", 1},
      {"1.4.0+build.7", "1.4.0", 0}, {"1.10.0", "1.9.9", 1},
      {"1.4", "1.4.0", 0},           {"2", "1.99.99", 1},
      {"1.3.0", "1.3.1", -1},        {"garbage", "0.0.0", 0},
      {"1.x.5", "1.0.5", 0},         {"", "0.0.1", -1},
      {"1.3.0.9", "1.3.0", 0},       {"99999999999999999999.0.0", "1.0.0", 1},
  };
  for (const auto& c : cases) {
    int got = compareVersions(c.a, c.b);
    EXPECT_EQ((got > 0) - (got < 0), c.expected) << c.a << " vs " << c.b;
  }
}
