// The desktop update feed: a manifest when a newer version exists for the platform, else 204. Small
// files on local disk, no storage: answered on the network thread.
#include <filesystem>

#include "updates/update_routes.hpp"
#include "updates/release_publish.hpp"
#include "updates/update_feed.hpp"

namespace zelvo::server {

void registerUpdateRoutes(http::Router& router, Context& ctx) {
  router.add(
      "GET", "/api/desktop-updates/:target/:arch/:version",
      [&ctx](http::Request& req) {
        auto offer =
            updates::offerFor(ctx.config.releaseDir, req.params["target"], req.params["arch"], req.params["version"]);
        if (!offer) return http::Response::noContent();
        auto r = http::Response::json(200, *offer);
        r.setHeader("Cache-Control", "no-cache");
        return r;
      },
      http::Cost::Light);
  router.add(
      "GET", "/downloads/latest.json",
      [&ctx](http::Request&) {
        auto manifest = updates::readManifest((std::filesystem::path(ctx.config.releaseDir) / "latest.json").string());
        if (!manifest) return http::Response::noContent();
        auto r = http::Response::json(200, *manifest);
        r.setHeader("Cache-Control", "no-cache");
        return r;
      },
      http::Cost::Light);
  // Packages written by `zelvo-server publish-release`; the manifest's URLs point here.
  router.add(
      "GET", "/downloads/packages/:name",
      [&ctx](http::Request& req) {
        auto file = updates::publishedPackagePath(ctx.config.releaseDir, req.params["name"]);
        if (!file) return http::Response::error(404, "NOT_FOUND", "no such package");
        http::Response r;
        r.filePath = file->string();
        r.setHeader("Content-Type", "application/octet-stream");
        return r;
      },
      http::Cost::Light);
}

}  // namespace zelvo::server
