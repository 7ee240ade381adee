#pragma once
// GET /s/job/:id and /s/school/:id: the pages shared listing links open in a browser.
#include "service/context.hpp"
#include "http/router.hpp"

namespace zelvo::server {

void registerShareRoutes(http::Router& router, Context& ctx);

}  // namespace zelvo::server
