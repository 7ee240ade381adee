// The caller's own block list: listings and accounts they no longer want to see or hear from.
#include "accounts/auth.hpp"
#include "api/body.hpp"
#include "api/signed_in.hpp"
#include "listings/query_params.hpp"
#include "moderation/moderation_routes.hpp"
#include "moderation/moderation_store.hpp"
#include "util/clock.hpp"
#include "util/json_text.hpp"

namespace zelvo::server {
namespace {

using http::Request;
using http::Response;
using nlohmann::json;

json blockJson(const moderation::Block& b) {
  return {{"id", b.id},
          {"targetType", b.targetType},
          {"targetId", b.targetId},
          {"reason", b.reason},
          {"createdAt", isoTime(b.createdAt)}};
}

Response block(Context& ctx, Request& req, accounts::Principal& me) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;

  moderation::Block b;
  b.userId = me.user.id;
  const std::string_view targetType = textField(body, "targetType");
  b.targetType = targetType.empty() ? "any" : std::string(targetType);
  if (!moderation::isTargetType(b.targetType))
    return Response::error(400, "VALIDATION_ERROR", "targetType must be a listing or account type such as \"job\".");
  const auto targetId = api::requiredText(body, "targetId", 128);
  if (!targetId) return Response::error(400, "VALIDATION_ERROR", "targetId is required.");
  b.targetId = *targetId;
  const std::string_view reason = textField(body, "reason");
  b.reason = reason.empty() ? "user_block" : std::string(reason);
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
  return Response::json(201, {{"success", true}, {"id", b.id}});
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
  return Response::json(200, {{"success", true}});
}

Response list(Context& ctx, Request&, accounts::Principal& me) {
  json items = json::array();
  ctx.db->run(
      [&](store::Connection& c) {
        for (const auto& b : moderation::listBlocks(c, me.user.id)) items.push_back(blockJson(b));
      },
      false);
  return Response::json(200, {{"blocks", std::move(items)}});
}

}  // namespace

void registerBlockRoutes(http::Router& router, Context& ctx) {
  router.add("POST", "/api/blocks", api::signedIn(ctx, block));
  router.add("GET", "/api/blocks", api::signedIn(ctx, list));
  router.add("DELETE", "/api/blocks/:targetId", api::signedIn(ctx, unblock));
}

}  // namespace zelvo::server
