/*
 * Decides whether a bridge command sent by a page may run. checkGrant parses the wire name with
 * parseCommandName, then requires the window label "main", a sender whose origin from originOf
 * equals the application origin, and an entry in the static permission table via isGrantedCommand.
 * Only after that does it inspect the arguments of "plugin:opener|open_url", whose url must pass
 * openerUrlInScope. Each refusal carries a reason text that ends up in the page's rejected
 * promise, and the table is read-only and shared by every caller.
 */
#include "command_grants.hpp"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace zelvo::host {
namespace {

// Its views point at string literals, so the table owns no storage and stays valid for the whole
// program.
struct NamespaceGrant {
  std::string_view ns;
  std::vector<std::string_view> commands;
};

// The permission table. "app|shell_version" is this host's own version query.
const std::array<NamespaceGrant, 12> kGrants{{
    {"app",
     {"bundle_type", "identifier", "name", "register_listener", "remove_listener", "supports_multiple_windows",
      "version", "shell_version"}},
    {"event", {"emit", "emit_to", "listen", "unlisten"}},
    {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
    {"menu",
     {"append",
      "create_default",
      "get",
      "insert",
      "is_checked",
      "is_enabled",
      "items",
      "new",
      "popup",
      "prepend",
      "remove",
      "remove_at",
      "set_accelerator",
      "set_as_app_menu",
      "set_as_help_menu_for_nsapp",
      "set_as_window_menu",
      "set_as_windows_menu_for_nsapp",
      "set_checked",
      "set_enabled",
      "set_icon",
      "set_text",
      "text"}},
    {"opener", {"open_url", "reveal_item_in_dir"}},
    {"path", {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve", "resolve_directory"}},
    {"process", {"restart"}},
    {"resources", {"close"}},
    {"tray",
     {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template", "set_icon_with_as_template", "set_menu",
      "set_show_menu_on_left_click", "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"}},
    {"updater", {"check", "download", "download_and_install", "install"}},
    {"webview", {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"}},
    {"window", {"activity_name",      "available_monitors", "current_monitor", "cursor_position",
                "get_all_windows",    "inner_position",     "inner_size",      "internal_toggle_maximize",
                "is_always_on_top",   "is_closable",        "is_decorated",    "is_enabled",
                "is_focused",         "is_fullscreen",      "is_maximizable",  "is_maximized",
                "is_minimizable",     "is_minimized",       "is_resizable",    "is_visible",
                "monitor_from_point", "outer_position",     "outer_size",      "primary_monitor",
                "scale_factor",       "scene_identifier",   "theme",           "title"}},
}};

// Builds a refusal; checkGrant builds the success case inline with an empty reason.
GrantDecision refuse(std::string reason) { return {false, std::move(reason)}; }

}  // namespace

// Example: "plugin:opener|open_url" gives {"opener", "open_url"}, while "plugin:|x", "plugin:a|",
// "plugin:a|b|c" and anything without the exact lowercase prefix give nullopt.
std::optional<CommandName> parseCommandName(std::string_view wire) {
  constexpr std::string_view prefix = "plugin:";
  if (!wire.starts_with(prefix)) return std::nullopt;
  wire.remove_prefix(prefix.size());
  const auto bar = wire.find('|');
  if (bar == std::string_view::npos || bar == 0 || bar + 1 == wire.size()) return std::nullopt;
  // A second bar is refused, so neither part ever contains '|'.
  if (wire.find('|', bar + 1) != std::string_view::npos) return std::nullopt;
  return CommandName{std::string(wire.substr(0, bar)), std::string(wire.substr(bar + 1))};
}

std::string originOf(std::string_view url) {
  const auto colon = url.find("://");
  // No "://" or an empty scheme gives the empty string, which also covers "about:" and "blob:"
  // addresses.
  if (colon == std::string_view::npos || colon == 0) return {};
  const auto authorityStart = colon + 3;
  const auto end = url.find_first_of("/?#", authorityStart);
  std::string_view authority =
      url.substr(authorityStart, end == std::string_view::npos ? url.npos : end - authorityStart);
  // User information never belongs to an origin ("zelvo-app://localhost@evil" is the host "evil").
  if (authority.find('@') != std::string_view::npos) return {};
  if (authority.empty()) return {};
  std::string origin(url.substr(0, authorityStart));
  for (auto& c : origin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char c : authority) origin.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return origin;
}

// Linear scan over all table entries; matching is exact and case-sensitive.
bool isGrantedCommand(std::string_view ns, std::string_view command) {
  for (const auto& g : kGrants) {
    if (g.ns != ns) continue;
    for (auto c : g.commands)
      if (c == command) return true;
  }
  return false;
}

bool openerUrlInScope(std::string_view url) {
  for (std::string_view prefix : {"mailto:", "tel:", "http://", "https://"})
    if (url.starts_with(prefix)) return true;
  return false;
}

// The checks run from broadest to most specific (name syntax, window, origin, table, arguments),
// and the first one that fails supplies the reason.
GrantDecision checkGrant(const GrantRequest& request, std::string_view appOrigin) {
  const auto name = parseCommandName(request.command);
  if (!name) return refuse("unknown command " + std::string(request.command));
  if (request.windowLabel != "main")
    return refuse(std::string(request.command) + " is not allowed in window \"" + std::string(request.windowLabel) +
                  "\"");
  // Because the sender's origin is compared, a frame of another origin inside the main window is
  // refused even when the window itself shows an application page.
  if (originOf(request.senderUrl) != appOrigin)
    return refuse(std::string(request.command) + " is not allowed for pages outside the application");
  if (!isGrantedCommand(name->ns, name->command)) return refuse(std::string(request.command) + " is not allowed");
  // Only open_url has its args inspected; every other granted command passes with whatever
  // arguments it carries, and its extension has to validate them.
  if (name->ns == "opener" && name->command == "open_url") {
    const nlohmann::json* args = request.args;
    // A null pointer, a non-object, a missing url and a non-string url all get this same refusal.
    if (!args || !args->is_object() || !args->contains("url") || !args->at("url").is_string())
      return refuse("plugin:opener|open_url needs { url: string }");
    if (!openerUrlInScope(args->at("url").get<std::string>()))
      return refuse("plugin:opener|open_url is not allowed for this URL (only mailto:, tel:, http: and https: links)");
  }
  return {true, {}};
}

}  // namespace zelvo::host
