#pragma once
// Yen amounts written the Japanese way, rewritten for readers of other languages: "25〜30万円" becomes
// "¥250,000 – ¥300,000", "28万円" "¥280,000" and "1,200円" "¥1,200". Chinese readers know 万, so for
// them the man-yen forms keep it and add the full amount: "25〜30万日元 (¥250,000〜¥300,000)".
#include <optional>
#include <string>
#include <string_view>

#include "places/language.hpp"

namespace zelvo::translate {

// A yen amount or range written the Japanese way that starts at `pos` ("35万円〜45万円", "25〜30万円",
// "1,400円", an open "15,000円〜"): the byte after it and its text for `lang`; nothing when no amount
// starts there.
struct YenAmount {
  std::size_t end = 0;
  std::string text;
};
std::optional<YenAmount> yenAmountAt(std::string_view text, std::size_t pos, places::Lang lang);

// A number as written (ASCII or full-width digits, "," between groups, an optional fraction) starting at
// `pos`: the byte after it and its ASCII form.
std::optional<std::pair<std::size_t, std::string>> writtenNumberAt(std::string_view text, std::size_t pos);

// 250000 -> "250,000".
std::string groupThousands(long long value);

}  // namespace zelvo::translate
