// Where the web view may go. Every page the window shows comes from the application's own origin; an
// address elsewhere never loads inside the window, and a link followed to one opens in the desktop's own
// handler instead (the opener's scope: web, mail and phone addresses).
#pragma once
#include <string_view>

namespace zelvo::host {

enum class NavigationVerdict {
  allow,           // stays in the web view
  refuse,          // dropped; the page stays where it is
  openExternally,  // dropped here and handed to the desktop's handler
};

struct NavigationRequest {
  std::string_view url;
  // A link was followed (clicked, by the user or the page): an outside address then goes to the system
  // browser. Any other way of leaving (script, form, a load forced on the view) is only refused.
  bool linkFollowed = false;
};

// trustedOrigin: the app origin, or the development server's origin in development builds.
NavigationVerdict decideNavigation(const NavigationRequest& request, std::string_view trustedOrigin);

}  // namespace zelvo::host
