#include "content/remote_content.hpp"

#include <fstream>
#include <iostream>

#include "util/clock.hpp"

namespace zelvo::server {
namespace {

const char* const kFlags[] = {"jobs", "academy", "map", "aiChat", "voiceAI", "referral", "music"};
const char* const kPlatforms[] = {"windows", "macos", "linux", "desktop", "ios", "android", "web"};

nlohmann::json objectOr(const nlohmann::json& j, const char* key) {
  if (j.is_object() && j.contains(key) && j[key].is_object()) return j[key];
  return nlohmann::json::object();
}

std::string textOr(const nlohmann::json& j, const char* key, const std::string& fallback) {
  if (j.is_object() && j.contains(key) && j[key].is_string()) return j[key];
  return fallback;
}

}  // namespace

nlohmann::json defaultContentFile() {
  nlohmann::json flags = nlohmann::json::object();
  for (auto f : kFlags) flags[f] = true;
  flags["maintenance"] = false;
  nlohmann::json platforms = nlohmann::json::object();
  for (auto p : kPlatforms) platforms[p] = {{"latest", "1.3.0"}, {"minSupported", "1.0.0"}, {"storeUrl", ""}};
  return {
      {"flags", flags},
      {"announcement", {{"enabled", false}, {"text", nlohmann::json::object()}, {"link", ""}}},
      {"appConfig",
       {{"version", "1.3.0"},
        {"minSupported", "1.0.0"},
        {"releaseNotes", nlohmann::json::object()},
        {"platforms", platforms},
        {"vapidPublicKey", ""}}},
  };
}

nlohmann::json appConfigAnswer(const nlohmann::json& file) {
  const auto defaults = defaultContentFile()["appConfig"];
  const auto given = objectOr(file, "appConfig");
  nlohmann::json out = defaults;
  for (auto it = given.begin(); it != given.end(); ++it) out[it.key()] = it.value();
  out["version"] = textOr(given, "version", defaults["version"]);
  out["minSupported"] = textOr(given, "minSupported", defaults["minSupported"]);
  if (!out["releaseNotes"].is_object()) out["releaseNotes"] = nlohmann::json::object();
  if (!out["platforms"].is_object()) out["platforms"] = defaults["platforms"];
  return out;
}

nlohmann::json contentAnswer(const nlohmann::json& file) {
  const auto given = objectOr(file, "flags");
  nlohmann::json flags = nlohmann::json::object();
  for (auto f : kFlags) flags[f] = !(given.contains(f) && given[f].is_boolean() && !given[f].get<bool>());
  flags["maintenance"] =
      given.contains("maintenance") && given["maintenance"].is_boolean() && given["maintenance"].get<bool>();
  const auto a = objectOr(file, "announcement");
  nlohmann::json announcement = {
      {"enabled", a.contains("enabled") && a["enabled"].is_boolean() && a["enabled"].get<bool>()},
      {"text", objectOr(a, "text")},
      {"link", textOr(a, "link", "")},
  };
  return {{"flags", flags}, {"content", {{"announcement", announcement}}}, {"appConfig", appConfigAnswer(file)}};
}

RemoteContent::RemoteContent(std::string path) : path_(std::move(path)) {}

void RemoteContent::ensureFile() {
  std::error_code ec;
  if (std::filesystem::exists(path_, ec)) return;
  std::ofstream out(path_);
  out << defaultContentFile().dump(2) << "\n";
}

void RemoteContent::reloadIfChanged() {
  // Checked at most once a second: the endpoints are polled by every client.
  const auto now = nowMs();
  if (loaded_ && now - checkedAtMs_ < 1000) return;
  checkedAtMs_ = now;
  std::error_code ec;
  const auto mtime = std::filesystem::last_write_time(path_, ec);
  if (loaded_ && (ec || mtime == mtime_)) return;
  if (!ec) {
    std::ifstream in(path_);
    auto parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_object()) file_ = parsed;
    else std::cerr << "content file " << path_ << " is not a JSON object; keeping the previous version\n";
    mtime_ = mtime;
  }
  const auto content = contentAnswer(file_);
  contentBody_ = content.dump();
  appConfigBody_ = content["appConfig"].dump();
  maintenance_ = content["flags"]["maintenance"].get<bool>();
  loaded_ = true;
}

nlohmann::json RemoteContent::current() {
  std::lock_guard lock(mutex_);
  reloadIfChanged();
  return file_;
}

std::string RemoteContent::contentBody() {
  std::lock_guard lock(mutex_);
  reloadIfChanged();
  return contentBody_;
}

std::string RemoteContent::appConfigBody() {
  std::lock_guard lock(mutex_);
  reloadIfChanged();
  return appConfigBody_;
}

bool RemoteContent::maintenance() {
  std::lock_guard lock(mutex_);
  reloadIfChanged();
  return maintenance_;
}

}  // namespace zelvo::server
