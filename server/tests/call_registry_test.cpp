// Open call sockets by account: the per-account cap closes the oldest, ended sessions close with 4401.
#include <gtest/gtest.h>

#include "calls/call_registry.hpp"

using namespace zelvo::server;

namespace {
struct FakeChannel : http::WsChannel {
  std::vector<std::uint16_t> closes;
  boost::asio::awaitable<std::optional<std::string>> read() override { co_return std::nullopt; }
  boost::asio::awaitable<bool> write(std::string) override { co_return false; }
  boost::asio::awaitable<void> close(std::uint16_t, std::string) override { co_return; }
  void requestClose(std::uint16_t code, std::string) override { closes.push_back(code); }
};
}  // namespace

TEST(CallRegistry, ANewSocketOverTheCapClosesThatAccountsOldestOnly) {
  calls::CallRegistry registry(2);
  FakeChannel a1, a2, a3, b1;
  registry.add("usr_a", "ses_1", a1);
  registry.add("usr_b", "ses_9", b1);
  registry.add("usr_a", "ses_2", a2);
  EXPECT_TRUE(a1.closes.empty());
  registry.add("usr_a", "ses_1", a3);
  EXPECT_EQ(a1.closes, std::vector<std::uint16_t>{calls::kCloseReplaced});
  EXPECT_TRUE(a2.closes.empty());
  EXPECT_TRUE(b1.closes.empty());
  EXPECT_EQ(registry.size(), 3u);
}

TEST(CallRegistry, EndedSessionsCloseTheirSocketsWith4401AndRemovedOnesAreLeftAlone) {
  calls::CallRegistry registry(5);
  FakeChannel s1a, s1b, s2, gone;
  registry.add("usr_a", "ses_1", s1a);
  registry.add("usr_a", "ses_1", s1b);
  registry.add("usr_a", "ses_2", s2);
  registry.remove(registry.add("usr_a", "ses_1", gone));
  registry.closeSessions({"ses_1"});
  EXPECT_EQ(s1a.closes, std::vector<std::uint16_t>{calls::kCloseSessionEnded});
  EXPECT_EQ(s1b.closes, std::vector<std::uint16_t>{calls::kCloseSessionEnded});
  EXPECT_TRUE(s2.closes.empty());
  EXPECT_TRUE(gone.closes.empty());
  EXPECT_EQ(registry.size(), 1u);
  registry.closeSessions({"ses_1"});  // already closed: not asked twice
  EXPECT_EQ(s1a.closes.size(), 1u);
}
