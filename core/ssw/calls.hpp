#pragma once
// The skilled-worker rules behind the batched entry point (see api/dispatch.hpp). Facts are merged
// (applicantInfo, sswDraft, sswPassport, own fields) before every rule; options carry the target
// sector and "today" as referenceDate or nowMillis.
#include <optional>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace zelvo::ssw {

// The result of a skilled-worker function, or nothing when `fn` is not one of them.
std::optional<json::Value> call(std::string_view fn, const json::Value& args);

// The names `call` answers, for the app's typed table of engine functions (checked against these).
std::vector<std::string_view> functionNames();

}  // namespace zelvo::ssw
