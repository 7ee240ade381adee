#pragma once
// GET /api/debug/slow-query, only when --debug-slow-query-ms is set (loopback benchmarks): one storage
// call that holds its connection for that long, the stand-in for a slow query.
#include "http/router.hpp"
#include "service/context.hpp"

namespace zelvo::server {

void registerDebugRoutes(http::Router& router, Context& ctx);

}  // namespace zelvo::server
