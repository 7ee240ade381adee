#pragma once
// The shared listing rules applied to a listing a company stores: a refusal names each broken rule with
// the editor's own rule name, so the app can show its translated text for a refusal that reached the
// server (an older app version, or a client that skipped the editor).
#include <nlohmann/json.hpp>

#include <optional>

#include "http/message.hpp"
#include "listings/kind.hpp"

namespace zelvo::server::listings {

// 400 {code: "VALIDATION_ERROR", message, errors: [{field, rule, message, branch?}]} when the record
// breaks a rule; nothing when it may be stored.
std::optional<http::Response> refuseBrokenRules(Kind kind, const nlohmann::json& record);

}  // namespace zelvo::server::listings
