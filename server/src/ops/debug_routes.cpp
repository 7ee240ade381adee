#include "ops/debug_routes.hpp"

#include <chrono>
#include <thread>

namespace zelvo::server {

void registerDebugRoutes(http::Router& router, Context& ctx) {
  if (ctx.config.debugSlowQueryMs <= 0) return;
  router.add("GET", "/api/debug/slow-query", [&ctx](http::Request&) {
    const auto hold = std::chrono::milliseconds(ctx.config.debugSlowQueryMs);
    ctx.db->run(
        [&](store::Connection& c) {
          store::ping(c);
          std::this_thread::sleep_for(hold);
        },
        false);
    return http::Response::json(200, {{"success", true}, {"heldMs", ctx.config.debugSlowQueryMs}});
  });
}

}  // namespace zelvo::server
