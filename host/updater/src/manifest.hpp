#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "error.hpp"

namespace zelvo::updater {

struct PackageRef {
  std::string url;
  std::string signature;  // base64 text of the minisign signature file
};

// A release as announced by the update feed, either with one package (flat form) or with one per platform key.
struct Manifest {
  std::string version;
  std::string notes;
  std::optional<std::string> pubDate;
  std::optional<PackageRef> package;            // flat form
  std::map<std::string, PackageRef> platforms;  // per-platform form
};

class ManifestError : public UpdaterError {
 public:
  using UpdaterError::UpdaterError;
};

// Throws ManifestError with a message naming the offending field.
Manifest parseManifest(std::string_view json);

// Platform keys in the order they are tried: "<target>-<arch>-<installer>", then "<target>-<arch>".
std::vector<std::string> platformKeys(std::string_view target, std::string_view arch, std::string_view installer);

// Picks the package for this host; the log receives one line per key searched. Throws UpdaterError when the
// per-platform form has none of the keys.
template <class Log>
PackageRef selectPackage(const Manifest& manifest, const std::vector<std::string>& keys, Log&& log);

bool isRfc3339DateTime(std::string_view text);

std::string missingPlatformsMessage(const std::vector<std::string>& keys);

template <class Log>
PackageRef selectPackage(const Manifest& manifest, const std::vector<std::string>& keys, Log&& log) {
  if (manifest.package) return *manifest.package;
  for (const auto& key : keys) {
    log("Searching for updater target '" + key + "' in release data");
    if (auto it = manifest.platforms.find(key); it != manifest.platforms.end()) return it->second;
  }
  throw UpdaterError(missingPlatformsMessage(keys));
}

}  // namespace zelvo::updater
