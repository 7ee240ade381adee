#pragma once
#include <string>
#include <string_view>

namespace zelvo::updater {

struct EndpointVariables {
  std::string currentVersion;
  std::string target;
  std::string arch;
  std::string bundleType;
};

// Replaces {{current_version}}, {{target}}, {{arch}} and {{bundle_type}}, in plain form and in the
// percent-encoded form a URL parser leaves behind (%7B%7Bcurrent_version%7D%7D, any hex case).
std::string substituteVariables(std::string_view url, const EndpointVariables& vars);

// Update traffic travels over https only; plain http is accepted for loopback hosts when a development build
// allows it (the local backend runs on http://127.0.0.1).
struct UrlPolicy {
  bool allowLoopbackHttp = false;
};

// Returns an empty string when the URL is acceptable, else the reason it is refused.
std::string checkUrl(std::string_view url, const UrlPolicy& policy);

bool isLoopbackHost(std::string_view host);

}  // namespace zelvo::updater
