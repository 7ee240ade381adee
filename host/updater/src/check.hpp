#pragma once
#include <optional>
#include <string>
#include <vector>

#include "endpoint.hpp"
#include "http.hpp"
#include "log.hpp"
#include "manifest.hpp"

namespace zelvo::updater {

struct CheckSettings {
  std::vector<std::string> endpoints;  // tried in order, with {{…}} variables
  EndpointVariables variables;         // current version, target, arch, installer kind
  UrlPolicy urlPolicy;
};

struct Release {
  std::string version;
  std::string currentVersion;
  std::string notes;
  std::optional<std::string> pubDate;
  PackageRef package;
  std::string rawJson;
};

// Asks the endpoints in order for a manifest. nullopt: no update (204 from an endpoint, or the offered version is
// not newer than the running one). Throws UpdaterError when no endpoint gave a usable manifest or the manifest
// has no package for this platform.
std::optional<Release> checkForUpdate(const CheckSettings& settings, HttpClient& http, const Logger& log);

}  // namespace zelvo::updater
