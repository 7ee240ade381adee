// Reporting a listing or an account to the operators, with a reason and an optional note.
#include "accounts/auth.hpp"
#include "api/body.hpp"
#include "api/request_helpers.hpp"
#include "api/signed_in.hpp"
#include "moderation/moderation_routes.hpp"
#include "moderation/moderation_store.hpp"
#include "text/utf8.hpp"
#include "util/clock.hpp"
#include "util/json_text.hpp"

namespace zelvo::server {
namespace {

using http::Request;
using http::Response;
using nlohmann::json;

constexpr std::size_t kMaxNoteChars = 1000;

Response report(Context& ctx, Request& req, accounts::Principal& me) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;

  moderation::Report r;
  r.reporterId = me.user.id;
  r.targetType = std::string(textField(body, "targetType"));
  if (!moderation::isTargetType(r.targetType))
    return Response::error(400, "VALIDATION_ERROR", "targetType must be a listing or account type such as \"job\".");
  const auto targetId = api::requiredText(body, "targetId", 128);
  if (!targetId) return Response::error(400, "VALIDATION_ERROR", "targetId is required.");
  r.targetId = *targetId;
  r.reason = std::string(textField(body, "reason"));
  if (!moderation::isReportReason(r.reason))
    return Response::error(400, "INVALID_REASON",
                           "reason must be one of spam, fraud, wrong_info, offensive, illegal, other.");
  if (const json* note = memberOf(body, "note"); note && !note->is_null()) {
    if (!note->is_string()) return Response::error(400, "VALIDATION_ERROR", "note must be text.");
    if (zelvo::text::codePointCount(note->get_ref<const std::string&>()) > kMaxNoteChars)
      return Response::error(400, "NOTE_TOO_LONG", "The note can be at most 1,000 characters.");
    r.note = note->get<std::string>();
  }
  if (auto limited = api::limit(ctx, "report:" + me.user.id, 30, 3600)) return *limited;
  r.createdAt = nowMs();
  ctx.db->transaction([&](store::Connection& c) { moderation::insertReport(c, r); });
  return Response::json(201, {{"success", true}});
}

}  // namespace

void registerReportRoutes(http::Router& router, Context& ctx) {
  router.add("POST", "/api/reports", api::signedIn(ctx, report));
}

}  // namespace zelvo::server
