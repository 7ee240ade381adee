#pragma once
// The study engines behind the batched entry point (see api/dispatch.hpp). Every call that depends on
// time takes the clock (epoch milliseconds) and, where days matter, the learner's local date (YYYY-MM-DD).
#include <optional>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace zelvo::study {

// The result of a study function, or nothing when `fn` is not one of them.
std::optional<json::Value> call(std::string_view fn, const json::Value& args);

// The names `call` answers, for the app's typed table of engine functions (checked against these).
std::vector<std::string_view> functionNames();

// The names `call` answers.
std::vector<std::string_view> functionNames();

}  // namespace zelvo::study
