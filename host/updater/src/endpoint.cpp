#include "endpoint.hpp"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace zelvo::updater {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Finds `needle` in `hay` from `from`, comparing ASCII case-insensitively (percent escapes may be %7b or %7B).
size_t findNoCase(std::string_view hay, std::string_view needle, size_t from) {
  if (needle.size() > hay.size()) return std::string_view::npos;
  for (size_t i = from; i + needle.size() <= hay.size(); ++i) {
    bool same = true;
    for (size_t j = 0; j < needle.size() && same; ++j)
      same =
          std::tolower(static_cast<unsigned char>(hay[i + j])) == std::tolower(static_cast<unsigned char>(needle[j]));
    if (same) return i;
  }
  return std::string_view::npos;
}

void replaceAll(std::string& text, std::string_view pattern, std::string_view value) {
  size_t pos = 0;
  while ((pos = findNoCase(text, pattern, pos)) != std::string::npos) {
    text.replace(pos, pattern.size(), value);
    pos += value.size();
  }
}

}  // namespace

std::string substituteVariables(std::string_view url, const EndpointVariables& vars) {
  const std::pair<const char*, const std::string*> table[] = {
      {"current_version", &vars.currentVersion},
      {"target", &vars.target},
      {"arch", &vars.arch},
      {"bundle_type", &vars.bundleType},
  };
  std::string out(url);
  for (const auto& [name, value] : table) {
    replaceAll(out, "{{" + std::string(name) + "}}", *value);
    replaceAll(out, "%7B%7B" + std::string(name) + "%7D%7D", *value);
  }
  return out;
}

bool isLoopbackHost(std::string_view host) {
  std::string h = lower(host);
  if (h == "localhost" || h == "[::1]" || h == "::1") return true;
  // 127.0.0.0/8 written as a dotted quad.
  if (h.rfind("127.", 0) != 0) return false;
  int parts = 0;
  size_t i = 0;
  while (i <= h.size()) {
    size_t start = i;
    while (i < h.size() && std::isdigit(static_cast<unsigned char>(h[i]))) ++i;
    if (i == start || i - start > 3 || std::stoi(h.substr(start, i - start)) > 255) return false;
    ++parts;
    if (i == h.size()) break;
    if (h[i] != '.') return false;
    ++i;
  }
  return parts == 4;
}

std::string checkUrl(std::string_view url, const UrlPolicy& policy) {
  auto schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return "not an absolute URL: " + std::string(url);
  std::string scheme = lower(url.substr(0, schemeEnd));
  std::string_view rest = url.substr(schemeEnd + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  if (!host.empty() && host.front() == '[') {
    host = host.substr(0, host.find(']') + 1);
  } else if (auto colon = host.find(':'); colon != std::string_view::npos) {
    host = host.substr(0, colon);
  }
  if (host.empty()) return "URL without a host: " + std::string(url);
  if (scheme == "https") return {};
  if (scheme == "http" && policy.allowLoopbackHttp && isLoopbackHost(host)) return {};
  return "update URLs must use https: " + std::string(url);
}

}  // namespace zelvo::updater
