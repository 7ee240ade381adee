#pragma once
// POST/GET /api/applications and PATCH /api/applications/:id.
#include "service/context.hpp"
#include "http/router.hpp"

namespace zelvo::server {

void registerApplicationRoutes(http::Router& router, Context& ctx);

}  // namespace zelvo::server
