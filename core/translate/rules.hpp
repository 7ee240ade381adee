#pragma once
// The listing translator's rule tables (generated at build time from translate/data/terms.tsv and
// translate/data/sentences.tsv). Cells keep the table's "|" between alternatives; lexicon.hpp splits them.
#include <span>
#include <string_view>

#include "places/language.hpp"

namespace zelvo::translate {

// One meaning of the trucking-ad vocabulary: the field codes that stand for it ("" when none, else
// comma-separated) and its forms in the seven languages.
struct TermRow {
  std::string_view codes;
  std::string_view cells[7];  // in the order of places::kAllLangs

  std::string_view in(places::Lang lang) const { return cells[static_cast<int>(lang)]; }
};

// One whole-clause pattern: the Japanese with its slots ({T}, {T2}, {T3}, {N}) and the six translations.
struct SentenceRow {
  std::string_view cells[7];

  std::string_view in(places::Lang lang) const { return cells[static_cast<int>(lang)]; }
};

std::span<const TermRow> termRows();
std::span<const SentenceRow> sentenceRows();

}  // namespace zelvo::translate
