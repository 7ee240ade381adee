#pragma once
// GET /api/desktop-updates/:target/:arch/:version, /downloads/latest.json and /downloads/packages/:name.
#include "http/router.hpp"
#include "service/context.hpp"

namespace zelvo::server {

void registerUpdateRoutes(http::Router& router, Context& ctx);

}  // namespace zelvo::server
