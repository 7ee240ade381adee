/*
 * Bridges study progress between nlohmann JSON and the engine. Incoming JSON goes through
 * api::toEngine before the engine checks or normalizes it, and a typed state leaves as text
 * written by the engine's compact writer.
 */
#include "study/engine_bridge.hpp"

#include "api/engine_json.hpp"
#include "json/json.hpp"

namespace zelvo::server::study::engine {

namespace progress = zelvo::study;

std::optional<std::string> stateProblem(const nlohmann::json& raw) {
  return progress::compactStateProblem(api::toEngine(raw));
}

progress::ProgressState readState(const nlohmann::json& raw, std::int64_t nowMs) {
  const json::Value value = api::toEngine(raw);
  // A non-object value, or one without "stats", gives no last study day instead of failing.
  const json::Value* stats = value.isObject() ? value.find("stats") : nullptr;
  const progress::Today today{std::string(stats ? stats->str("lastStudyDate") : std::string_view()), nowMs};
  return progress::normalizeProgressState(value, today);
}

std::string compactText(const progress::ProgressState& state) {
  return json::write(progress::progressToCompact(state));
}

}  // namespace zelvo::server::study::engine
