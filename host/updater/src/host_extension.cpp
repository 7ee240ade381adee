#include "host_extension.hpp"

#include <thread>

#include "bridge_protocol.hpp"
#include "build_settings.hpp"
#ifdef _WIN32
#include "winhttp_client.hpp"
#else
#include "curl_http.hpp"
#endif

namespace zelvo::updater {

namespace {

using zelvo::host::CommandContext;
using zelvo::host::Reply;

std::optional<uint64_t> readRid(const nlohmann::json& value) {
  if (value.is_number_unsigned()) return value.get<uint64_t>();
  if (value.is_number_integer() && value.get<int64_t>() >= 0) return static_cast<uint64_t>(value.get<int64_t>());
  return std::nullopt;
}

class UpdaterExtension final : public zelvo::host::Extension {
 public:
  UpdaterExtension(std::shared_ptr<Updater> updater, MainThreadPoster post)
      : updater_(std::move(updater)), post_(std::move(post)) {}

  std::string_view ns() const override { return "updater"; }

  void invoke(const std::string& command, const nlohmann::json& args, CommandContext& ctx, Reply reply) override {
    if (command == "check") return runInBackground(std::move(reply), [updater = updater_] { return updater->check(); });
    if (command == "download_and_install") return downloadAndInstall(args, ctx, std::move(reply));
    reply(std::string("plugin:updater|" + command + " is not available in this host"));
  }

 private:
  void downloadAndInstall(const nlohmann::json& args, CommandContext& ctx, Reply reply) {
    auto rid = readRid(args.value("rid", nlohmann::json()));
    if (!rid)
      return reply(std::string("plugin:updater|download_and_install needs the numeric rid of a checked update"));
    auto channel = zelvo::host::parseChannelId(args.value("onEvent", nlohmann::json()));
    if (!channel) return reply(std::string("plugin:updater|download_and_install needs an onEvent channel"));

    zelvo::host::PlatformServices* platform = &ctx.platform;
    std::string window = ctx.windowLabel;
    MainThreadPoster post = post_;
    auto next = std::make_shared<uint64_t>(0);  // only touched on the worker thread
    runInBackground(std::move(reply), [=, updater = updater_, id = *channel] {
      auto deliver = [=](nlohmann::json payload) { post([=] { platform->deliverToChannel(window, id, payload); }); };
      auto finish = [&] { deliver(zelvo::host::channelEnd(*next)); };
      try {
        updater->downloadAndInstall(
            *rid, [&](const nlohmann::json& event) { deliver(zelvo::host::channelMessage((*next)++, event)); });
      } catch (...) {
        finish();
        throw;
      }
      finish();
      return nlohmann::json(nullptr);
    });
  }

  template <class Work>
  void runInBackground(Reply reply, Work work) {
    MainThreadPoster post = post_;
    std::thread([reply = std::move(reply), work = std::move(work), post]() mutable {
      zelvo::host::CommandOutcome outcome;
      try {
        outcome = work();
      } catch (const std::exception& e) { outcome = std::string(e.what()); } catch (...) {
        outcome = std::string("the update failed for an unknown reason");
      }
      post([reply = std::move(reply), outcome = std::move(outcome)] { reply(outcome); });
    }).detach();
  }

  std::shared_ptr<Updater> updater_;
  MainThreadPoster post_;
};

}  // namespace

std::unique_ptr<zelvo::host::Extension> makeUpdaterExtension(std::shared_ptr<Updater> updater, MainThreadPoster post) {
  return std::make_unique<UpdaterExtension>(std::move(updater), std::move(post));
}

std::unique_ptr<zelvo::host::Extension> makeBuiltInUpdaterExtension(std::string productName, std::string version,
                                                                    zelvo::host::DiagnosticSink log,
                                                                    MainThreadPoster post,
                                                                    std::function<void()> beforeExit) {
  Logger logger = [log](LogLevel level, const std::string& line) {
    if (log) log(level == LogLevel::Error ? zelvo::host::LogLevel::error : zelvo::host::LogLevel::debug, line);
  };
  if (log)
    for (const auto& warning : developmentBuildWarnings())
      log(zelvo::host::LogLevel::warn, "development build: " + warning);
  UpdaterSettings settings = buildSettings(std::move(version));
#ifdef _WIN32
  auto http = makeWinHttpClient({settings.allowLoopbackHttp});
#else
  auto http = makeCurlHttpClient({settings.allowLoopbackHttp});
#endif
  auto installer = makePlatformInstaller(std::move(productName), std::move(beforeExit), logger);
  auto updater = std::make_shared<Updater>(std::move(settings), std::move(http), std::move(installer), logger);
  return makeUpdaterExtension(std::move(updater), std::move(post));
}

}  // namespace zelvo::updater
