#pragma once
// Yen amounts written the Japanese way, rewritten for readers of other languages: "25〜30万円" becomes
// "¥250,000 – ¥300,000", "28万円" "¥280,000" and "1,200円" "¥1,200". Chinese readers know 万, so for
// them the man-yen forms keep it and add the full amount: "25〜30万日元 (¥250,000〜¥300,000)".
#include <string>
#include <string_view>
#include <vector>

#include "places/language.hpp"

namespace zelvo::translate {

// A piece of text; `done` pieces are finished translations that later rules must not touch again.
struct Piece {
  std::string text;
  bool done = false;
};

// Splits `text` into untouched pieces and rewritten amounts (done).
std::vector<Piece> rewriteYenAmounts(std::string_view text, places::Lang lang);

// 250000 -> "250,000".
std::string groupThousands(long long value);

}  // namespace zelvo::translate
