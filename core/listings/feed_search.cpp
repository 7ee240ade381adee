#include "listings/feed_search.hpp"

#include <unordered_set>
#include <vector>

#include "listings/text_scan.hpp"
#include "places/search.hpp"
#include "text/normalize.hpp"
#include "translate/vocabulary.hpp"

namespace zelvo::listings {
namespace {

using json::Value;

std::string ownTexts(const Value& job) {
  std::vector<std::string> parts;
  for (const char* key : {"title", "company"})
    if (auto s = job.str(key); !s.empty()) parts.emplace_back(s);
  if (const Value* d = job.find("agencyDisclosure"); d && d->isObject()) {
    for (const char* key : {"agencyName", "mhlwLicenseNumber"})
      if (auto s = d->str(key); !s.empty()) parts.emplace_back(s);
  }
  if (lowerAscii(job.str("listingSource")) == "agency") parts.emplace_back("agency 人材紹介 agentlik агентство");
  return [&] {
    std::string out;
    for (auto& p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
  }();
}

std::string tailTexts(const Value& job) {
  std::string out(job.str("description"));
  const Value* salary = job.find("salary");
  if (salary && salary->isString()) out += " " + salary->asString();
  else if (salary && salary->isObject()) out += " " + std::string(salary->str("text"));
  for (auto& tag : stringsOf(job.find("tags"))) out += " " + tag;
  // Job type, licences and ad words in every language, so "taxi" or "такси" finds タクシー.
  out += " " + translate::vocabularyWords(job);
  return out;
}

}  // namespace

std::string feedSearchHaystack(const Value& job, places::Lang lang) {
  if (!job.isObject()) return {};
  return text::searchKey(ownTexts(job) + " " + places::buildSearchHaystack(job, lang) + " " + tailTexts(job));
}

std::string feedSearchHaystackAllLanguages(const Value& job) {
  if (!job.isObject()) return {};
  std::string places;
  for (auto lang : places::kAllLangs) places += " " + places::buildSearchHaystack(job, lang);
  // The seven haystacks repeat most words (every prefecture name seven times over). A query word never
  // holds white space, so it occurs in the text exactly when it occurs in one of its words: each word
  // is kept once, which keeps the stored text short without changing what it matches.
  const std::string all = text::searchKey(ownTexts(job) + places + " " + tailTexts(job));
  std::string out;
  std::unordered_set<std::string_view> seen;
  std::size_t i = 0;
  while (i < all.size()) {
    while (i < all.size() && all[i] == ' ') ++i;
    std::size_t end = i;
    while (end < all.size() && all[end] != ' ') ++end;
    if (end > i) {
      const std::string_view word(all.data() + i, end - i);
      if (seen.insert(word).second) (out += out.empty() ? "" : " ") += word;
    }
    i = end;
  }
  return out;
}

bool matchesFeedSearch(const Value& job, std::string_view query, places::Lang lang) {
  return places::matchSearchText(feedSearchHaystack(job, lang), query);
}

}  // namespace zelvo::listings
