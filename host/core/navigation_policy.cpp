#include "navigation_policy.hpp"

#include "command_grants.hpp"

namespace zelvo::host {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

}  // namespace

NavigationVerdict decideNavigation(const NavigationRequest& request, std::string_view trustedOrigin) {
  const std::string_view url = request.url;
  if (!trustedOrigin.empty() && originOf(url) == trustedOrigin) return NavigationVerdict::allow;
  // Frames the application makes itself: empty and srcdoc documents, and object URLs it created (they
  // carry the creating page's origin inside them).
  if (url == "about:blank" || url == "about:srcdoc") return NavigationVerdict::allow;
  if (startsWithNoCase(url, "blob:")) {
    return !trustedOrigin.empty() && originOf(url.substr(5)) == trustedOrigin ? NavigationVerdict::allow
                                                                              : NavigationVerdict::refuse;
  }
  if (request.linkFollowed && openerUrlInScope(url)) return NavigationVerdict::openExternally;
  return NavigationVerdict::refuse;
}

}  // namespace zelvo::host
