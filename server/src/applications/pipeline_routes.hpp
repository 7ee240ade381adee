#pragma once
// The hiring pipeline beside the application itself: each side's private notes, the company's staff
// records created by acceptances, verified support organisations, the RSO case of an accepted candidate,
// and the count of agency pitches a company received.
#include "http/router.hpp"
#include "service/context.hpp"

namespace zelvo::server {

void registerPipelineRoutes(http::Router& router, Context& ctx);

}  // namespace zelvo::server
