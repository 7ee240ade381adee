// The listing endpoints: public lists with cursor paging, searches and change feeds; single reads; and
// the author's writes, each checked by the shared payload validators.
#include "listings/listing_routes.hpp"

#include <cstdlib>
#include <iostream>

#include "accounts/auth.hpp"
#include "api/body.hpp"
#include "api/signed_in.hpp"
#include "applications/application_store.hpp"
#include "listings/engine_bridge.hpp"
#include "listings/lifecycle.hpp"
#include "listings/publish_check.hpp"
#include "listings/listing_record.hpp"
#include "listings/listing_store.hpp"
#include "listings/listing_view.hpp"
#include "listings/page_cache.hpp"
#include "listings/query_params.hpp"
#include "listings/seed.hpp"
#include "listings/shown_listing.hpp"
#include "text/utf8.hpp"
#include "util/clock.hpp"
#include "util/json_text.hpp"

namespace zelvo::server {
namespace {

using accounts::Principal;
using http::Request;
using http::Response;
using listings::Kind;
using nlohmann::json;
namespace engine = listings::engine;

const char* itemWord(Kind kind) { return kind == Kind::Job ? "job" : "school"; }

Response notFound(Kind kind, const std::string& id) {
  const std::string text =
      kind == Kind::Job ? "Job post not found (ID: " + id + ")." : "Driving school post not found (ID: " + id + ").";
  return Response::error(404, "NOT_FOUND", text);
}

std::optional<Principal> optionalPrincipal(Context& ctx, const Request& req) {
  if (accounts::bearerToken(req).empty()) return std::nullopt;
  auto who = accounts::authenticate(ctx, req);
  if (auto* p = std::get_if<Principal>(&who)) return *p;
  return std::nullopt;
}

int intParam(const std::map<std::string, std::string>& q, const char* key, int fallback) {
  auto it = q.find(key);
  if (it == q.end() || it->second.empty()) return fallback;
  char* end = nullptr;
  const long v = std::strtol(it->second.c_str(), &end, 10);
  return end && *end == '\0' ? static_cast<int>(std::clamp(v, -1000000L, 1000000L)) : fallback;
}

std::string param(const std::map<std::string, std::string>& q, const char* key) {
  auto it = q.find(key);
  if (it == q.end()) return {};
  const std::string& v = it->second;
  return v == "all" ? std::string() : std::string(zelvo::text::utf8Prefix(v, 200));
}

// The filters of a list request that need neither the database nor a signed-in reader.
listings::ListQuery publicFilters(const std::map<std::string, std::string>& q, Kind kind) {
  listings::ListQuery query;
  query.kind = kind;
  query.limit = intParam(q, "limit", 20);
  query.cursor = param(q, "cursor");
  query.prefecture = param(q, "prefecture");
  query.city = param(q, "city");
  query.station = param(q, "station");
  query.license = param(q, "license");
  query.q = param(q, kind == Kind::Job ? "q" : "search");
  if (query.q.empty()) query.q = param(q, "q");
  query.minSalary = std::max(0, intParam(q, "minSalary", 0));
  query.authorId = param(q, "authorId");
  return query;
}

// Public pages (not change feeds, not one's own list) may come from the page cache under this key.
std::string pageKey(const listings::ListQuery& query, Kind kind) {
  std::string key;
  for (const auto& part :
       {std::string(listings::kindName(kind)), std::to_string(query.limit), query.cursor, query.prefecture, query.city,
        query.station, query.license, query.q, std::to_string(query.minSalary), query.authorId})
    (key += part) += '\x1f';
  return key;
}

// A public page the cache still holds, found without the database (run on the network thread).
std::optional<Response> cachedPage(const Request& req, Kind kind) {
  const auto q = listings::parseQuery(req.query);
  if (!param(q, "since").empty() || param(q, "mine") == "1") return std::nullopt;
  if (auto cached = listings::pageCache().get(pageKey(publicFilters(q, kind), kind)))
    return Response::jsonText(200, std::move(*cached));
  return std::nullopt;
}

Response list(Context& ctx, Request& req, Kind kind) {
  const auto q = listings::parseQuery(req.query);
  listings::ListQuery query = publicFilters(q, kind);
  if (const auto since = param(q, "since"); !since.empty()) {
    query.since = listings::parseTimeMs(since);
    if (!query.since) return Response::error(400, "VALIDATION_ERROR", "since must be an ISO 8601 time.");
  }
  query.now = nowMs();
  if (param(q, "mine") == "1") {
    // One's own list, paused and hidden listings included: only for the signed-in author.
    auto who = accounts::authenticate(ctx, req);
    if (auto* failure = std::get_if<Response>(&who)) return *failure;
    const auto& me = std::get<Principal>(who).user;
    if (!query.authorId.empty() && query.authorId != me.id)
      return Response::error(403, "FORBIDDEN", "You can only list your own listings.");
    query.authorId = me.id;
    query.own = true;
  }
  // Public pages (not change feeds, not one's own list) may come from the page cache.
  std::string cacheKey;
  if (!query.since && !query.own) {
    cacheKey = pageKey(query, kind);
    if (auto cached = listings::pageCache().get(cacheKey)) return Response::jsonText(200, std::move(*cached));
  }
  const std::uint64_t generation = listings::pageCache().generation();
  // Taken before the query: a record written while it runs has a later time and is seen next time.
  const std::int64_t serverTime = nowMs();
  listings::ListPage page;
  try {
    page = listings::listListings(*ctx.db, query);
  } catch (const std::invalid_argument&) {
    return Response::error(400, "VALIDATION_ERROR", "The cursor is not valid.");
  }
  // A change feed may name the reader: their own listings come back whole, hidden or not.
  std::string readerId;
  if (query.own) readerId = query.authorId;
  else if (query.since)
    if (const auto me = optionalPrincipal(ctx, req)) readerId = me->user.id;
  // Each item is a finished view, most of them kept from earlier answers; withdrawn, paused or hidden
  // listings of others come as only what a device needs to drop its copy.
  std::string body = "{\"items\":[";
  for (std::size_t i = 0; i < page.items.size(); ++i) {
    const auto& item = page.items[i];
    const bool own = !readerId.empty() && item.authorId == readerId;
    const auto shown = listings::showListing(kind, item.id, item.record, item.author,
                                             own ? listings::Shape::Owner : listings::Shape::Listed, serverTime);
    if (i) body += ",";
    body += shown->json;
  }
  body += "],\"nextCursor\":";
  body += page.nextCursor.empty() ? "null" : writeJson(page.nextCursor);
  body += ",\"serverTime\":" + writeJson(isoTime(serverTime)) + "}";
  if (!cacheKey.empty()) listings::pageCache().put(cacheKey, body, generation);
  return Response::jsonText(200, std::move(body));
}

Response getOne(Context& ctx, Request& req, Kind kind) {
  const std::string id = req.params["id"];
  const auto me = optionalPrincipal(ctx, req);
  std::optional<listings::ListedListing> found;
  bool interview = false;
  ctx.db->run(
      [&](store::Connection& c) {
        found = listings::readListing(c, kind, id);
        if (found && me && me->user.id != found->authorId) {
          const auto app = applications::findLiveApplication(c, me->user.id, listings::kindName(kind), id);
          interview = app && listings::phoneSharedAt(app->status);
        }
      },
      false);
  if (!found) return notFound(kind, id);
  const bool owner = me && me->user.id == found->authorId;
  const auto shape = owner ? listings::Shape::Owner : interview ? listings::Shape::Interview : listings::Shape::Public;
  const auto shown = listings::showListing(kind, id, found->record, found->author, shape, nowMs());
  // Fixtures are never shown; withdrawn listings and those under review stay readable to their author only.
  if (shown->demo || (shown->hiddenFromStrangers && !owner)) return notFound(kind, id);
  return Response::jsonText(200, "{\"" + std::string(itemWord(kind)) + "\":" + shown->json + "}");
}

// The author's answer to their own write: every number, and the badge their account has now.
json ownView(const accounts::User& me, const json& record) {
  return listings::listingView(record, listings::standingOf(me.verificationStatus, me.verificationDecidedAt),
                               listings::PhoneAccess::Owner, nowMs());
}

std::optional<Response> refuseAuthor(const accounts::User& u, Kind kind) {
  const bool allowed = kind == Kind::Job ? (u.role == "company" || u.role == "agency") : u.role == "company";
  if (!allowed)
    return Response::error(403, "FORBIDDEN",
                           kind == Kind::Job ? "Only company and agency accounts can publish jobs."
                                             : "Only company accounts can publish driving schools.");
  // An agency's mandates go out only once an operator has checked its placement permit.
  if (u.role == "agency" && u.verificationStatus != "verified")
    return Response::error(403, "AGENCY_NOT_VERIFIED",
                           "厚生労働省許可証の運営確認中：確認完了後に紹介求人の公開が可能になります");
  return std::nullopt;
}

// Parses a listing body; on failure, the answer to give.
std::variant<json, Response> readPayload(const Request& req) {
  if (req.body.size() > listings::kMaxListingBytes)
    return Response::error(413, "PAYLOAD_TOO_LARGE", "The listing is too large (at most 512 KB).");
  json payload = api::parseBody(req);
  // The validator answers "Payload must be a valid JSON object." for what is not JSON or too deep.
  if (payload.is_discarded()) payload = nullptr;
  return payload;
}

json validate(Kind kind, const json& payload, const std::string& id, std::int64_t now) {
  return engine::validatePayload(kind, payload, id, isoTime(now));
}

bool isValid(const json& verdict) {
  const json* valid = memberOf(verdict, "isValid");
  return valid && valid->is_boolean() && valid->get<bool>();
}

Response invalid(json verdict) {
  verdict["code"] = "VALIDATION_ERROR";
  return Response::json(400, verdict);
}

Response create(Context& ctx, Request& req, Principal& me, Kind kind) {
  if (auto refused = refuseAuthor(me.user, kind)) return *refused;
  auto read = readPayload(req);
  if (auto* failure = std::get_if<Response>(&read)) return *failure;
  const std::int64_t now = nowMs();
  const auto asked = listings::authorRequest(std::get<json>(read), now);
  const json payload = listings::withoutLifecycleFields(std::move(std::get<json>(read)));
  json verdict = validate(kind, payload, listings::newListingId(kind, now), now);
  if (!isValid(verdict)) return invalid(std::move(verdict));
  if (auto refused = listings::refuseBrokenRules(kind, payload)) return *refused;

  listings::StoredListing listing;
  listing.record = listings::composeRecord(kind, payload, verdict, me.user, nullptr, now);
  listings::startLifecycle(listing.record, asked, now);
  listing.id = std::string(textField(listing.record, "id"));
  listing.authorId = me.user.id;
  listing.publishedAt = now;
  listing.updatedAt = now;
  try {
    ctx.db->transaction([&](store::Connection& c) { listings::insertListing(c, kind, listing); });
    listings::pageCache().invalidate();
  } catch (const store::UniqueViolation&) {
    return Response::error(409, "ALREADY_EXISTS", "A listing with this id already exists.");
  }
  return Response::json(201, {{"success", true}, {itemWord(kind), ownView(me.user, listing.record)}});
}

// PUT merges the body into the stored listing; DELETE withdraws it (kept as a tombstone so devices that
// cached it drop it at their next change check).
Response change(Context& ctx, Request& req, Principal& me, Kind kind, bool remove) {
  const std::string id = req.params["id"];
  json payload = json::object();
  listings::AuthorRequest asked;
  if (!remove) {
    auto read = readPayload(req);
    if (auto* failure = std::get_if<Response>(&read)) return *failure;
    asked = listings::authorRequest(std::get<json>(read), nowMs());
    payload = listings::withoutLifecycleFields(std::move(std::get<json>(read)));
    if (!payload.is_object()) return invalid(validate(kind, payload, id, nowMs()));
  }
  std::optional<Response> answer;
  json saved;
  ctx.db->transaction([&](store::Connection& c) {
    auto stored = listings::findListing(c, kind, id);
    if (!stored) return void(answer = notFound(kind, id));
    if (stored->authorId != me.user.id)
      return void(answer = Response::error(403, "FORBIDDEN", "This listing belongs to another account."));
    const std::int64_t now = std::max(nowMs(), stored->updatedAt + 1);
    json merged = stored->record;
    if (remove) {
      merged["status"] = "deleted";
      merged["isActive"] = false;
      merged["deleted"] = true;
      merged["deletedAt"] = isoTime(now);
      merged["updatedAt"] = isoTime(now);
      stored->record = std::move(merged);
    } else {
      for (const auto& [key, value] : payload.items()) merged[key] = value;
      merged["id"] = id;
      json verdict = validate(kind, merged, id, now);
      if (!isValid(verdict)) return void(answer = invalid(std::move(verdict)));
      if (auto refused = listings::refuseBrokenRules(kind, merged)) return void(answer = std::move(*refused));
      json previous = stored->record;
      stored->record = listings::composeRecord(kind, merged, verdict, me.user, &previous, now);
      listings::carryLifecycle(stored->record, previous, asked, now);
    }
    stored->updatedAt = now;
    listings::updateListing(c, kind, *stored);
    saved = stored->record;
  });
  if (answer) return *answer;
  listings::pageCache().invalidate();
  return Response::json(200, {{"success", true}, {itemWord(kind), ownView(me.user, saved)}});
}

enum class Step { Trash, Restore, Renew };

// The author's own moves of a listing: to the trash and back, and another lifetime.
Response step(Context& ctx, const std::string& id, Principal& me, std::optional<Kind> only, Step what) {
  std::optional<Response> answer;
  json saved;
  Kind kind = Kind::Job;
  ctx.db->transaction([&](store::Connection& c) {
    std::optional<listings::StoredListing> stored;
    for (Kind k : {Kind::Job, Kind::School}) {
      if (only && *only != k) continue;
      if ((stored = listings::findListing(c, k, id))) {
        kind = k;
        break;
      }
    }
    if (!stored || engine::isDemo(stored->record) || textField(stored->record, "status") == "deleted")
      return void(answer = notFound(only.value_or(Kind::Job), id));
    if (stored->authorId != me.user.id)
      return void(answer = Response::error(403, "FORBIDDEN", "This listing belongs to another account."));
    const std::int64_t now = std::max(nowMs(), stored->updatedAt + 1);
    if (what == Step::Trash) listings::moveToTrash(stored->record, now);
    else if (what == Step::Restore) listings::restoreFromTrash(stored->record, now);
    else listings::renew(stored->record, now);
    stored->record["updatedAt"] = isoTime(now);
    stored->updatedAt = now;
    listings::updateListing(c, kind, *stored);
    saved = stored->record;
  });
  if (answer) return *answer;
  listings::pageCache().invalidate();
  json body = {{"success", true}, {itemWord(kind), ownView(me.user, saved)}};
  if (what == Step::Renew) {
    body["listing"] = body[itemWord(kind)];
    body["expiresAt"] = saved.value("expiresAt", "");
  }
  return Response::json(200, body);
}

}  // namespace

void registerListingRoutes(http::Router& router, Context& ctx) {
  router.add("POST", "/api/listings/:id/renew", api::signedIn(ctx, [](Context& c, Request& r, Principal& p) {
               return step(c, r.params["id"], p, std::nullopt, Step::Renew);
             }));
  for (Kind kind : {Kind::Job, Kind::School}) {
    const std::string base = kind == Kind::Job ? "/api/jobs" : "/api/schools";
    router.add(
        "GET", base, [&ctx, kind](Request& req) { return list(ctx, req, kind); },
        http::MemoryAnswer([kind](Request& req) { return cachedPage(req, kind); }));
    router.add("GET", base + "/:id", [&ctx, kind](Request& req) { return getOne(ctx, req, kind); });
    router.add("POST", base,
               api::signedIn(ctx, [kind](Context& c, Request& r, Principal& p) { return create(c, r, p, kind); }));
    router.add("PUT", base + "/:id", api::signedIn(ctx, [kind](Context& c, Request& r, Principal& p) {
                 return change(c, r, p, kind, false);
               }));
    router.add("DELETE", base + "/:id", api::signedIn(ctx, [kind](Context& c, Request& r, Principal& p) {
                 return change(c, r, p, kind, true);
               }));
    router.add("POST", base + "/:id/trash", api::signedIn(ctx, [kind](Context& c, Request& r, Principal& p) {
                 return step(c, r.params["id"], p, kind, Step::Trash);
               }));
    router.add("POST", base + "/:id/restore", api::signedIn(ctx, [kind](Context& c, Request& r, Principal& p) {
                 return step(c, r.params["id"], p, kind, Step::Restore);
               }));
  }
  listings::rebuildPlaceIndex(*ctx.db);
  listings::refreshSearchText(*ctx.db);
  // Local runs start with a living feed (see seed.hpp).
  if (const char* seed = std::getenv("ZELVO_SEED_LISTINGS"); seed && *seed && std::string_view(seed) != "0") {
    const auto added = listings::seedSampleListings(*ctx.db);
    if (added > 0) std::cerr << "added " << added << " sample listings\n";
  }
}

}  // namespace zelvo::server
