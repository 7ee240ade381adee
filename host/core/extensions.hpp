// Host extensions: each owns one namespace of bridge commands. The router checks the grant first, so an
// extension only ever sees commands a page of the app origin in window "main" may call.
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "diagnostics.hpp"

namespace zelvo::host {

// What extensions need from the platform seam.
class PlatformServices {
 public:
  virtual ~PlatformServices() = default;
  // Hands the URL to the desktop's default handler; returns an error text on failure.
  virtual std::optional<std::string> openExternal(const std::string& url) = 0;
  // Ends this process and starts the program again; returns only on failure (with the reason).
  virtual std::string restartProcess() = 0;
  // Delivers a { index, message } / { index, end } payload to a callback registered in a window's page.
  virtual void deliverToChannel(std::string_view windowLabel, std::uint32_t callbackId,
                                const nlohmann::json& payload) = 0;
};

struct CommandContext {
  std::string windowLabel;
  // Origin (or address) of the document that sent the command, as the web engine reports it.
  std::string senderUrl;
  PlatformServices& platform;
};

using CommandOutcome = std::variant<nlohmann::json, std::string>;  // result, or error text
using Reply = std::function<void(CommandOutcome)>;

class Extension {
 public:
  virtual ~Extension() = default;
  virtual std::string_view ns() const = 0;
  // Must call reply exactly once (possibly later, from the main loop).
  virtual void invoke(const std::string& command, const nlohmann::json& args, CommandContext& ctx, Reply reply) = 0;
};

struct AppIdentity {
  std::string name;
  std::string version;
  std::string identifier;
};

std::unique_ptr<Extension> makeAppExtension(AppIdentity identity);
std::unique_ptr<Extension> makeOpenerExtension();
std::unique_ptr<Extension> makeProcessExtension();
// Self-update is delivered separately; until then every updater command is refused with a clear error.
std::unique_ptr<Extension> makeUpdaterStub();

class CommandRouter {
 public:
  CommandRouter(std::string appOrigin, DiagnosticSink log) : appOrigin_(std::move(appOrigin)), log_(std::move(log)) {}

  // Fails (with the reason) when the namespace is already taken.
  std::optional<std::string> add(std::unique_ptr<Extension> extension);

  // Parses a page message, checks its grant and runs it. reply is called exactly once.
  void dispatch(std::string_view message, CommandContext ctx, Reply reply);

  const std::string& appOrigin() const { return appOrigin_; }

 private:
  std::string appOrigin_;
  DiagnosticSink log_;
  std::vector<std::unique_ptr<Extension>> extensions_;
};

}  // namespace zelvo::host
