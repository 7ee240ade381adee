#include "version.hpp"

#include <limits>

namespace zelvo::updater {

namespace {

// Reads the leading digits of one dotted part; a part without leading digits counts 0.
long readPart(std::string_view part) {
  long value = 0;
  for (char c : part) {
    if (c < '0' || c > '9') break;
    if (value > (std::numeric_limits<long>::max() - 9) / 10) return std::numeric_limits<long>::max();
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

Version parseVersion(std::string_view text) {
  if (!text.empty() && (text.front() == 'v' || text.front() == 'V')) text.remove_prefix(1);
  if (auto dash = text.find('-'); dash != std::string_view::npos) text = text.substr(0, dash);
  long parts[3] = {0, 0, 0};
  for (int i = 0; i < 3 && !text.empty(); ++i) {
    auto dot = text.find('.');
    parts[i] = readPart(text.substr(0, dot));
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return {parts[0], parts[1], parts[2]};
}

int compareVersions(std::string_view a, std::string_view b) {
  Version x = parseVersion(a), y = parseVersion(b);
  if (x.major != y.major) return x.major < y.major ? -1 : 1;
  if (x.minor != y.minor) return x.minor < y.minor ? -1 : 1;
  if (x.patch != y.patch) return x.patch < y.patch ? -1 : 1;
  return 0;
}

}  // namespace zelvo::updater
