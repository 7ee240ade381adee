#pragma once
// The engines behind one batched entry point: a list of calls in, a list of results out. The app's
// WebAssembly loader and the golden-case tests go through it, so both reach the engines the same way.
//
// Request: [{"fn": "localizeCity", "args": ["札幌市中央区", "en"]}, ...]
// Response: [{"ok": true, "value": "Chuo Ward, Sapporo"}, {"ok": false, "error": "unknown function"}, ...]
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace zelvo::api {

// One call; an unknown function or bad arguments give ok=false with a message.
json::Value call(std::string_view fn, const json::Value& args);

// Every function name `call` answers, sorted ("engineFunctions" answers this list to the app's tests).
std::vector<std::string> functionNames();

// A whole batch as JSON text; malformed input gives an error object, never a crash.
std::string callBatch(std::string_view requestJson);

}  // namespace zelvo::api
