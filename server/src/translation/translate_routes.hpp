/*
 * Declares the registration of the listing translation route.
 */
#pragma once
// POST /api/ai/translate-listing.
#include "service/context.hpp"
#include "http/router.hpp"

namespace zelvo::server {

void registerTranslateRoutes(http::Router& router, Context& ctx);

}  // namespace zelvo::server
