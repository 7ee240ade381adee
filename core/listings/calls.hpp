#pragma once
// The listing engines behind the batched entry point (see api/dispatch.hpp).
#include <optional>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace zelvo::listings {

// The result of a listing function, or nothing when `fn` is not one of them.
std::optional<json::Value> call(std::string_view fn, const json::Value& args);

// The names `call` answers, for the app's typed table of engine functions (checked against these).
std::vector<std::string_view> functionNames();

}  // namespace zelvo::listings
