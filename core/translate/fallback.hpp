#pragma once
// The translation a listing gets when no translation service answers: the rule translator (sentence
// rules, the glossary and term vocabulary, yen amounts, place names) applied to the fields a reader
// sees. Pure functions; the app and the server share them.
#include <optional>
#include <string>
#include <string_view>

#include "json/json.hpp"
#include "places/language.hpp"

namespace zelvo::translate {

// uz, en, ru, zh, vi or ne (upper case and region suffixes allowed: "en-US"); nothing for Japanese
// and for languages the rules do not cover, whose readers get the text unchanged.
std::optional<places::Lang> fallbackLanguage(std::string_view code);

// One text in `lang`; sentences the rules do not cover stay in Japanese behind the untranslated mark.
std::string translateFallbackText(std::string_view text, places::Lang lang);

// The listing fields a reader sees (title, name, salary, price, location, description, workplaceScope,
// dutiesScope, renewalLimit, and each course's name, title, price, duration and note), translated;
// every other key and every non-text value is kept as it is.
json::Value translateListingFallback(const json::Value& fields, places::Lang lang);

// The same with an account of it: {translated: <the fields as above>, complete, sentences, translatedSentences,
// untranslated: {<field>: [<Japanese sentence> …]}} (a course's field reads "courses.<i>.<field>").
// `complete` is true when every sentence that holds Japanese was translated.
json::Value translateListingWithCoverage(const json::Value& fields, places::Lang lang);

}  // namespace zelvo::translate
