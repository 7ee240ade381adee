#pragma once
// Search text of a listing: its address texts as written, localized into the reader's language and
// English, plus every name of its prefectures and cities, so a reader finds "Sapporo" in 札幌市.
#include <string>
#include <string_view>

#include "json/json.hpp"
#include "places/language.hpp"

namespace zelvo::places {

std::string buildSearchHaystack(const json::Value& listing, Lang lang);
// Every token of the query (split on white space, ",", "、", "・", "/", "／") occurs in the haystack.
bool matchSearchText(std::string_view haystack, std::string_view query);

}  // namespace zelvo::places
