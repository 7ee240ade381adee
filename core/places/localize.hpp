#pragma once
// Place names in the reader's language: prefectures, cities and wards, lines, stations, and the place
// names inside free text. Results are memoised per kind, text and language (the memo stops taking new
// entries at 8,000 so a long session cannot grow it without bound).
#include <cstdint>
#include <string>
#include <string_view>

#include "places/language.hpp"

namespace zelvo::places {

std::string localizePrefecture(std::string_view value, Lang lang);
std::string localizeCity(std::string_view value, Lang lang);
std::string localizeLine(std::string_view value, Lang lang, bool withOperator = false);
std::string localizeStation(std::string_view value, Lang lang);
// One leftmost-longest pass over the text with every known Japanese place string, so replaced text is
// never matched again.
std::string localizeFreeText(std::string_view text, Lang lang);

std::string formatCount(std::int64_t n, Lang lang);
std::string formatMoreCount(std::int64_t n, Lang lang);

inline constexpr std::size_t kLocalizeMemoLimit = 8000;
std::size_t localizeMemoSize();

}  // namespace zelvo::places
