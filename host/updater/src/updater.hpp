#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "check.hpp"
#include "http.hpp"
#include "install.hpp"
#include "log.hpp"
#include "minisign.hpp"

namespace zelvo::updater {

struct UpdaterSettings {
  std::vector<std::string> endpoints;
  std::string publicKey;  // base64 of the minisign public key file
  std::string currentVersion;
  std::string target;      // "windows", "linux"
  std::string arch;        // "x86_64", "x86", "arm", "aarch64"
  std::string bundleType;  // installer kind: "nsis", "msi", "appimage", …
  bool allowLoopbackHttp = false;
};

// The host's self-update facility: "check" finds a release and keeps it under a numeric handle,
// "download_and_install" fetches, verifies and installs the release behind a handle.
// Safe to call from several runtime threads; each command works on its own release.
class Updater {
 public:
  // Throws UpdaterError for a configuration that could never work (bad key, endpoint that is not https).
  Updater(UpdaterSettings settings, std::shared_ptr<HttpClient> http, std::shared_ptr<Installer> installer, Logger log);

  // null when there is no update, else {rid, currentVersion, version, date, body, rawJson}.
  nlohmann::json check();

  // Streams {"event":"Started","data":{"contentLength"?}}, {"event":"Progress","data":{"chunkLength"}} and
  // {"event":"Finished"} to onEvent. Throws UpdaterError; nothing is installed unless every check passed.
  // Installs happen one at a time, and once a release is installed (waiting for a restart) only a newer
  // one may follow: a handle from an earlier check can neither install the same release again nor put
  // an older one over it.
  void downloadAndInstall(uint64_t rid, const std::function<void(const nlohmann::json&)>& onEvent);

 private:
  Release releaseFor(uint64_t rid);
  // The version the program on disk has: the installed release, else the running one.
  std::string versionOnDisk();
  void refuseUnlessNewerThanDisk(const Release& release);

  UpdaterSettings settings_;
  MinisignPublicKey key_;
  std::shared_ptr<HttpClient> http_;
  std::shared_ptr<Installer> installer_;
  Logger log_;
  std::mutex mutex_;
  uint64_t nextRid_ = 1;
  std::map<uint64_t, Release> pending_;
  std::optional<std::string> installedVersion_;  // guarded by mutex_
  std::mutex installMutex_;                      // held while a package is put into effect
};

// Verifies a downloaded package against its release: signature by `key`, and the version named in the trusted
// comment equal to the manifest's, so a genuine older package cannot be replayed under a newer version number.
void verifyPackage(const MinisignPublicKey& key, const Release& release, std::span<const uint8_t> bytes);

}  // namespace zelvo::updater
