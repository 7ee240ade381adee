#pragma once
// The small text rules around a translation: what counts as Japanese, the Japanese punctuation rewritten
// for readers of Latin, Cyrillic and Devanagari text, tidy spacing, and a capital letter at the start
// of a sentence.
#include <string>
#include <string_view>

#include "places/language.hpp"

namespace zelvo::translate {

// Holds a kana, kanji or half-width kana character (the middle dot and the long-vowel mark alone are
// punctuation here, not words).
bool hasJapanese(std::string_view text);

// 【 】 ・ ／ 。 、 as [ ] / / . , for every language but Chinese.
std::string rewritePunctuation(std::string_view text);

// Runs of spaces become one, no space stays before closing punctuation, and every line loses its
// leading and trailing spaces (line ends, "\r\n" included, are kept).
std::string tidySpaces(std::string_view text);

// The first letter in upper case, for the languages that write capitals (uz, en, ru, vi).
std::string capitalizeFirst(std::string_view text, places::Lang lang);

// The byte length of the UTF-8 sequence starting with `lead` (1 for stray bytes).
std::size_t utf8Length(unsigned char lead);

}  // namespace zelvo::translate
