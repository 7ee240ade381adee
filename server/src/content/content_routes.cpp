// Remote content (flags, announcement, app configuration) and the application configuration record.
#include "service/application.hpp"

namespace zelvo::server {

void addContentRoutes(http::Router& router, Context& ctx) {
  router.add("GET", "/api/content", [&ctx](http::Request&) {
    http::Response r;
    r.body = ctx.content->contentBody();
    r.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    r.headers.emplace_back("Cache-Control", "no-cache");
    return r;
  });
  router.add("GET", "/api/app-config", [&ctx](http::Request&) {
    http::Response r;
    r.body = ctx.content->appConfigBody();
    r.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    r.headers.emplace_back("Cache-Control", "no-store");
    return r;
  });
}

}  // namespace zelvo::server
