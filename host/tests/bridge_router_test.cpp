/*
 * Drives a CommandRouter with the app, opener, process and updater-stub namespaces registered,
 * against a fake platform that records what reaches it. The tests check that granted commands
 * reach their extension and that refusals never touch the platform. They also check that malformed
 * messages and unregistered namespaces fail with a reason, that a namespace registers only once,
 * and how the channel helpers number and escape messages.
 */
#include <gtest/gtest.h>

#include "bridge_protocol.hpp"
#include "extensions.hpp"

using namespace zelvo::host;
using nlohmann::json;

namespace {

// openExternal records the URL and reports success. restartProcess counts the call and reports a
// failure, so no process is ever replaced.
class FakePlatform : public PlatformServices {
 public:
  std::vector<std::string> opened;
  int restarts = 0;
  std::optional<std::string> openExternal(const std::string& url) override {
    opened.push_back(url);
    return std::nullopt;
  }
  std::string restartProcess() override {
    ++restarts;
    return "exec refused in tests";
  }
  void deliverToChannel(std::string_view, std::uint32_t, const json&) override {}
};

struct Fixture {
  FakePlatform platform;
  CommandRouter router{"zelvo-app://localhost", {}};
  Fixture() {
    router.add(makeAppExtension({"Zelvo", "1.3.0", "jp.zelvo.app.desktop"}));
    router.add(makeOpenerExtension());
    router.add(makeProcessExtension());
    router.add(makeUpdaterStub());
  }
  // By default the sender is the main window on a page in the app origin. The reply callback must
  // run exactly once before dispatch returns; if it never runs, "no reply" stands in as an error
  // outcome.
  CommandOutcome call(const std::string& message, std::string label = "main",
                      std::string page = "zelvo-app://localhost/index.html") {
    std::optional<CommandOutcome> out;
    int replies = 0;
    router.dispatch(message, CommandContext{label, page, platform}, [&](CommandOutcome o) {
      ++replies;
      out = std::move(o);
    });
    EXPECT_EQ(replies, 1);
    return out.value_or(std::string("no reply"));
  }
};

// A JSON outcome maps to "", so a non-empty result means the command was rejected.
std::string errorOf(const CommandOutcome& o) {
  return std::holds_alternative<std::string>(o) ? std::get<std::string>(o) : "";
}

}  // namespace

TEST(BridgeRouter, GrantedCommandsReachTheirExtension) {
  Fixture f;
  EXPECT_EQ(std::get<json>(f.call(R"({"cmd":"plugin:app|version"})")), "1.3.0");
  EXPECT_EQ(std::get<json>(f.call(R"({"cmd":"plugin:app|name","args":null})")), "Zelvo");
  EXPECT_TRUE(
      std::holds_alternative<json>(f.call(R"({"cmd":"plugin:opener|open_url","args":{"url":"https://zelvo.jp"}})")));
  EXPECT_EQ(f.platform.opened, std::vector<std::string>{"https://zelvo.jp"});
  // Restart is granted and reaches the platform once, but the platform's failure comes back as an
  // error.
  EXPECT_NE(errorOf(f.call(R"({"cmd":"plugin:process|restart"})")).find("restart failed"), std::string::npos);
  EXPECT_EQ(f.platform.restarts, 1);
}

TEST(BridgeRouter, RefusalsRejectAndNeverReachThePlatform) {
  Fixture f;
  // The refusals are: a file URL, a window other than main, a sender page outside the app origin,
  // and a namespace that was never registered.
  EXPECT_NE(errorOf(f.call(R"({"cmd":"plugin:opener|open_url","args":{"url":"file:///etc/passwd"}})")), "");
  EXPECT_NE(errorOf(f.call(R"({"cmd":"plugin:process|restart"})", "other")), "");
  EXPECT_NE(errorOf(f.call(R"({"cmd":"plugin:process|restart"})", "main", "https://evil.example/")), "");
  EXPECT_NE(errorOf(f.call(R"({"cmd":"plugin:shell|execute","args":{"program":"sh"}})")), "");
  EXPECT_TRUE(f.platform.opened.empty());
  EXPECT_EQ(f.platform.restarts, 0);
}

TEST(BridgeRouter, MalformedMessagesAreRejectedWithAReason) {
  Fixture f;
  // The malformed cases are: empty text, non-JSON, a non-object, a missing cmd, a non-string cmd,
  // and array args.
  for (const char* m :
       {"", "not json", "[1]", R"({"args":{}})", R"({"cmd":1})", R"({"cmd":"plugin:app|name","args":[1]})"})
    EXPECT_NE(errorOf(f.call(m)), "") << m;
}

TEST(BridgeRouter, UpdaterStubRefusesClearlyAndGrantedButMissingCommandsFail) {
  Fixture f;
  const std::string e = errorOf(f.call(R"({"cmd":"plugin:updater|check"})"));
  EXPECT_NE(e.find("self-update is not available"), std::string::npos) << e;
  // This command is granted but no extension serves the namespace, so it still fails.
  EXPECT_NE(errorOf(f.call(R"({"cmd":"plugin:window|title"})")), "");
}

TEST(BridgeRouter, ANamespaceCanBeRegisteredOnlyOnce) {
  Fixture f;
  // The fixture already added the updater stub, so add returns an error text.
  EXPECT_TRUE(f.router.add(makeUpdaterStub()).has_value());
}

TEST(BridgeProtocol, ChannelIdsAndPayloads) {
  // An id is "__CHANNEL__:" followed by a decimal from 1 to 4294967295 (the uint32 maximum). Zero,
  // empty digits, trailing characters, a sign, 2^32, a different prefix and non-strings are
  // refused.
  EXPECT_EQ(parseChannelId("__CHANNEL__:7"), 7u);
  EXPECT_EQ(parseChannelId("__CHANNEL__:4294967295"), 4294967295u);
  for (const json& bad : {json("__CHANNEL__:0"), json("__CHANNEL__:"), json("__CHANNEL__:7x"), json("__CHANNEL__:-1"),
                          json("__CHANNEL__:4294967296"), json("CHANNEL:7"), json(7)})
    EXPECT_FALSE(parseChannelId(bad).has_value()) << bad.dump();
  EXPECT_EQ(channelMessage(0, {{"chunk", 10}}), json::parse(R"({"index":0,"message":{"chunk":10}})"));
  EXPECT_EQ(channelEnd(3), json::parse(R"({"index":3,"end":true})"));
  // Text from the page or the network must not be able to end the script early.
  const std::string script = channelDeliveryScript(5, channelMessage(0, "</script>\u2028\");alert(1)//"));
  EXPECT_EQ(script.find('\n'), std::string::npos);
  EXPECT_NE(script.find("\\u2028"), std::string::npos);
  EXPECT_NE(script.find("\\\");alert(1)"), std::string::npos);
}
