#pragma once
// The text a job is searched by in the feed: its title, company and agency names, the place haystack
// (address texts in the reader's language and English, every name of its prefectures and cities), its
// description, salary and tags, and the words of its job type, licences and ad vocabulary in all seven
// languages. The server's `q` and the app's search box read the same text.
#include <string>
#include <string_view>

#include "json/json.hpp"
#include "places/language.hpp"

namespace zelvo::listings {

std::string feedSearchHaystack(const json::Value& job, places::Lang lang);

// The haystack for a reader of any language: the place names in all seven (the server does not know
// the reader's language, and a query in any of them must find the job).
std::string feedSearchHaystackAllLanguages(const json::Value& job);

// The search rule itself: every word of `query` occurs in the job's haystack for `lang`.
bool matchesFeedSearch(const json::Value& job, std::string_view query, places::Lang lang);

}  // namespace zelvo::listings
