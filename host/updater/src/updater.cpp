#include "updater.hpp"

#include "package.hpp"
#include "version.hpp"

namespace zelvo::updater {

namespace {

constexpr size_t kMaxPendingReleases = 16;

std::string stripV(std::string_view version) {
  if (!version.empty() && (version.front() == 'v' || version.front() == 'V')) version.remove_prefix(1);
  return std::string(version);
}

std::string lastPathSegment(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  auto slash = url.find_last_of('/');
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

}  // namespace

void verifyPackage(const MinisignPublicKey& key, const Release& release, std::span<const uint8_t> bytes) {
  MinisignSignature signature = decodeSignature(release.package.signature);
  verifySignature(key, signature, bytes);
  auto signedVersion = trustedCommentField(signature.trustedComment, "version");
  if (!signedVersion) throw SignatureError("the package signature does not name a version in its trusted comment");
  if (stripV(*signedVersion) != stripV(release.version))
    throw SignatureError("the package is signed as version " + *signedVersion + ", but the release is version " +
                         release.version);
}

Updater::Updater(UpdaterSettings settings, std::shared_ptr<HttpClient> http, std::shared_ptr<Installer> installer,
                 Logger log)
    : settings_(std::move(settings)),
      key_(decodePublicKey(settings_.publicKey)),
      http_(std::move(http)),
      installer_(std::move(installer)),
      log_(log ? std::move(log) : stderrLogger()) {
  if (settings_.endpoints.empty()) throw UpdaterError("no update endpoints are configured");
  for (const auto& endpoint : settings_.endpoints)
    if (auto refused = checkUrl(endpoint, {settings_.allowLoopbackHttp}); !refused.empty()) throw UpdaterError(refused);
}

nlohmann::json Updater::check() {
  CheckSettings check{settings_.endpoints,
                      {settings_.currentVersion, settings_.target, settings_.arch, settings_.bundleType},
                      {settings_.allowLoopbackHttp}};
  auto release = checkForUpdate(check, *http_, log_);
  if (!release) return nullptr;
  // After an install the program on disk is that release; offering it again would only download it again.
  if (compareVersions(release->version, versionOnDisk()) <= 0) return nullptr;

  uint64_t rid;
  {
    std::lock_guard lock(mutex_);
    rid = nextRid_++;
    while (pending_.size() >= kMaxPendingReleases) pending_.erase(pending_.begin());
    pending_.emplace(rid, *release);
  }
  return {{"rid", rid},
          {"currentVersion", release->currentVersion},
          {"version", release->version},
          {"date", release->pubDate ? nlohmann::json(*release->pubDate) : nlohmann::json(nullptr)},
          {"body", release->notes},
          {"rawJson", nlohmann::json::parse(release->rawJson, nullptr, false)}};
}

std::string Updater::versionOnDisk() {
  std::lock_guard lock(mutex_);
  return installedVersion_.value_or(settings_.currentVersion);
}

Release Updater::releaseFor(uint64_t rid) {
  std::lock_guard lock(mutex_);
  auto it = pending_.find(rid);
  if (it == pending_.end()) throw UpdaterError("no pending update with handle " + std::to_string(rid));
  return it->second;
}

void Updater::refuseUnlessNewerThanDisk(const Release& release) {
  if (const std::string onDisk = versionOnDisk(); compareVersions(release.version, onDisk) <= 0)
    throw UpdaterError("version " + onDisk + " is already installed and starts with the next restart; version " +
                       release.version + " is not newer");
}

void Updater::downloadAndInstall(uint64_t rid, const std::function<void(const nlohmann::json&)>& onEvent) {
  Release release = releaseFor(rid);
  refuseUnlessNewerThanDisk(release);
  auto emit = [&](nlohmann::json event) {
    if (onEvent) onEvent(event);
  };
  DownloadListener listener{
      [&](std::optional<uint64_t> length) {
        nlohmann::json data = nlohmann::json::object();
        if (length) data["contentLength"] = *length;
        emit({{"event", "Started"}, {"data", data}});
      },
      [&](size_t chunk) {
        emit({{"event", "Progress"}, {"data", {{"chunkLength", chunk}}}});
      },
      [&] {
        emit({{"event", "Finished"}});
      },
  };
  std::vector<uint8_t> bytes = http_->download(release.package.url, listener);

  verifyPackage(key_, release, bytes);

  InstallRequest request{release.version, lastPathSegment(release.package.url), {}};
  if (looksLikeZip(bytes)) {
    ExtractedFile file =
        extractFromZip(bytes, [&](std::string_view name) { return installer_->wantsArchiveEntry(name); });
    request.fileName = std::move(file.name);
    request.bytes = std::move(file.bytes);
  } else {
    request.bytes = std::move(bytes);
  }
  std::lock_guard installing(installMutex_);
  refuseUnlessNewerThanDisk(release);  // again: another install may have finished during the download
  installer_->install(request);
  std::lock_guard lock(mutex_);
  installedVersion_ = release.version;
  pending_.erase(rid);
}

}  // namespace zelvo::updater
