#pragma once
// POST /api/auth/notify-company.
#include "service/context.hpp"
#include "http/router.hpp"

namespace zelvo::server {

void registerNotifyRoutes(http::Router& router, Context& ctx);

}  // namespace zelvo::server
