#pragma once
// POST /api/reports; POST/GET /api/blocks and DELETE /api/blocks/:targetId.
#include "service/context.hpp"
#include "http/router.hpp"

namespace zelvo::server {

void addReportRoutes(http::Router& router, Context& ctx);
void addBlockRoutes(http::Router& router, Context& ctx);

}  // namespace zelvo::server
