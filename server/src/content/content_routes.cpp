// Remote content (flags, announcement, app configuration) and the application configuration record,
// both answered from memory.
#include "content/content_routes.hpp"

namespace zelvo::server {

void registerContentRoutes(http::Router& router, Context& ctx) {
  router.add(
      "GET", "/api/content",
      [&ctx](http::Request&) {
        auto r = http::Response::jsonText(200, ctx.content->contentBody());
        r.setHeader("Cache-Control", "no-cache");
        return r;
      },
      http::Cost::Light);
  router.add(
      "GET", "/api/app-config",
      [&ctx](http::Request&) { return http::Response::jsonText(200, ctx.content->appConfigBody()); },
      http::Cost::Light);
}

}  // namespace zelvo::server
