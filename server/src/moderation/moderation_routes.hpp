#pragma once
// POST /api/reports; POST/GET /api/blocks and DELETE /api/blocks/:targetId.
#include "service/context.hpp"
#include "http/router.hpp"

namespace zelvo::server {

void registerReportRoutes(http::Router& router, Context& ctx);
void registerBlockRoutes(http::Router& router, Context& ctx);

}  // namespace zelvo::server
