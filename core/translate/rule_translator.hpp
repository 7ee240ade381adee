#pragma once
// The listing translator: Japanese job-ad text into uz, en, ru, zh, vi or ne by rules, sentence by
// sentence. A clause (the text between 。 and 、) is translated when it is made only of words the
// vocabulary knows (with yen amounts, numbers, Latin words and place names between them), when a
// sentence rule matches it whole, or when it is a place or address the place tables know. Anything else stays in
// Japanese behind a mark, and the answer says how many sentences were translated, so no reader takes a
// half-translated ad for a whole one.
#include <string>
#include <string_view>
#include <vector>

#include "places/language.hpp"

namespace zelvo::translate {

// Put before every clause left in Japanese.
inline constexpr std::string_view kUntranslatedMark = "[JA]";

struct TextTranslation {
  std::string text;
  int sentences = 0;                      // sentences that hold Japanese
  int translated = 0;                     // of those, the ones translated whole
  std::vector<std::string> untranslated;  // the source of every sentence left wholly or partly in Japanese
};

// `lang` Japanese gives the text back unchanged (and counted as translated).
TextTranslation translateText(std::string_view text, places::Lang lang);

}  // namespace zelvo::translate
