// The wire format between the page's bridge object and the host.
//   page → host: {"cmd": "plugin:ns|command", "args": {...}}   (answered through the message reply)
//   host → page: window.__ZELVO_IPC__.__deliver(<callback id>, <payload>) for channel traffic
// Channel ids travel in the arguments as "__CHANNEL__:<id>".
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zelvo::host {

inline constexpr std::string_view kChannelPrefix = "__CHANNEL__:";
inline constexpr std::string_view kBridgeObjectName = "__ZELVO_IPC__";
inline constexpr std::string_view kMessageHandlerName = "zelvoIpc";

struct BridgeRequest {
  std::string command;
  nlohmann::json args;  // always an object
};

// Parses one message from the page; the error text explains what was wrong.
std::variant<BridgeRequest, std::string> parseBridgeRequest(std::string_view message);

// "__CHANNEL__:7" → 7. Zero is the "no bridge" channel and never fires, so it is not a valid id.
std::optional<std::uint32_t> parseChannelId(const nlohmann::json& value);

// { index, message } and { index, end }.
nlohmann::json channelMessage(std::uint64_t index, nlohmann::json message);
nlohmann::json channelEnd(std::uint64_t index);

// Script that hands a payload to a registered callback in the page.
std::string channelDeliveryScript(std::uint32_t callbackId, const nlohmann::json& payload);

}  // namespace zelvo::host
