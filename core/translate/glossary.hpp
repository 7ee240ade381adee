#pragma once
// The glossary of driving-job terms the fallback translator applies (generated at build time from
// translate/data/glossary.tsv). Rows are in the order they are applied: a longer phrase comes before
// any phrase it contains.
#include <span>
#include <string_view>

#include "places/language.hpp"

namespace zelvo::translate {

struct GlossaryEntry {
  std::string_view ja, uz, en, ru, zh, vi, ne;

  // The term in `lang`; English when that cell is empty.
  std::string_view in(places::Lang lang) const {
    std::string_view t;
    switch (lang) {
      case places::Lang::ja: return ja;
      case places::Lang::uz: t = uz; break;
      case places::Lang::en: t = en; break;
      case places::Lang::ru: t = ru; break;
      case places::Lang::zh: t = zh; break;
      case places::Lang::vi: t = vi; break;
      case places::Lang::ne: t = ne; break;
    }
    return t.empty() ? en : t;
  }
};

std::span<const GlossaryEntry> glossary();

}  // namespace zelvo::translate
