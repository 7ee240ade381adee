/*
 * Gathers a listing's Japanese text fields and its code fields. It then collects every lexicon
 * meaning matched either by code or by a Japanese form found in the normalised text, and returns
 * all their words joined by spaces. addStrings feeds both collections from string, array and
 * object values.
 */
#include "translate/vocabulary.hpp"

#include <set>
#include <vector>

#include "text/normalize.hpp"
#include "translate/lexicon.hpp"

namespace zelvo::translate {
namespace {

using json::Value;

// A string value or a string array item goes to both texts and codes. Object items contribute only
// their objectKeys fields, so with an empty key list they add nothing.
void addStrings(const Value* v, std::initializer_list<std::string_view> objectKeys, std::string& texts,
                std::vector<std::string>& codes) {
  if (!v) return;
  auto add = [&](std::string_view s) {
    texts.append(s).push_back(' ');
    codes.emplace_back(s);
  };
  if (v->isString()) add(v->asString());
  if (!v->isArray()) return;
  for (const auto& item : v->items()) {
    if (item.isString()) add(item.asString());
    if (item.isObject())
      for (auto key : objectKeys)
        if (auto s = item.str(key); !s.empty()) add(s);
  }
}

}  // namespace

std::string vocabularyWords(const Value& listing) {
  if (!listing.isObject()) return {};
  std::string texts;
  std::vector<std::string> codes;
  for (const char* key : {"title", "name", "description", "type", "hours", "workHours", "truckType"})
    if (auto s = listing.str(key); !s.empty()) texts.append(s).push_back(' ');
  for (const char* key : {"subcategory", "subCategory", "category"})
    if (auto s = listing.str(key); !s.empty()) codes.emplace_back(s);
  for (const char* key : {"tags", "features", "benefits"}) addStrings(listing.find(key), {}, texts, codes);
  for (const char* key : {"licenses", "license", "licenseKeys"})
    addStrings(listing.find(key), {"license", "key"}, texts, codes);
  addStrings(listing.find("courses"), {"name", "title", "license", "key"}, texts, codes);

  const Lexicon& lexicon = Lexicon::instance();
  // The set merges a meaning that is reached both by code and by text; words come out in pointer
  // order, not in the order they were found.
  std::set<const Meaning*> found;
  for (auto& code : codes) {
    if (const Meaning* m = lexicon.byCode(code)) found.insert(m);
    else if (const Meaning* lower = lexicon.byCode(text::toLowerCase(code))) found.insert(lower);
  }
  const std::string normalized = text::normalizeCompat(texts);
  for (const auto& m : lexicon.meanings())
    for (auto form : m.jaForms)
      if (normalized.find(form) != std::string::npos) {
        found.insert(&m);
        break;
      }

  std::string out;
  for (const Meaning* m : found)
    for (auto word : m->words) (out += out.empty() ? "" : " ") += word;
  return out;
}

}  // namespace zelvo::translate
