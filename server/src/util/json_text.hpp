#pragma once
// Small readers and the one writer for JSON documents the server stores or answers with.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace zelvo::server {

// The member's string; empty when `object` is not an object or the member is absent or not a string.
inline std::string_view textField(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? std::string_view(it->get_ref<const std::string&>())
                                               : std::string_view();
}

// The member, or nullptr when `object` is not an object or has no such member.
inline const nlohmann::json* memberOf(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it != object.end() ? &*it : nullptr;
}

// Compact text; text that is not UTF-8 (a cut made elsewhere, a stored legacy value) is replaced, not
// thrown on.
inline std::string writeJson(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zelvo::server
