#pragma once
#include <string>

#include "updater.hpp"

namespace zelvo::updater {

// The settings this host was built with: endpoints, public key and the development switch come from the build
// configuration, target/arch/installer kind from the compiler's platform.
UpdaterSettings buildSettings(std::string currentVersion);

}  // namespace zelvo::updater
