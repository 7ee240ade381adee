#pragma once
// Reading the query string of list requests and the ISO times of `since`.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::server::listings {

// name -> value, "+" read as a space and %XX decoded; the last value of a repeated name wins. Malformed
// escapes leave the value as sent.
std::map<std::string, std::string> parseQuery(std::string_view query);

// "2026-03-01T09:30:00.123Z", "2026-03-01T18:30:00+09:00" or milliseconds since the epoch.
std::optional<std::int64_t> parseTimeMs(std::string_view text);

}  // namespace zelvo::server::listings
