#pragma once
// GET/POST /api/jobs and /api/schools, GET/PUT/DELETE /api/jobs/:id and /api/schools/:id.
#include "service/context.hpp"
#include "http/router.hpp"

namespace zelvo::server {

void registerListingRoutes(http::Router& router, Context& ctx);

}  // namespace zelvo::server
