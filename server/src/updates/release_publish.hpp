#pragma once
// Publishing a signed desktop release into the release directory the update feed reads:
//   <releaseDir>/packages/<file>     the package itself (served as /downloads/packages/<file>)
//   <releaseDir>/<target>-<arch>.json  per-platform manifest when --target/--arch are given
//   <releaseDir>/latest.json         flat manifest otherwise (and with --latest as well)
// The version comes from the signature's trusted comment ("version:1.4.0"), which the desktop host also
// requires to match the manifest, so a release can never be published under a version it was not signed for.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace zelvo::server::updates {

struct PublishRequest {
  std::filesystem::path package;
  std::filesystem::path signature;  // the .minisig file written by minisign
  std::string url;                  // where hosts download the package; default from baseUrl
  std::string baseUrl;              // e.g. https://api.example.jp → <baseUrl>/downloads/packages/<file>
  std::string target, arch, installer;
  std::string notes;
  std::string pubDate;    // RFC 3339; default now
  std::string publicKey;  // base64 of the minisign public key file; when set the signature is checked
  bool alsoLatest = false;
};

struct PublishResult {
  std::string version;
  std::vector<std::filesystem::path> manifests;
  std::filesystem::path storedPackage;
};

// Throws std::invalid_argument with an operator-facing message; writes nothing unless every check passed.
PublishResult publishRelease(const std::filesystem::path& releaseDir, const PublishRequest& request);

// Subcommand entry: `zelvo-server publish-release --package F --signature F.minisig (--url U | --base-url U)
// [--target T --arch A [--installer K]] [--notes TEXT | --notes-file F] [--pub-date D] [--public-key B64 |
// --public-key-file F] [--latest]`. Returns the exit code.
int runPublishRelease(const std::string& releaseDir, std::map<std::string, std::string> options);

// A package name that may be served from <releaseDir>/packages: one plain file name, no separators or dots
// at the start.
bool isSafePackageName(const std::string& name);

// The file of a published package for GET /downloads/packages/<name>; nullopt for unsafe or unknown names.
// Packages are hundreds of megabytes: they are streamed from this path, never read into memory.
std::optional<std::filesystem::path> publishedPackagePath(const std::filesystem::path& releaseDir,
                                                          const std::string& name);

}  // namespace zelvo::server::updates
