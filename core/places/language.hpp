#pragma once
#include <array>
#include <string_view>

namespace zelvo::places {

// The seven UI languages, in the column order of the data files.
enum class Lang { ja, uz, en, ru, zh, vi, ne };
inline constexpr std::array<Lang, 7> kAllLangs = {Lang::ja, Lang::uz, Lang::en, Lang::ru, Lang::zh, Lang::vi, Lang::ne};
inline constexpr std::array<std::string_view, 7> kLangCodes = {"ja", "uz", "en", "ru", "zh", "vi", "ne"};

inline std::string_view langCode(Lang lang) { return kLangCodes[static_cast<int>(lang)]; }

// Lower-cased and cut at the first "-" or "_" ("en-US" -> en, "ZH_hans" -> zh); anything that is not
// one of the seven codes reads as Japanese.
inline Lang normalizeLanguage(std::string_view code) {
  const auto cut = code.find_first_of("-_");
  if (cut != std::string_view::npos) code = code.substr(0, cut);
  if (code.size() != 2) return Lang::ja;
  const char a = static_cast<char>(code[0] | 0x20), b = static_cast<char>(code[1] | 0x20);
  for (std::size_t i = 0; i < kLangCodes.size(); ++i)
    if (kLangCodes[i][0] == a && kLangCodes[i][1] == b) return kAllLangs[i];
  return Lang::ja;
}

}  // namespace zelvo::places
