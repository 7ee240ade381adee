// Which bridge commands a page may call: only pages of the app origin in the window labelled "main",
// only the commands of the permission table, and "plugin:opener|open_url" only for web, mail and phone
// links.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::host {

struct CommandName {
  std::string ns;       // "opener"
  std::string command;  // "open_url"
};

// "plugin:<namespace>|<command>"; nullopt for anything else.
std::optional<CommandName> parseCommandName(std::string_view wire);

// Scheme, host and port of a URL ("zelvo-app://localhost/x.html" → "zelvo-app://localhost"); empty when
// the URL has no authority.
std::string originOf(std::string_view url);

struct GrantRequest {
  std::string_view windowLabel;
  // Address or origin of the document that sent the command (the sender, not the page the window shows).
  std::string_view senderUrl;
  std::string_view command;  // wire name
  const nlohmann::json* args;
};

struct GrantDecision {
  bool allowed = false;
  std::string reason;  // why it was refused, for the rejected promise
};

GrantDecision checkGrant(const GrantRequest& request, std::string_view appOrigin);

bool isGrantedCommand(std::string_view ns, std::string_view command);

// The opener's URL scope: "mailto:*", "tel:*", "http://*", "https://*".
bool openerUrlInScope(std::string_view url);

}  // namespace zelvo::host
