#include <gtest/gtest.h>

#include "build_settings.hpp"
#include "minisign.hpp"

using namespace zelvo::updater;

TEST(BuildSettings, CompiledInSettingsDescribeAWorkingUpdater) {
  auto s = buildSettings("1.3.0");
  ASSERT_EQ(s.endpoints.size(), 2u);
  EXPECT_NE(s.endpoints[0].find("/api/desktop-updates/{{target}}/{{arch}}/{{current_version}}"), std::string::npos);
  EXPECT_NE(s.endpoints[1].find("/downloads/latest.json"), std::string::npos);
  EXPECT_NO_THROW(decodePublicKey(s.publicKey));
  for (const auto& e : s.endpoints) EXPECT_EQ(checkUrl(e, {s.allowLoopbackHttp}), "");
  EXPECT_EQ(s.target, "linux");
}
