#pragma once
// Small string helpers shared by the place engines (UTF-8 byte strings throughout).
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::places {

inline bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
inline bool endsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
inline bool contains(std::string_view s, std::string_view p) { return s.find(p) != std::string_view::npos; }

std::string replaceAll(std::string s, std::string_view from, std::string_view to);
std::vector<std::string_view> split(std::string_view s, char sep);
// Splits on any of the given separators (UTF-8 strings); empty pieces are dropped, pieces trimmed.
std::vector<std::string> splitAny(std::string_view s, const std::vector<std::string_view>& seps);
std::string trim(std::string_view s);
std::string lower(std::string_view s);
// Drops the final code point ("東京都" -> "東京").
std::string_view dropLastCodePoint(std::string_view s);
// Code points of the text (for length ordering as the app counts it).
std::size_t lengthOf(std::string_view s);
// Removes "(...)" and "（...）" parts.
std::string removeBracketed(std::string_view s);
// Removes a bracketed part at the end ("東京都 (Tokyo)" -> "東京都").
std::string dropTrailingBracket(std::string_view s);
std::string capitalizeFirst(std::string_view s);

}  // namespace zelvo::places
