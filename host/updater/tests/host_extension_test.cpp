// The updater behind the host's extension interface: replies and channel messages arrive on the main loop,
// channel messages carry consecutive indexes and the stream is closed with an end marker.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "curl_http.hpp"
#include "bridge_protocol.hpp"
#include "host_extension.hpp"
#include "test_support.hpp"

using namespace zelvo::updater;
using namespace zelvo::updater::testing;
using nlohmann::json;

namespace {

// Stands in for the window's main loop: posted tasks wait here until the test runs them.
class MainLoop {
 public:
  MainThreadPoster poster() {
    return [this](std::function<void()> task) {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      ready_.notify_one();
    };
  }
  // Runs posted tasks until `done` holds (or a generous limit passes).
  void runUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      std::unique_lock lock(mutex_);
      ready_.wait_until(lock, deadline, [&] { return !tasks_.empty(); });
      while (!tasks_.empty()) {
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
      }
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> tasks_;
};

struct RecordingPlatform : zelvo::host::PlatformServices {
  std::vector<std::pair<std::uint32_t, json>> delivered;
  std::optional<std::string> openExternal(const std::string&) override { return std::nullopt; }
  std::string restartProcess() override { return "not in tests"; }
  void deliverToChannel(std::string_view, std::uint32_t id, const json& payload) override {
    delivered.emplace_back(id, payload);
  }
};

struct Call {
  bool done = false;
  zelvo::host::CommandOutcome outcome;
};

}  // namespace

TEST(UpdaterExtension, ChecksDownloadsAndStreamsIndexedEvents) {
  TempDir dir;
  auto program = dir.path() / "zelvo";
  writeFile(program, bytesOf("\x7f"
                             "ELF old"));
  ::chmod(program.c_str(), 0755);
  SigningKey key;
  HttpServer server;
  auto build = bytesOf("\x7f"
                       "ELF new host build");
  server.route("/pkg", {200, std::string(build.begin(), build.end())});
  server.route(
      "/latest.json",
      {200, json{{"version", "1.4.0"}, {"url", server.url("/pkg")}, {"signature", key.sign(build, "version:1.4.0")}}
                .dump()});

  auto updater = std::make_shared<Updater>(
      UpdaterSettings{{server.url("/latest.json")}, key.publicKeyBase64(), "1.3.0", "linux", "x86_64", "", true},
      makeCurlHttpClient({true}), makeReplaceExecutableInstaller(program, nullptr),
      [](LogLevel, const std::string&) {});
  MainLoop loop;
  auto extension = makeUpdaterExtension(updater, loop.poster());
  RecordingPlatform platform;
  zelvo::host::CommandContext ctx{"main", "zelvo-app://localhost/", platform};
  EXPECT_EQ(extension->ns(), "updater");

  Call check;
  extension->invoke("check", json::object(), ctx, [&](zelvo::host::CommandOutcome o) { check = {true, std::move(o)}; });
  loop.runUntil([&] { return check.done; });
  ASSERT_TRUE(std::holds_alternative<json>(check.outcome)) << std::get<std::string>(check.outcome);
  json offer = std::get<json>(check.outcome);
  EXPECT_EQ(offer["version"], "1.4.0");

  Call install;
  extension->invoke("download_and_install", {{"rid", offer["rid"]}, {"onEvent", "__CHANNEL__:12"}}, ctx,
                    [&](zelvo::host::CommandOutcome o) {
                      install = {true, std::move(o)};
                    });
  loop.runUntil([&] { return install.done; });
  ASSERT_TRUE(std::holds_alternative<json>(install.outcome)) << std::get<std::string>(install.outcome);
  EXPECT_EQ(readFile(program), std::string(build.begin(), build.end()));

  ASSERT_GE(platform.delivered.size(), 4u);
  for (size_t i = 0; i + 1 < platform.delivered.size(); ++i) {
    EXPECT_EQ(platform.delivered[i].first, 12u);
    EXPECT_EQ(platform.delivered[i].second["index"], i);
  }
  EXPECT_EQ(platform.delivered.front().second["message"]["event"], "Started");
  EXPECT_EQ(platform.delivered[platform.delivered.size() - 2].second["message"], (json{{"event", "Finished"}}));
  EXPECT_EQ(platform.delivered.back().second, zelvo::host::channelEnd(platform.delivered.size() - 1));
}

TEST(UpdaterExtension, RefusesMalformedArgumentsAndReportsFailuresAsText) {
  SigningKey key;
  auto updater = std::make_shared<Updater>(
      UpdaterSettings{{"http://127.0.0.1:9/none.json"}, key.publicKeyBase64(), "1.3.0", "linux", "x86_64", "", true},
      makeCurlHttpClient({true}), makeReplaceExecutableInstaller("/nonexistent", nullptr),
      [](LogLevel, const std::string&) {});
  MainLoop loop;
  auto extension = makeUpdaterExtension(updater, loop.poster());
  RecordingPlatform platform;
  zelvo::host::CommandContext ctx{"main", "zelvo-app://localhost/", platform};

  struct Case {
    const char* command;
    json args;
    const char* error;
  } cases[] = {
      {"download_and_install", {{"onEvent", "__CHANNEL__:3"}}, "numeric rid"},
      {"download_and_install", {{"rid", 1}}, "onEvent channel"},
      {"download_and_install", {{"rid", 77}, {"onEvent", "__CHANNEL__:3"}}, "no pending update"},
      {"install", json::object(), "not available"},
      {"check", json::object(), "Couldn't connect"},
  };
  for (const auto& c : cases) {
    Call call;
    extension->invoke(c.command, c.args, ctx, [&](zelvo::host::CommandOutcome o) { call = {true, std::move(o)}; });
    loop.runUntil([&] { return call.done; });
    ASSERT_TRUE(std::holds_alternative<std::string>(call.outcome)) << c.command;
    EXPECT_NE(std::get<std::string>(call.outcome).find(c.error), std::string::npos)
        << std::get<std::string>(call.outcome);
  }
}
