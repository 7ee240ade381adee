#include <gtest/gtest.h>
#include <pthread.h>

#include "fixture_store.hpp"
#include "host_config.hpp"

using namespace zelvo::host;

TEST(HostConfig, BuiltOnAThreadWithAnEightMebibyteStack) {
  std::size_t stack = 0;
  const auto outcome = buildConfigOnThread([&] {
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    return buildHostConfig(fixtureAssetStore(), "zelvo-app://localhost", "http://127.0.0.1:8787");
  });
  ASSERT_TRUE(std::holds_alternative<HostConfig>(outcome));
  EXPECT_GE(stack, 0x800000u);
  const auto& c = std::get<HostConfig>(outcome);
  EXPECT_EQ(c.productName, "Zelvo");
  EXPECT_EQ(c.version, "1.3.0");
  EXPECT_EQ(c.identifier.size(), 20u);
  EXPECT_EQ(c.window.label, "main");
  EXPECT_EQ(c.window.title, "Zelvo");
  EXPECT_EQ(c.window.width, 1360);
  EXPECT_EQ(c.window.minHeight, 640);
  EXPECT_EQ(c.startPage, "index.html");
}

TEST(HostConfig, FailuresComeBackAsTheirMessage) {
  AssetStore empty(AssetStore::Tables{});
  const auto outcome = buildConfigOnThread([&] { return buildHostConfig(empty, "zelvo-app://localhost", ""); });
  ASSERT_TRUE(std::holds_alternative<std::string>(outcome));
  EXPECT_NE(std::get<std::string>(outcome).find("index.html"), std::string::npos);
}

TEST(HostConfig, AThreadThatCannotBeCreatedIsReported) {
  // A stack size below the minimum is refused by pthread_attr_setstacksize.
  const auto outcome = buildConfigOnThread([] { return HostConfig{}; }, 1);
  EXPECT_TRUE(std::holds_alternative<ThreadStartFailure>(outcome));
}
