#pragma once
// The publishing and applications rules behind the batched entry point (reached through calls.hpp).
#include <optional>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace zelvo::listings {

std::optional<json::Value> publishingCall(std::string_view fn, const json::Value& args);
std::vector<std::string_view> publishingFunctionNames();

// A quick fill laid over a form: what the text states replaces the form's value; the subcategory only
// fills an empty one.
json::Value applyQuickFill(const json::Value& form, const json::Value& fill);

}  // namespace zelvo::listings
