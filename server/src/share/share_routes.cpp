/*
 * Serves the browser pages that shared job and school links open. registerShareRoutes adds one GET
 * route per kind, and each request goes through sharePage. sharePage picks the language, loads the
 * listing without a transaction, answers demo and inactive listings with the missing page, and
 * otherwise renders the guest view. htmlPage wraps either page in the same headers.
 */
#include "share/share_routes.hpp"

#include "listings/engine_bridge.hpp"
#include "listings/listing_store.hpp"
#include "listings/listing_view.hpp"
#include "listings/query_params.hpp"
#include "share/share_page.hpp"
#include "util/clock.hpp"

namespace zelvo::server {
namespace {

using http::Request;
using http::Response;
using listings::Kind;

Response htmlPage(int status, std::string body) {
  Response r;
  r.status = status;
  r.body = std::move(body);
  r.setHeader("Content-Type", "text/html; charset=utf-8");
  // A page of text and one link: no script, no frames, nothing fetched but a preview picture.
  r.setHeader("Content-Security-Policy",
              "default-src 'none'; style-src 'unsafe-inline'; img-src https:; base-uri 'none'; form-action 'none'; "
              "frame-ancestors 'none'");
  r.setHeader("X-Content-Type-Options", "nosniff");
  r.setHeader("Referrer-Policy", "no-referrer");
  r.setHeader("Cache-Control", "public, max-age=60");
  // The language can come from Accept-Language, so a cache must keep a separate copy for each
  // value of that header.
  r.setHeader("Vary", "Accept-Language");
  return r;
}

Response sharePage(Context& ctx, const Request& req, Kind kind) {
  const auto query = listings::parseQuery(req.query);
  const auto lang = query.find("lang");
  // A ?lang= in the link wins over the browser header. With neither, pickLanguage falls back to
  // Japanese.
  const auto language = share::pickLanguage(lang == query.end() ? "" : lang->second, req.header("accept-language"));
  const std::string id = req.params.count("id") ? req.params.at("id") : std::string();

  std::optional<listings::StoredListing> found;
  // false: a single lookup needs no transaction.
  ctx.db->run([&](store::Connection& c) { found = listings::findListing(c, kind, id); }, false);
  if (!found || listings::engine::isDemo(found->record) || listings::engine::isInactive(found->record))
    return htmlPage(404, share::renderMissingPage(kind, language, ctx.config.publicWebOrigin + "/"));

  // What a guest may see, like the listing read: the page is for anyone the link reaches.
  const std::int64_t now = nowMs();
  const auto listing =
      listings::listingView(std::move(found->record), std::nullopt, listings::PhoneAccess::Public, now);
  share::ShareView view;
  view.kind = kind;
  view.lang = language;
  view.appLink = share::appLink(ctx.config.publicWebOrigin, kind, id, query);
  // The same now is used for the view and for the ended flag, so the two agree on what the page
  // shows.
  view.ended = listings::hasEnded(listing, now);
  return htmlPage(200, share::renderListingPage(listing, view));
}

}  // namespace

void registerShareRoutes(http::Router& router, Context& ctx) {
  for (Kind kind : {Kind::Job, Kind::School}) {
    const std::string path = std::string("/s/") + std::string(listings::kindName(kind)) + "/:id";
    // ctx is captured by reference, so it must outlive the router. kind is copied, so each route
    // keeps its own.
    router.add("GET", path, [&ctx, kind](Request& req) { return sharePage(ctx, req, kind); });
  }
}

}  // namespace zelvo::server
