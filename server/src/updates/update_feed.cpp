#include "updates/update_feed.hpp"

#include <array>
#include <filesystem>
#include <fstream>

namespace zelvo::server::updates {
namespace {

std::array<long, 3> versionParts(std::string v) {
  if (!v.empty() && (v[0] == 'v' || v[0] == 'V')) v.erase(0, 1);
  v = v.substr(0, v.find('-'));
  std::array<long, 3> parts{0, 0, 0};
  std::size_t start = 0;
  for (int i = 0; i < 3 && start <= v.size(); ++i) {
    const auto end = v.find('.', start);
    const std::string part = v.substr(start, end == std::string::npos ? std::string::npos : end - start);
    try {
      std::size_t used = 0;
      long n = std::stol(part, &used);
      parts[static_cast<std::size_t>(i)] = used == part.size() && n >= 0 ? n : 0;
    } catch (...) { parts[static_cast<std::size_t>(i)] = 0; }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

int compareVersions(const std::string& a, const std::string& b) {
  const auto x = versionParts(a), y = versionParts(b);
  for (std::size_t i = 0; i < 3; ++i)
    if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
  return 0;
}

bool isSafeWord(const std::string& s) {
  if (s.empty() || s.size() > 32) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

std::optional<nlohmann::json> readManifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  auto j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("version") || !j["version"].is_string()) return std::nullopt;
  return j;
}

std::optional<nlohmann::json> offerFor(const std::string& releaseDir, const std::string& target,
                                       const std::string& arch, const std::string& current) {
  if (!isSafeWord(target) || !isSafeWord(arch)) return std::nullopt;
  const std::string key = target + "-" + arch;
  const auto dir = std::filesystem::path(releaseDir);
  auto manifest = readManifest((dir / (key + ".json")).string());
  if (!manifest) manifest = readManifest((dir / "latest.json").string());
  if (!manifest || compareVersions((*manifest)["version"], current) <= 0) return std::nullopt;

  // Per-platform form: keep only this platform's packages; none means no update for it.
  if (manifest->contains("platforms") && (*manifest)["platforms"].is_object()) {
    nlohmann::json platforms = nlohmann::json::object();
    for (auto it = (*manifest)["platforms"].begin(); it != (*manifest)["platforms"].end(); ++it)
      if ((it.key() == key || it.key().rfind(key + "-", 0) == 0) && it->is_object()) platforms[it.key()] = *it;
    if (platforms.empty()) return std::nullopt;
    (*manifest)["platforms"] = platforms;
    return manifest;
  }
  if (manifest->contains("url") && manifest->contains("signature")) return manifest;
  return std::nullopt;
}

}  // namespace zelvo::server::updates
