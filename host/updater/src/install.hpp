#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "log.hpp"

namespace zelvo::updater {

struct InstallRequest {
  std::string version;
  std::string fileName;  // entry name inside a zip package, else the last path segment of the package URL
  std::vector<uint8_t> bytes;
};

// The platform step that puts a verified package into effect.
class Installer {
 public:
  virtual ~Installer() = default;
  // Which entry of a zip package carries what this platform installs.
  virtual bool wantsArchiveEntry(std::string_view name) const = 0;
  // Returns when the package is installed; the Windows step never returns on success (the process exits).
  virtual void install(const InstallRequest& request) = 0;
};

// Linux: the package is the new host executable; it atomically replaces `executable` and returns, and the
// application restarts through the process extension.
std::unique_ptr<Installer> makeReplaceExecutableInstaller(std::filesystem::path executable, Logger log);

// Windows: writes the installer into a fresh temporary directory, runs `beforeExit`, hands the installer this
// program's own arguments and exits with code 0 once the shell started it.
std::unique_ptr<Installer> makeShellInstaller(std::string productName, std::function<void()> beforeExit, Logger log);

// The installer for the platform this host is built for.
std::unique_ptr<Installer> makePlatformInstaller(std::string productName, std::function<void()> beforeExit, Logger log);

}  // namespace zelvo::updater
