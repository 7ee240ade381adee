/*
 * Assembles the content security policy for the application's pages from fixed origin lists and
 * one backend origin given at start-up. defaultSecurityPolicy concatenates the directives in a
 * fixed order, each ending in "; " except the last. socketOrigin derives the socket form of the
 * backend so that connect-src admits the same server over both HTTP and WebSocket. buildHostConfig
 * consumes the string and throws when parsing it yields nothing.
 */
#include <string>
#include <string_view>

#include "security_policy.hpp"

namespace zelvo::host {
namespace {

// Origins the application reaches, grouped by what they serve. Everything else is refused by the web view.
constexpr std::string_view kIpc = "ipc: http://ipc.localhost https://ipc.localhost";
// The font stylesheets and the font files they load come from different origins, so they go into
// separate directives (style-src and font-src).
constexpr std::string_view kGoogleFontsCss = "https://fonts.googleapis.com";
constexpr std::string_view kGoogleFontsFiles = "https://fonts.gstatic.com";
constexpr std::string_view kCdnjs = "https://cdnjs.cloudflare.com";
constexpr std::string_view kOpenFreeMap = "https://tiles.openfreemap.org";
// Only media-src lists this origin; connect-src does not include it.
constexpr std::string_view kVideoBucket = "https://zelvo-media.sgp1.digitaloceanspaces.com";
// One space-separated source list. The trailing space inside each fragment is what separates the
// concatenated literals, so a new entry needs one too.
constexpr std::string_view kConnectServices = "https://*.zelvo.jp "
                                              "https://formsubmit.co "
                                              "https://script.google.com https://script.googleusercontent.com "
                                              "https://tiles.openfreemap.org "
                                              "https://*.tile.openstreetmap.org https://tile.openstreetmap.org "
                                              "https://*.basemaps.cartocdn.com "
                                              "https://demotiles.maplibre.org "
                                              "https://cyberjapandata.gsi.go.jp "
                                              "https://server.arcgisonline.com "
                                              "https://msearch.gsi.go.jp "
                                              "https://routing.openstreetmap.de https://router.project-osrm.org "
                                              "https://valhalla1.openstreetmap.de "
                                              "https://overpass-api.de https://overpass.kumi.systems "
                                              "https://nominatim.openstreetmap.org "
                                              "https://photon.komoot.io "
                                              "https://api.open-meteo.com "
                                              "https://zipcloud.ibsnet.co.jp "
                                              "https://api.zipaddress.net "
                                              "https://vpic.nhtsa.dot.gov "
                                              "https://graph.mapillary.com "
                                              "https://*.amazonaws.com "
                                              "https://*.ingest.sentry.io";

// "https://api.example" → "wss://api.example"; a local backend on plain http gets ws.
std::string socketOrigin(std::string_view backendOrigin) {
  if (backendOrigin.starts_with("https://")) return "wss://" + std::string(backendOrigin.substr(8));
  if (backendOrigin.starts_with("http://")) return "ws://" + std::string(backendOrigin.substr(7));
  // Any other input, including an empty string, comes back unchanged.
  return std::string(backendOrigin);
}

}  // namespace

std::string defaultSecurityPolicy(std::string_view backendOrigin) {
  const std::string backend(backendOrigin);
  std::string p;
  // The ipc sources appear here and again in connect-src because a specific directive replaces
  // default-src instead of adding to it.
  p += "default-src 'self' " + std::string(kIpc) + "; ";
  // 'wasm-unsafe-eval' permits WebAssembly compilation without permitting eval of script text.
  p += "script-src 'self' blob: 'unsafe-inline' 'wasm-unsafe-eval'; ";
  p += "style-src 'self' 'unsafe-inline' " + std::string(kGoogleFontsCss) + " " + std::string(kCdnjs) + "; ";
  p += "font-src 'self' data: " + std::string(kGoogleFontsFiles) + " " + std::string(kCdnjs) + " " +
       std::string(kOpenFreeMap) + "; ";
  // Images may come from any https origin, unlike the other directives, which name their origins
  // one by one.
  p += "img-src 'self' data: blob: https:; ";
  p += "media-src 'self' data: blob: mediastream: " + backend + " " + std::string(kVideoBucket) + "; ";
  p += "connect-src 'self' blob: " + std::string(kIpc) + " " + backend + " " + socketOrigin(backend) + " " +
       std::string(kConnectServices) + "; ";
  p += "worker-src 'self' blob:; ";
  p += "child-src 'self' blob:; ";
  p += "frame-src 'self' blob:; ";
  // The last directive has no trailing semicolon.
  p += "object-src 'self' blob:";
  return p;
}

}  // namespace zelvo::host
