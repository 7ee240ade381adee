#pragma once
// The translation a listing gets when no translation service answers: yen amounts rewritten, the
// glossary's driving-job terms replaced, Japanese punctuation made readable in Latin, Cyrillic and
// Devanagari text, and the spacing tidied. Pure functions; the app and the server share them.
#include <optional>
#include <string>
#include <string_view>

#include "json/json.hpp"
#include "places/language.hpp"

namespace zelvo::translate {

// uz, en, ru, zh, vi or ne (upper case and region suffixes allowed: "en-US"); nothing for Japanese
// and for languages the glossary does not cover, whose readers get the text unchanged.
std::optional<places::Lang> fallbackLanguage(std::string_view code);

// One text in `lang`.
std::string translateFallbackText(std::string_view text, places::Lang lang);

// The listing fields a reader sees (title, name, salary, price, location, description, workplaceScope,
// dutiesScope, renewalLimit, and each course's name, title, price, duration and note), translated;
// every other key and every non-text value is kept as it is.
json::Value translateListingFallback(const json::Value& fields, places::Lang lang);

}  // namespace zelvo::translate
