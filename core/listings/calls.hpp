#pragma once
// The listing engines behind the batched entry point (see api/dispatch.hpp).
#include <optional>
#include <string_view>

#include "json/json.hpp"

namespace zelvo::listings {

// The result of a listing function, or nothing when `fn` is not one of them.
std::optional<json::Value> call(std::string_view fn, const json::Value& args);

}  // namespace zelvo::listings
