#pragma once
// The one crossing between the server's JSON (nlohmann) and the engine's own value type, which the
// shared rules in core/ take and return. Only the feature bridges (`<feature>/engine_bridge.*`) call it:
// everything else in the server speaks nlohmann.
#include <nlohmann/json.hpp>

#include "json/json.hpp"

namespace zelvo::server::api {

// Values nested deeper than the body reader lets in become null instead of recursing further.
zelvo::json::Value toEngine(const nlohmann::json& value);
// Whole numbers come back as integers, so "300000" is not written back as "300000.0".
nlohmann::json fromEngine(const zelvo::json::Value& value);

}  // namespace zelvo::server::api
