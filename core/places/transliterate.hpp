#pragma once
// Script conversion of romanised place names for Russian and Nepali readers, and the Chinese forms of
// Japanese place names.
#include <string>
#include <string_view>

namespace zelvo::places {

struct Registry;

// Per word (spaces and "-" kept): "JR"/"IR" upper-cased, numbers kept, the Russian exception table
// first, else a Polivanov-style longest-match transliteration; the first letter capitalised.
std::string toCyrillic(std::string_view romaji);

// The same structure with the Nepali exception table and a Devanagari syllable table; digits become
// Devanagari digits.
std::string toDevanagari(std::string_view romaji);

// Whole-name map first, then ordered substring replacements (駅 -> 站, 県 -> 县 …).
std::string toChineseForms(std::string_view text);

// Western digits to Devanagari digits.
std::string devanagariDigits(std::string_view text);

// The same against a given registry (used while the registry itself is being built).
std::string toCyrillic(std::string_view romaji, const Registry& reg);
std::string toDevanagari(std::string_view romaji, const Registry& reg);
std::string toChineseForms(std::string_view text, const Registry& reg);

}  // namespace zelvo::places
