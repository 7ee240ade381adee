#pragma once
// Bounded nesting for JSON read from outside. nlohmann parses without recursion, but copying, comparing
// and dumping a parsed value recurse once per level, so a body of a few hundred kilobytes of "[" would
// exhaust the stack of whichever handler touched it. Every text is measured before it is parsed.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace zelvo::server {

// Deep enough for every record the app sends (profiles nest a handful of levels), the same bound the
// engine's own parser applies.
inline constexpr std::size_t kMaxJsonDepth = 64;

// True when no array or object in `text` is nested deeper than `maxDepth` (brackets inside strings do
// not count). Linear, allocation-free, and safe on any bytes: it does not validate the JSON.
bool jsonDepthWithin(std::string_view text, std::size_t maxDepth = kMaxJsonDepth);

// nlohmann::json::parse without exceptions that also refuses over-deep texts: a discarded value for
// both, like parse(text, nullptr, false).
nlohmann::json parseJsonBounded(std::string_view text, std::size_t maxDepth = kMaxJsonDepth);

}  // namespace zelvo::server
