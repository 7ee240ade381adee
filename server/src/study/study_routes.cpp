/*
 * Serves the signed-in user's progress. GET returns the stored compact JSON, or null when there is
 * none, and DELETE drops the row. PUT validates, normalizes and merges the incoming state. Each
 * PUT attempt reads the row, merges and writes against the version it read inside one database
 * run. A lost race repeats the whole read, merge and write, up to kMaxWriteAttempts times, before
 * answering 409.
 */
#include "study/study_routes.hpp"

#include "api/body.hpp"
#include "api/signed_in.hpp"
#include "study/engine_bridge.hpp"
#include "study/progress_store.hpp"
#include "util/clock.hpp"
#include "util/json_text.hpp"

namespace zelvo::server {
namespace {

using accounts::Principal;
using http::Request;
using http::Response;
using nlohmann::json;
namespace progress = zelvo::study;

// Writers that keep colliding are rare (one learner's devices); after this many lost races the write
// is refused and the device simply pushes again later.
constexpr int kMaxWriteAttempts = 8;

Response getProgress(Context& ctx, Request&, Principal& me) {
  std::optional<study::StoredProgress> stored;
  ctx.db->run([&](store::Connection& c) { stored = study::findProgress(c, me.user.id); }, false);
  // With exceptions off, bad stored text parses to a discarded value, and that is sent as null
  // rather than failing the request.
  json state = stored ? json::parse(stored->state, nullptr, false) : json();
  if (state.is_discarded()) state = nullptr;
  return Response::json(200, {{"state", std::move(state)}});
}

Response putProgress(Context& ctx, Request& req, Principal& me) {
  if (req.body.size() > kMaxProgressBodyBytes)
    return Response::error(413, "PAYLOAD_TOO_LARGE", "The study progress is too large (at most 2 MiB).");
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  const json* raw = memberOf(body, "state");
  if (!raw) return Response::error(400, "VALIDATION_ERROR", "The body needs the study progress as \"state\".");
  // Validation runs on the raw JSON before normalizing, so a malformed state is refused with the
  // engine's own message.
  if (auto problem = study::engine::stateProblem(*raw)) return Response::error(400, "VALIDATION_ERROR", *problem);

  const std::int64_t now = nowMs();
  // The incoming state is normalized once, outside the loop; every attempt merges this same state
  // into whatever row that attempt reads.
  const progress::ProgressState incoming = study::engine::readState(*raw, now);
  for (int attempt = 0; attempt < kMaxWriteAttempts; ++attempt) {
    bool stored = false;
    std::int64_t updatedAt = 0;
    ctx.db->run(
        [&](store::Connection& c) {
          const auto current = study::findProgress(c, me.user.id);
          progress::ProgressState merged = incoming;
          if (current) {
            json previous = json::parse(current->state, nullptr, false);
            // An unparsable stored row is taken as an empty object rather than refusing the write.
            if (previous.is_discarded()) previous = json::object();
            const progress::ProgressState existing = study::engine::readState(previous, now);
            // The greater of the two lastStudyDate values stands as "today" for the merge.
            const progress::Today today{std::max(existing.stats.lastStudyDate, incoming.stats.lastStudyDate), now};
            merged = progress::mergeProgressStates(existing, incoming, today);
          }
          updatedAt = merged.updatedAt;
          // The version read above is the one the write must still find; with no row, the write is
          // a first insert.
          stored = study::storeProgress(c, me.user.id, current ? std::optional(current->version) : std::nullopt,
                                        study::engine::compactText(merged), now);
        },
        true);
    if (stored) return Response::json(200, {{"ok", true}, {"updatedAt", updatedAt}});
  }
  return Response::error(409, "CONFLICT", "The study progress is being written by another device; try again.");
}

Response deleteProgress(Context& ctx, Request&, Principal& me) {
  ctx.db->run([&](store::Connection& c) { study::deleteProgress(c, me.user.id); }, true);
  return Response::json(200, {{"ok", true}});
}

}  // namespace

void registerStudyRoutes(http::Router& router, Context& ctx) {
  router.add("GET", "/api/kanji-sync", api::signedIn(ctx, getProgress));
  router.add("PUT", "/api/kanji-sync", api::signedIn(ctx, putProgress));
  router.add("DELETE", "/api/kanji-sync", api::signedIn(ctx, deleteProgress));
}

}  // namespace zelvo::server
