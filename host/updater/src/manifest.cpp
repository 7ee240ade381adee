#include "manifest.hpp"

#include <nlohmann/json.hpp>

namespace zelvo::updater {

namespace {

using nlohmann::json;

std::string requiredText(const json& object, const char* field, const std::string& where) {
  auto it = object.find(field);
  if (it == object.end() || it->is_null()) throw ManifestError("missing field `" + std::string(field) + "`" + where);
  if (!it->is_string())
    throw ManifestError("invalid type for `" + std::string(field) + "`" + where + ": expected a string");
  return it->get<std::string>();
}

std::optional<std::string> optionalText(const json& object, const char* field) {
  auto it = object.find(field);
  if (it == object.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw ManifestError("invalid type for `" + std::string(field) + "`: expected a string");
  return it->get<std::string>();
}

PackageRef readPackage(const json& object, const std::string& where) {
  return {requiredText(object, "url", where), requiredText(object, "signature", where)};
}

bool digits(std::string_view s, size_t from, size_t count) {
  if (from + count > s.size()) return false;
  for (size_t i = from; i < from + count; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

}  // namespace

bool isRfc3339DateTime(std::string_view s) {
  // YYYY-MM-DDTHH:MM:SS[.frac](Z|+HH:MM|-HH:MM)
  if (!digits(s, 0, 4) || s.size() < 20 || s[4] != '-' || !digits(s, 5, 2) || s[7] != '-' || !digits(s, 8, 2))
    return false;
  if (s[10] != 'T' && s[10] != 't' && s[10] != ' ') return false;
  if (!digits(s, 11, 2) || s[13] != ':' || !digits(s, 14, 2) || s[16] != ':' || !digits(s, 17, 2)) return false;
  int month = (s[5] - '0') * 10 + (s[6] - '0'), day = (s[8] - '0') * 10 + (s[9] - '0');
  int hour = (s[11] - '0') * 10 + (s[12] - '0'), minute = (s[14] - '0') * 10 + (s[15] - '0');
  int second = (s[17] - '0') * 10 + (s[18] - '0');
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return false;
  size_t i = 19;
  if (i < s.size() && s[i] == '.') {
    ++i;
    size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == start) return false;
  }
  if (i < s.size() && (s[i] == 'Z' || s[i] == 'z')) return i + 1 == s.size();
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    return i + 6 == s.size() && digits(s, i + 1, 2) && s[i + 3] == ':' && digits(s, i + 4, 2);
  return false;
}

Manifest parseManifest(std::string_view text) {
  json root = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) throw ManifestError("the response is not valid JSON");
  if (!root.is_object()) throw ManifestError("invalid type: expected a JSON object");

  Manifest manifest;
  manifest.version = requiredText(root, "version", "");
  if (manifest.version.empty()) throw ManifestError("invalid value for `version`: empty");
  manifest.notes = optionalText(root, "notes").value_or("");
  manifest.pubDate = optionalText(root, "pub_date");
  if (manifest.pubDate && !isRfc3339DateTime(*manifest.pubDate))
    throw ManifestError("invalid value for `pub_date`: expected an RFC 3339 date-time, got \"" + *manifest.pubDate +
                        "\"");

  if (auto platforms = root.find("platforms"); platforms != root.end() && !platforms->is_null()) {
    if (!platforms->is_object()) throw ManifestError("invalid type for `platforms`: expected an object");
    for (const auto& [key, entry] : platforms->items()) {
      std::string where = " in `platforms." + key + "`";
      if (!entry.is_object()) throw ManifestError("invalid type" + where + ": expected an object");
      manifest.platforms.emplace(key, readPackage(entry, where));
    }
  } else {
    manifest.package = readPackage(root, "");
  }
  return manifest;
}

std::vector<std::string> platformKeys(std::string_view target, std::string_view arch, std::string_view installer) {
  std::string base = std::string(target) + "-" + std::string(arch);
  if (installer.empty()) return {base};
  return {base + "-" + std::string(installer), base};
}

std::string missingPlatformsMessage(const std::vector<std::string>& keys) {
  if (keys.size() == 1) return "the platform `" + keys.front() + "` was not found in the response `platforms` object";
  std::string list;
  for (size_t i = 1; i < keys.size(); ++i) list += (i > 1 ? "`, `" : "`") + keys[i];
  return "the platform `" + keys.front() + "` (nor its fallback " + list +
         "`) was not found in the response `platforms` object";
}

}  // namespace zelvo::updater
