#pragma once
// Small readers over UTF-8 text and loosely typed listing fields, shared by the listing rules.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace zelvo::listings {

// Length of the first of `prefixes` that `s` starts with; 0 when none.
std::size_t matchPrefix(std::string_view s, std::initializer_list<std::string_view> prefixes);
inline bool startsWithAny(std::string_view s, std::initializer_list<std::string_view> prefixes) {
  return matchPrefix(s, prefixes) > 0;
}
bool containsAny(std::string_view s, std::initializer_list<std::string_view> words);

std::string lowerAscii(std::string_view s);
// Removes "(…)" and "（…）" parts.
std::string removeBracketed(std::string_view s);

// A number from a number or a numeric string ("250,000", "¥ 1200"); 0 when neither.
double numberField(const json::Value& record, std::string_view key);
double numberOf(const json::Value* v);
// True only for a JSON true.
bool isTrue(const json::Value& record, std::string_view key);
// The strings of an array field, or the string itself as a one-item list.
std::vector<std::string> stringsOf(const json::Value* v);
// A string field, or "" (numbers and other types read as "").
std::string_view text(const json::Value& record, std::string_view key);

}  // namespace zelvo::listings
