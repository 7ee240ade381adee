// Content-Security-Policy for HTML pages: the configured policy plus, per serving, fresh nonces for the
// nonce placeholders in the page and the build-time script hashes.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelvo::host {

inline constexpr std::string_view kScriptNoncePlaceholder = "__ZELVO_SCRIPT_NONCE__";
inline constexpr std::string_view kStyleNoncePlaceholder = "__ZELVO_STYLE_NONCE__";

// Directive → sources, in the order they were written.
using PolicyMap = std::vector<std::pair<std::string, std::vector<std::string>>>;

PolicyMap parsePolicy(std::string_view policy);
std::string serializePolicy(const PolicyMap& policy);

// The hashes that apply to one page: the global script list followed by the page's own list.
struct PolicyHashes {
  std::vector<std::string_view> scripts;
  std::vector<std::string_view> styles;
};

using NonceSource = std::function<std::string()>;

// A fresh 128-bit random number from the operating system's generator, in decimal.
std::string randomNonce();

struct PolicyResult {
  std::string page;    // page text with every placeholder replaced by its own nonce
  std::string header;  // Content-Security-Policy value
};

// pageBytes is read as UTF-8 (invalid sequences replaced).
PolicyResult applySecurityPolicy(std::string_view configuredPolicy, std::string_view pageBytes,
                                 const PolicyHashes& hashes, const NonceSource& nonce = randomNonce);

// The policy the desktop host is configured with (directives and sources in a fixed order).
std::string defaultSecurityPolicy(std::string_view backendOrigin);

}  // namespace zelvo::host
