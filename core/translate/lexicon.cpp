#include "translate/lexicon.hpp"

#include <algorithm>

#include "translate/glossary.hpp"
#include "translate/rules.hpp"

namespace zelvo::translate {

using places::Lang;

std::vector<std::string_view> alternatives(std::string_view cell) {
  std::vector<std::string_view> out;
  while (!cell.empty()) {
    const auto bar = cell.find('|');
    const auto part = cell.substr(0, bar);
    if (!part.empty()) out.push_back(part);
    if (bar == std::string_view::npos) break;
    cell.remove_prefix(bar + 1);
  }
  return out;
}

Lexicon::Lexicon() {
  for (const auto& g : glossary()) {
    Meaning m;
    for (Lang lang : places::kAllLangs) {
      m.display[static_cast<int>(lang)] = g.in(lang);
      m.words.push_back(g.in(lang));
    }
    m.jaForms.push_back(g.ja);
    meanings_.push_back(std::move(m));
  }
  for (const auto& row : termRows()) {
    Meaning m;
    for (Lang lang : places::kAllLangs) {
      const auto forms = alternatives(row.in(lang));
      m.display[static_cast<int>(lang)] = forms.empty() ? std::string_view() : forms.front();
      m.words.insert(m.words.end(), forms.begin(), forms.end());
    }
    m.jaForms = alternatives(row.in(Lang::ja));
    for (auto code : alternatives(row.codes)) {
      // Codes are comma-separated in the table.
      while (!code.empty()) {
        const auto comma = code.find(',');
        m.codes.push_back(code.substr(0, comma));
        if (comma == std::string_view::npos) break;
        code.remove_prefix(comma + 1);
      }
    }
    meanings_.push_back(std::move(m));
  }
  for (std::size_t i = 0; i < meanings_.size(); ++i) {
    for (auto form : meanings_[i].jaForms) {
      byForm_.emplace(form, i);  // the tables' checker keeps forms unique; the first row wins otherwise
      if (std::find(formLengths_.begin(), formLengths_.end(), form.size()) == formLengths_.end())
        formLengths_.push_back(form.size());
    }
    for (auto code : meanings_[i].codes) byCode_.emplace(code, i);
  }
  std::sort(formLengths_.rbegin(), formLengths_.rend());
}

const Lexicon& Lexicon::instance() {
  static const Lexicon lexicon;
  return lexicon;
}

const Meaning* Lexicon::longestAt(std::string_view text, std::size_t pos, std::size_t* length) const {
  for (const std::size_t n : formLengths_) {
    if (pos + n > text.size()) continue;
    const auto it = byForm_.find(text.substr(pos, n));
    if (it == byForm_.end()) continue;
    *length = n;
    return &meanings_[it->second];
  }
  return nullptr;
}

const Meaning* Lexicon::exactly(std::string_view text) const {
  const auto it = byForm_.find(text);
  return it == byForm_.end() ? nullptr : &meanings_[it->second];
}

const Meaning* Lexicon::byCode(std::string_view code) const {
  const auto it = byCode_.find(code);
  return it == byCode_.end() ? nullptr : &meanings_[it->second];
}

}  // namespace zelvo::translate
