// The caller's own block list: listings and accounts they no longer want to see or hear from.
#include "api/body.hpp"
#include "api/answer.hpp"
#include "api/signed_in.hpp"
#include "accounts/auth.hpp"
#include "util/clock.hpp"
#include "listings/query_params.hpp"
#include "moderation/moderation_routes.hpp"
#include "moderation/moderation_store.hpp"

namespace zelvo::server {
namespace {

using http::Request;
using http::Response;
using json::Value;

Value blockJson(const moderation::Block& b) {
  Value v = Value::object();
  v.set("id", b.id);
  v.set("targetType", b.targetType);
  v.set("targetId", b.targetId);
  v.set("reason", b.reason);
  v.set("createdAt", isoTime(b.createdAt));
  return v;
}

Response block(Context& ctx, Request& req, accounts::Principal& me) {
  Value body;
  if (auto refused = api::readBody(req, body)) return *refused;

  moderation::Block b;
  b.userId = me.user.id;
  b.targetType = body.str("targetType").empty() ? "any" : std::string(body.str("targetType"));
  if (!moderation::isTargetType(b.targetType))
    return Response::error(400, "VALIDATION_ERROR", "targetType must be a listing or account type such as \"job\".");
  const auto targetId = api::requiredText(body, "targetId", 128);
  if (!targetId) return Response::error(400, "VALIDATION_ERROR", "targetId is required.");
  b.targetId = *targetId;
  b.reason = body.str("reason").empty() ? "user_block" : std::string(body.str("reason"));
  if (!moderation::isBlockReason(b.reason))
    return Response::error(400, "INVALID_REASON",
                           "reason must be one of spam, fraud, wrong_info, offensive, illegal, other, user_block.");
  b.createdAt = nowMs();

  auto save = [&] { ctx.db->transaction([&](store::Connection& c) { b = moderation::saveBlock(c, b); }); };
  try {
    save();
  } catch (const store::UniqueViolation&) {
    save();  // the same block arrived twice at once: the second call finds the first and updates it
  }
  Value answer = Value::object();
  answer.set("success", true);
  answer.set("id", b.id);
  return api::jsonAnswer(201, answer);
}

Response unblock(Context& ctx, Request& req, accounts::Principal& me) {
  const auto query = listings::parseQuery(req.query);
  const auto type = query.find("targetType");
  const std::string targetType = type == query.end() ? "" : type->second;
  if (!targetType.empty() && !moderation::isTargetType(targetType))
    return Response::error(400, "VALIDATION_ERROR", "targetType must be a listing or account type such as \"job\".");
  const std::string& targetId = req.params["targetId"];
  if (targetId.empty() || targetId.size() > 128)
    return Response::error(400, "VALIDATION_ERROR", "targetId is required.");
  ctx.db->transaction([&](store::Connection& c) { moderation::removeBlock(c, me.user.id, targetType, targetId); });
  Value answer = Value::object();
  answer.set("success", true);
  return api::jsonAnswer(200, answer);
}

Response list(Context& ctx, Request&, accounts::Principal& me) {
  Value items = Value::array();
  ctx.db->run(
      [&](store::Connection& c) {
        for (const auto& b : moderation::listBlocks(c, me.user.id)) items.push(blockJson(b));
      },
      false);
  Value answer = Value::object();
  answer.set("blocks", std::move(items));
  return api::jsonAnswer(200, answer);
}

}  // namespace

void registerBlockRoutes(http::Router& router, Context& ctx) {
  router.add("POST", "/api/blocks", api::signedIn(ctx, block));
  router.add("GET", "/api/blocks", api::signedIn(ctx, list));
  router.add("DELETE", "/api/blocks/:targetId", api::signedIn(ctx, unblock));
}

}  // namespace zelvo::server
