#pragma once
// Sign-in, registration, codes, password reset, token renewal and sign-out (/api/auth/...); the
// signed-in user's own record and sessions (/api/auth/me..., /api/auth/sessions).
#include "http/router.hpp"
#include "service/context.hpp"

namespace zelvo::server {

void registerAuthRoutes(http::Router& router, Context& ctx);
void registerAccountRoutes(http::Router& router, Context& ctx);

}  // namespace zelvo::server
