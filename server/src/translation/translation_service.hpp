#pragma once
// An outside machine-translation service for listings, spoken to in the LibreTranslate form:
// POST <url> {"q": [texts], "source": "ja", "target": "<lang>", "format": "text", "api_key": "<key>"}
// answered with {"translatedText": [texts]}. Optional: without a URL the listing rules answer alone.
// The key travels only in that request body, never to a client and never into a log line.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::server::translation {

struct ServiceUrl {
  bool tls = false;
  std::string host, port, target;  // target: the path and query sent in the request line
};

// Parses an http(s) URL. Plain http is refused except to a loopback host, so the key never crosses a
// network in the clear. Throws std::invalid_argument with a message for the operator.
ServiceUrl parseServiceUrl(std::string_view url);

// The texts translated from Japanese into `target`, in order; nothing when the service cannot be
// reached within `timeout`, answers with an error, or answers anything but one text per text sent.
std::optional<std::vector<std::string>> translateTexts(const ServiceUrl& url, const std::string& key,
                                                       const std::vector<std::string>& texts, std::string_view target,
                                                       std::chrono::milliseconds timeout);

}  // namespace zelvo::server::translation
