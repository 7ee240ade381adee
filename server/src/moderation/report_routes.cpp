// Reporting a listing or an account to the operators, with a reason and an optional note.
#include "api/body.hpp"
#include "api/request_helpers.hpp"
#include "api/answer.hpp"
#include "api/signed_in.hpp"
#include "accounts/auth.hpp"
#include "util/clock.hpp"
#include "moderation/moderation_routes.hpp"
#include "moderation/moderation_store.hpp"
#include "text/utf8.hpp"

namespace zelvo::server {
namespace {

using http::Request;
using http::Response;
using json::Value;

constexpr std::size_t kMaxNoteChars = 1000;

Response report(Context& ctx, Request& req, accounts::Principal& me) {
  Value body;
  if (auto refused = api::readBody(req, body)) return *refused;

  moderation::Report r;
  r.reporterId = me.user.id;
  r.targetType = std::string(body.str("targetType"));
  if (!moderation::isTargetType(r.targetType))
    return Response::error(400, "VALIDATION_ERROR", "targetType must be a listing or account type such as \"job\".");
  const auto targetId = api::requiredText(body, "targetId", 128);
  if (!targetId) return Response::error(400, "VALIDATION_ERROR", "targetId is required.");
  r.targetId = *targetId;
  r.reason = std::string(body.str("reason"));
  if (!moderation::isReportReason(r.reason))
    return Response::error(400, "INVALID_REASON",
                           "reason must be one of spam, fraud, wrong_info, offensive, illegal, other.");
  if (const Value* note = body.find("note"); note && !note->isNull()) {
    if (!note->isString()) return Response::error(400, "VALIDATION_ERROR", "note must be text.");
    if (zelvo::text::codePointCount(note->asString()) > kMaxNoteChars)
      return Response::error(400, "NOTE_TOO_LONG", "The note can be at most 1,000 characters.");
    r.note = note->asString();
  }
  if (auto limited = api::limit(ctx, "report:" + me.user.id, 30, 3600)) return *limited;
  r.createdAt = nowMs();
  ctx.db->transaction([&](store::Connection& c) { moderation::insertReport(c, r); });
  Value answer = Value::object();
  answer.set("success", true);
  return api::jsonAnswer(201, answer);
}

}  // namespace

void registerReportRoutes(http::Router& router, Context& ctx) {
  router.add("POST", "/api/reports", api::signedIn(ctx, report));
}

}  // namespace zelvo::server
