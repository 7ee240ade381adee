#pragma once
// GET, PUT and DELETE /api/kanji-sync: the signed-in learner's study progress kept for their devices.
// A PUT is merged into the stored copy (never replaces it), so reviews made offline on two devices all
// survive whichever device syncs first.
#include "http/router.hpp"
#include "service/context.hpp"

namespace zelvo::server {

// Larger bodies are refused with 413 before they are parsed. A learner with 5,000 cards and notes sends
// about 0.4 MB in the compact form; 2 MiB leaves room for every item of every level several times over.
inline constexpr std::size_t kMaxProgressBodyBytes = 2 * 1024 * 1024;

void registerStudyRoutes(http::Router& router, Context& ctx);

}  // namespace zelvo::server
