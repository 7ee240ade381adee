#include "study/study_routes.hpp"

#include "api/answer.hpp"
#include "api/body.hpp"
#include "api/signed_in.hpp"
#include "study/progress_state.hpp"
#include "study/progress_store.hpp"
#include "util/clock.hpp"

namespace zelvo::server {
namespace {

using accounts::Principal;
using http::Request;
using http::Response;
namespace progress = zelvo::study;

// Writers that keep colliding are rare (one learner's devices); after this many lost races the write
// is refused and the device simply pushes again later.
constexpr int kMaxWriteAttempts = 8;

// The server has no learner's calendar: streaks are kept as the devices counted them (each device
// revalidates against its own date when it reads), so "today" is the state's own last study day.
progress::Today todayOf(const json::Value& raw, std::int64_t now) {
  const json::Value* stats = raw.isObject() ? raw.find("stats") : nullptr;
  return {std::string(stats ? stats->str("lastStudyDate") : std::string_view()), now};
}

progress::ProgressState readState(const json::Value& raw, std::int64_t now) {
  return progress::normalizeProgressState(raw, todayOf(raw, now));
}

Response getProgress(Context& ctx, Request&, Principal& me) {
  std::optional<study::StoredProgress> stored;
  ctx.db->run([&](store::Connection& c) { stored = study::findProgress(c, me.user.id); }, false);
  json::Value body = json::Value::object();
  std::optional<json::Value> state = stored ? json::parse(stored->state) : std::nullopt;
  body.set("state", state ? std::move(*state) : json::Value());
  return api::jsonAnswer(200, body);
}

Response putProgress(Context& ctx, Request& req, Principal& me) {
  if (req.body.size() > kMaxProgressBodyBytes)
    return Response::error(413, "PAYLOAD_TOO_LARGE", "The study progress is too large (at most 2 MiB).");
  json::Value body;
  if (auto refused = api::readBody(req, body)) return *refused;
  const json::Value* raw = body.find("state");
  if (!raw) return Response::error(400, "VALIDATION_ERROR", "The body needs the study progress as \"state\".");
  if (auto problem = progress::compactStateProblem(*raw)) return Response::error(400, "VALIDATION_ERROR", *problem);

  const std::int64_t now = nowMs();
  const progress::ProgressState incoming = readState(*raw, now);
  for (int attempt = 0; attempt < kMaxWriteAttempts; ++attempt) {
    bool stored = false;
    std::int64_t updatedAt = 0;
    ctx.db->run(
        [&](store::Connection& c) {
          const auto current = study::findProgress(c, me.user.id);
          progress::ProgressState merged = incoming;
          if (current) {
            const auto parsed = json::parse(current->state);
            const json::Value previous = parsed ? *parsed : json::Value::object();
            const progress::ProgressState existing = readState(previous, now);
            const progress::Today today{std::max(existing.stats.lastStudyDate, incoming.stats.lastStudyDate), now};
            merged = progress::mergeProgressStates(existing, incoming, today);
          }
          updatedAt = merged.updatedAt;
          stored = study::storeProgress(c, me.user.id, current ? std::optional(current->version) : std::nullopt,
                                        json::write(progress::progressToCompact(merged)), now);
        },
        true);
    if (stored) {
      json::Value answer = json::Value::object();
      answer.set("ok", true);
      answer.set("updatedAt", static_cast<double>(updatedAt));
      return api::jsonAnswer(200, answer);
    }
  }
  return Response::error(409, "CONFLICT", "The study progress is being written by another device; try again.");
}

Response deleteProgress(Context& ctx, Request&, Principal& me) {
  ctx.db->run([&](store::Connection& c) { study::deleteProgress(c, me.user.id); }, true);
  json::Value answer = json::Value::object();
  answer.set("ok", true);
  return api::jsonAnswer(200, answer);
}

}  // namespace

void registerStudyRoutes(http::Router& router, Context& ctx) {
  router.add("GET", "/api/kanji-sync", api::signedIn(ctx, getProgress));
  router.add("PUT", "/api/kanji-sync", api::signedIn(ctx, putProgress));
  router.add("DELETE", "/api/kanji-sync", api::signedIn(ctx, deleteProgress));
}

}  // namespace zelvo::server
