#pragma once
// Where study progress meets the engine's progress rules: states read from the devices and from storage
// become the engine's typed state, and a merged state is written back in the engine's compact form.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "study/progress_state.hpp"

namespace zelvo::server::study::engine {

// What is wrong with a device's compact state, or nothing.
std::optional<std::string> stateProblem(const nlohmann::json& raw);

// The state normalized by the engine. The server has no learner's calendar: streaks are kept as the
// devices counted them (each device revalidates against its own date when it reads), so "today" is the
// state's own last study day.
zelvo::study::ProgressState readState(const nlohmann::json& raw, std::int64_t nowMs);

// The compact text stored for a state.
std::string compactText(const zelvo::study::ProgressState& state);

}  // namespace zelvo::server::study::engine
