#pragma once
// GET /api/content (flags, announcement, app configuration) and GET /api/app-config.
#include "http/router.hpp"
#include "service/context.hpp"

namespace zelvo::server {

void registerContentRoutes(http::Router& router, Context& ctx);

}  // namespace zelvo::server
