#pragma once
// The desktop update feed, from manifests an operator drops into the release directory:
//   <target>-<arch>.json   a manifest for one platform key (per-platform or flat form), and/or
//   latest.json            the manifest served at /downloads/latest.json and used for any platform
//                          key without a file of its own.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace zelvo::server::updates {

// Major.minor.patch comparison: a leading "v" dropped, anything after "-" ignored, unreadable parts 0.
int compareVersions(const std::string& a, const std::string& b);

// Target and architecture words are lower-case letters, digits and "_" only (they name files).
bool isSafeWord(const std::string& s);

// The manifest to offer a client on target/arch running `current`, or nullopt when nothing newer
// exists for it (the endpoint answers 204).
std::optional<nlohmann::json> offerFor(const std::string& releaseDir, const std::string& target,
                                       const std::string& arch, const std::string& current);

// Reads a manifest file; nullopt when missing or not a JSON object with a version.
std::optional<nlohmann::json> readManifest(const std::string& path);

}  // namespace zelvo::server::updates
