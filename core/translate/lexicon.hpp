#pragma once
// The vocabulary of trucking job ads in the seven languages, from the glossary and the term table: the
// translator looks Japanese words up here, and the listing search adds every language's words for the
// meanings a listing mentions. Built once, on first use, from the compiled-in tables.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "places/language.hpp"

namespace zelvo::translate {

struct Meaning {
  std::array<std::string_view, 7> display;  // the translation shown, per language (places::kAllLangs order)
  std::vector<std::string_view> jaForms;    // every Japanese spelling
  std::vector<std::string_view> words;      // every spelling in every language (search)
  std::vector<std::string_view> codes;      // field values that stand for it (lic_oogata, driver_taxi …)

  std::string_view in(places::Lang lang) const { return display[static_cast<int>(lang)]; }
};

class Lexicon {
 public:
  static const Lexicon& instance();

  // The meaning of the longest Japanese form that starts at `pos`, and that form's length in bytes.
  const Meaning* longestAt(std::string_view text, std::size_t pos, std::size_t* length) const;
  // The meaning whose form is exactly `text`.
  const Meaning* exactly(std::string_view text) const;
  // The meaning a field code stands for.
  const Meaning* byCode(std::string_view code) const;

  std::span<const Meaning> meanings() const { return meanings_; }

 private:
  Lexicon();
  std::vector<Meaning> meanings_;
  std::unordered_map<std::string_view, std::size_t> byForm_, byCode_;
  std::vector<std::size_t> formLengths_;  // distinct form lengths, longest first
};

// "a|b|c" -> {a, b, c}.
std::vector<std::string_view> alternatives(std::string_view cell);

}  // namespace zelvo::translate
