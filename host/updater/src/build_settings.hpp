#pragma once
#include <string>
#include <vector>

#include "updater.hpp"

namespace zelvo::updater {

// The settings this host was built with: endpoints, public key and the development switch come from the build
// configuration, target/arch/installer kind from the compiler's platform.
UpdaterSettings buildSettings(std::string currentVersion);

// What this build accepts that a release build refuses (a generated development key, plain http on
// loopback), one sentence each; empty for a release build. The host prints them at start-up.
std::vector<std::string> developmentBuildWarnings();

}  // namespace zelvo::updater
