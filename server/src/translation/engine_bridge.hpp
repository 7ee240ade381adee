#pragma once
// Where listing translation asks the engine's offline rules, the same the app runs without a network.
#include <nlohmann/json.hpp>

#include "places/language.hpp"

namespace zelvo::server::translation::engine {

// {translated, complete, sentences, translatedSentences, untranslated} for the reader's fields.
nlohmann::json translateByRules(const nlohmann::json& fields, places::Lang lang);

}  // namespace zelvo::server::translation::engine
