/*
 * Converts the listing fields to the engine's JSON, runs its offline listing rules for lang, and
 * converts the result back.
 */
#include "translation/engine_bridge.hpp"

#include "api/engine_json.hpp"
#include "translate/fallback.hpp"

namespace zelvo::server::translation::engine {

nlohmann::json translateByRules(const nlohmann::json& fields, places::Lang lang) {
  return api::fromEngine(translate::translateListingWithCoverage(api::toEngine(fields), lang));
}

}  // namespace zelvo::server::translation::engine
