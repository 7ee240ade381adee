/*
 * Implements the built-in extensions and the router that feeds them. dispatch parses the page
 * message, runs checkGrant against the router's app origin, logs and returns any refusal, and then
 * hands the command to the extension registered for its namespace. add keeps namespaces unique, so
 * that lookup finds at most one. Every path through dispatch and through the extensions here calls
 * reply once, with either a JSON result or an error text.
 */
#include "extensions.hpp"

#include "bridge_protocol.hpp"
#include "command_grants.hpp"

namespace zelvo::host {
namespace {

class AppExtension final : public Extension {
 public:
  explicit AppExtension(AppIdentity id) : id_(std::move(id)) {}
  std::string_view ns() const override { return "app"; }
  void invoke(const std::string& command, const nlohmann::json&, CommandContext&, Reply reply) override {
    // Commands the table grants for "app" that have no branch here, such as register_listener,
    // fall through to the error reply.
    if (command == "name") return reply(nlohmann::json(id_.name));
    // version and shell_version both report the identity's version.
    if (command == "version" || command == "shell_version") return reply(nlohmann::json(id_.version));
    if (command == "identifier") return reply(nlohmann::json(id_.identifier));
    if (command == "supports_multiple_windows") return reply(nlohmann::json(false));
    reply(std::string("plugin:app|" + command + " is not available in this host"));
  }

 private:
  AppIdentity id_;
};

class OpenerExtension final : public Extension {
 public:
  std::string_view ns() const override { return "opener"; }
  void invoke(const std::string& command, const nlohmann::json& args, CommandContext& ctx, Reply reply) override {
    if (command != "open_url") return reply(std::string("plugin:opener|" + command + " is not available in this host"));
    // The grant check has already confined the URL to the opener's scope.
    if (auto error = ctx.platform.openExternal(args.at("url").get<std::string>())) return reply(*error);
    // Success answers with JSON null.
    reply(nlohmann::json(nullptr));
  }
};

class ProcessExtension final : public Extension {
 public:
  std::string_view ns() const override { return "process"; }
  void invoke(const std::string& command, const nlohmann::json&, CommandContext& ctx, Reply reply) override {
    if (command != "restart") return reply(std::string("plugin:process|" + command + " is not available in this host"));
    // On success the process image is replaced and the reply never arrives, as with any restart.
    reply(std::string("restart failed: " + ctx.platform.restartProcess()));
  }
};

class UpdaterStub final : public Extension {
 public:
  std::string_view ns() const override { return "updater"; }
  void invoke(const std::string& command, const nlohmann::json&, CommandContext&, Reply reply) override {
    // Every command, including unknown ones, gets the same refusal.
    reply(std::string("plugin:updater|" + command + " refused: self-update is not available in this build of Zelvo"));
  }
};

}  // namespace

std::unique_ptr<Extension> makeAppExtension(AppIdentity identity) {
  return std::make_unique<AppExtension>(std::move(identity));
}
std::unique_ptr<Extension> makeOpenerExtension() { return std::make_unique<OpenerExtension>(); }
std::unique_ptr<Extension> makeProcessExtension() { return std::make_unique<ProcessExtension>(); }
std::unique_ptr<Extension> makeUpdaterStub() { return std::make_unique<UpdaterStub>(); }

// On a duplicate the new extension is not stored and is destroyed when the function returns.
std::optional<std::string> CommandRouter::add(std::unique_ptr<Extension> extension) {
  for (const auto& e : extensions_)
    if (e->ns() == extension->ns())
      return "the namespace \"" + std::string(extension->ns()) + "\" is already registered";
  extensions_.push_back(std::move(extension));
  return std::nullopt;
}

void CommandRouter::dispatch(std::string_view message, CommandContext ctx, Reply reply) {
  auto parsed = parseBridgeRequest(message);
  if (auto* error = std::get_if<std::string>(&parsed)) return reply(*error);
  auto& request = std::get<BridgeRequest>(parsed);
  // The request's fields are views into ctx and request, both of which outlive this synchronous
  // check.
  const GrantDecision grant = checkGrant({ctx.windowLabel, ctx.senderUrl, request.command, &request.args}, appOrigin_);
  if (!grant.allowed) {
    if (log_) log_(LogLevel::warn, "refused " + request.command + ": " + grant.reason);
    return reply(grant.reason);
  }
  // name is never empty here, because checkGrant has already refused every command that
  // parseCommandName rejects.
  const auto name = parseCommandName(request.command);
  for (const auto& e : extensions_)
    if (e->ns() == name->ns) return e->invoke(name->command, request.args, ctx, std::move(reply));
  // Reached for a granted namespace with no registered extension, e.g. "plugin:menu|new" when no
  // menu extension was added.
  reply(std::string(request.command + " is not available in this host"));
}

}  // namespace zelvo::host
