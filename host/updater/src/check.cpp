#include "check.hpp"

#include "version.hpp"

namespace zelvo::updater {

std::optional<Release> checkForUpdate(const CheckSettings& settings, HttpClient& http, const Logger& log) {
  auto debug = [&](const std::string& line) { log(LogLevel::Debug, line); };
  auto error = [&](const std::string& line) { log(LogLevel::Error, line); };

  std::optional<Manifest> manifest;
  std::string rawJson;
  std::optional<std::string> lastCause;
  for (const auto& endpoint : settings.endpoints) {
    std::string url = substituteVariables(endpoint, settings.variables);
    if (std::string refused = checkUrl(url, settings.urlPolicy); !refused.empty()) {
      error("failed to check for updates: " + refused);
      lastCause = refused;
      continue;
    }
    HttpResponse response;
    try {
      response = http.getJson(url);
    } catch (const TransportError& e) {
      error(std::string("failed to check for updates: ") + e.what());
      lastCause = e.what();
      continue;
    }
    if (response.status == 204) {
      debug("update endpoint returned 204 No Content");
      return std::nullopt;
    }
    if (response.status < 200 || response.status > 299) {
      error("update endpoint did not respond with a successful status code");
      continue;
    }
    debug("update response: " + response.body);
    try {
      manifest = parseManifest(response.body);
      rawJson = response.body;
      debug("parsed release response " + manifest->version);
      break;
    } catch (const ManifestError& e) { error(std::string("failed to deserialize update response: ") + e.what()); }
  }
  if (!manifest) throw UpdaterError(lastCause.value_or("Could not fetch a valid release JSON from the remote"));

  if (compareVersions(manifest->version, settings.variables.currentVersion) <= 0) return std::nullopt;

  const auto& v = settings.variables;
  PackageRef package = selectPackage(*manifest, platformKeys(v.target, v.arch, v.bundleType), debug);
  if (std::string refused = checkUrl(package.url, settings.urlPolicy); !refused.empty()) throw UpdaterError(refused);
  return Release{manifest->version, v.currentVersion,   manifest->notes,
                 manifest->pubDate, std::move(package), std::move(rawJson)};
}

}  // namespace zelvo::updater
