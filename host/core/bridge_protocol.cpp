/*
 * Checks incoming bridge messages and turns them into a command and an argument object. It also
 * reads channel ids and builds the JSON and the JavaScript that send channel messages back to the
 * page.
 */
#include "bridge_protocol.hpp"

#include <charconv>

namespace zelvo::host {

std::variant<BridgeRequest, std::string> parseBridgeRequest(std::string_view message) {
  // Parsing without exceptions yields a discarded value on bad JSON. Each failure returns an error
  // text instead of a request.
  nlohmann::json j = nlohmann::json::parse(message, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) return std::string("bridge message is not a JSON object");
  if (!j.contains("cmd") || !j["cmd"].is_string()) return std::string("bridge message has no command name");
  BridgeRequest r{j["cmd"].get<std::string>(), nlohmann::json::object()};
  // Absent or null args become an empty object.
  if (j.contains("args") && !j["args"].is_null()) {
    if (!j["args"].is_object()) return std::string("arguments of " + r.command + " must be an object");
    r.args = j["args"];
  }
  return r;
}

std::optional<std::uint32_t> parseChannelId(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto& s = value.get_ref<const std::string&>();
  if (!std::string_view(s).starts_with(kChannelPrefix)) return std::nullopt;
  const char* first = s.data() + kChannelPrefix.size();
  const char* last = s.data() + s.size();
  std::uint32_t id = 0;
  auto [ptr, ec] = std::from_chars(first, last, id);
  // The digits after the prefix must be non-empty, fill the rest of the string and fit in 32 bits,
  // and 0 is refused. The prefix followed by "42" gives 42; "0" or "42x" gives nullopt.
  if (ec != std::errc{} || ptr != last || first == last || id == 0) return std::nullopt;
  return id;
}

nlohmann::json channelMessage(std::uint64_t index, nlohmann::json message) {
  return {{"index", index}, {"message", std::move(message)}};
}

nlohmann::json channelEnd(std::uint64_t index) { return {{"index", index}, {"end", true}}; }

// The window guard makes the script do nothing when the bridge object is absent. The replace
// handler substitutes invalid UTF-8 instead of throwing.
std::string channelDeliveryScript(std::uint32_t callbackId, const nlohmann::json& payload) {
  // dump() escapes U+2028/U+2029 only when asked; ensure_ascii keeps the script free of characters that
  // would end a JavaScript string literal early.
  return "window." + std::string(kBridgeObjectName) + " && window." + std::string(kBridgeObjectName) + ".__deliver(" +
         std::to_string(callbackId) + ", " +
         payload.dump(-1, ' ', /*ensure_ascii=*/true, nlohmann::json::error_handler_t::replace) + ");";
}

}  // namespace zelvo::host
