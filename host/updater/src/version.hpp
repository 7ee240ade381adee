#pragma once
#include <string_view>

namespace zelvo::updater {

struct Version {
  long major = 0;
  long minor = 0;
  long patch = 0;
};

// Lenient on purpose: release feeds hand out "v1.4.0", "1.4.0-beta" or "1.4"; pre-release and build tags are
// ignored so that a beta never ranks above or below its final release.
Version parseVersion(std::string_view text);

// <0 when a is older than b, 0 when equal, >0 when newer.
int compareVersions(std::string_view a, std::string_view b);

}  // namespace zelvo::updater
