/*
 * Serves the signed-in routes that follow an application once it exists: each side's private
 * notes, the company's staff list, lookup of verified agencies, assigning a verified support
 * organisation to an accepted application, and moving that case through five fixed steps. Each
 * handler checks its input first, then reads and writes inside one database transaction or run. A
 * refusal is stored in a local optional inside that callback and returned after it ends. Access
 * rests on stored ownership: owner or applicant for notes, owner for assignment, and the case's
 * company or agency for steps.
 */
#include "applications/pipeline_routes.hpp"

#include <initializer_list>

#include "accounts/auth.hpp"
#include "accounts/user.hpp"
#include "api/body.hpp"
#include "api/signed_in.hpp"
#include "applications/application_record.hpp"
#include "applications/application_store.hpp"
#include "applications/engine_bridge.hpp"
#include "applications/pipeline_store.hpp"
#include "listings/query_params.hpp"
#include "util/clock.hpp"
#include "util/json_text.hpp"

namespace zelvo::server {
namespace {

using accounts::Principal;
using applications::StoredApplication;
using http::Request;
using http::Response;
using nlohmann::json;

constexpr std::size_t kMaxNotesBytes = 32 * 1024;
// Step n (1..5) is stored with key kStepKeys[n-1]; stepOf and rsoStep both depend on this order.
constexpr const char* kStepKeys[] = {"docs_prep", "visa_filing", "arrival", "gaimen_training", "first_dispatch"};

bool isCompanySide(const accounts::User& u) { return u.role == "company" || u.role == "agency"; }

// The reader's side of an application: "company" for its owner, "driver" for its applicant.
std::string sideOf(const StoredApplication& app, const std::string& userId) {
  if (app.ownerId == userId) return "company";
  if (app.applicantId == userId) return "driver";
  return "";
}

Response notes(Context& ctx, Request& req, Principal& me, bool write) {
  json body;
  if (write)
    if (auto refused = api::readBody(req, body)) return *refused;
  // When the body has a "notes" member, that member is the notes; otherwise the whole body is. On
  // a read the body stays null and `given` is unused.
  json given = body.contains("notes") ? body["notes"] : body;
  if (write && !given.is_object()) return Response::error(400, "VALIDATION_ERROR", "notes must be an object.");
  // Size is measured on the serialised JSON, so quotes and escapes count towards the 32 KiB.
  if (write && writeJson(given).size() > kMaxNotesBytes)
    return Response::error(413, "PAYLOAD_TOO_LARGE", "The notes are too large.");
  std::optional<Response> refusal;
  json answer;
  ctx.db->transaction([&](store::Connection& c) {
    const auto app = applications::findApplication(c, req.params["id"]);
    // void(...) lets the assignment be returned from the void callback, which ends the transaction
    // callback early.
    if (!app) return void(refusal = Response::error(404, "NOT_FOUND", "Application not found."));
    const std::string side = sideOf(*app, me.user.id);
    if (side.empty())
      return void(refusal = Response::error(403, "FORBIDDEN", "This application belongs to another account."));
    // Stored already cut to the writer's side: the other side's fields never reach this side's row.
    if (write)
      applications::writeNotes(c, app->id, side, me.user.id, applications::engine::notesForSide(given, side), nowMs());
    // The notes are read back after any write, so the answer shows what was stored, filtered again
    // for the reader's side.
    answer = applications::engine::notesForSide(applications::readNotes(c, app->id, side), side);
  });
  if (refusal) return *refusal;
  return Response::json(200, {{"notes", answer}});
}

Response employees(Context& ctx, Request&, Principal& me) {
  // Only the role is checked here; the list itself is scoped to the caller's own id.
  if (!isCompanySide(me.user)) return Response::error(403, "FORBIDDEN", "Only company accounts keep staff records.");
  json items = json::array();
  ctx.db->run(
      [&](store::Connection& c) {
        for (auto& e : applications::listEmployees(c, me.user.id)) items.push_back(std::move(e));
      },
      false);
  return Response::json(200, {{"employees", std::move(items)}});
}

json agencyJson(const accounts::User& u) {
  // A missing or non-object agency profile reads as empty, so every key falls back.
  const json& p = u.agencyProfile.is_object() ? u.agencyProfile : json::object();
  std::string name(textField(p, "agencyName"));
  // The name falls back to the company name, then to the full name.
  if (name.empty()) name = u.companyName.empty() ? u.fullName : u.companyName;
  json v = {{"id", u.id}, {"name", name}};
  for (const char* key : {"isaRsoNumber", "mhlwPermitNumber"}) v[key] = std::string(textField(p, key));
  for (const char* key : {"agencySubTypes", "supportedLanguages"}) {
    const json* list = memberOf(p, key);
    v[key] = list && list->is_array() ? *list : json::array();
  }
  return v;
}

Response verifiedAgencies(Context& ctx, Request& req, Principal&) {
  const auto q = listings::parseQuery(req.query);
  const auto it = q.find("subType");
  const std::string subType = it == q.end() ? "" : it->second;
  // An empty subType lists all verified agencies.
  if (!subType.empty() && subType != "rso" && subType != "placement")
    return Response::error(400, "VALIDATION_ERROR", "subType must be rso or placement.");
  json items = json::array();
  ctx.db->run(
      [&](store::Connection& c) {
        for (const auto& u : applications::verifiedAgencies(c, subType)) items.push_back(agencyJson(u));
      },
      false);
  return Response::json(200, {{"agencies", std::move(items)}});
}

Response assignRso(Context& ctx, Request& req, Principal& me) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  const auto agencyId = api::requiredText(body, "agencyId", 128);
  if (!agencyId) return Response::error(400, "VALIDATION_ERROR", "agencyId is required.");
  std::optional<Response> refusal;
  json answer;
  ctx.db->transaction([&](store::Connection& c) {
    const auto app = applications::findApplication(c, req.params["id"]);
    if (!app) return void(refusal = Response::error(404, "NOT_FOUND", "Application not found."));
    if (app->ownerId != me.user.id)
      return void(refusal = Response::error(403, "FORBIDDEN", "This application belongs to another account."));
    if (app->status != "accepted" && app->status != "hired")
      return void(refusal = Response::error(409, "NOT_ACCEPTED", "A support organisation follows an offer."));
    bool registered = false;
    // The id must belong to a verified "rso" agency; the whole list is scanned instead of taking
    // the id on faith.
    for (const auto& u : applications::verifiedAgencies(c, "rso")) registered = registered || u.id == *agencyId;
    if (!registered)
      return void(refusal = Response::error(404, "RSO_NOT_FOUND", "No verified support organisation has this id."));
    // The checks and the write sit in one transaction, so they commit together.
    const auto rso = applications::assignRsoCase(c, app->id, me.user.id, *agencyId, nowMs());
    answer["rsoCase"] = applications::rsoAssignmentJson(c, rso);
    answer["application"] = applications::applicationJson(c, *app, applications::Audience::Owner);
  });
  if (refusal) return *refusal;
  answer["success"] = true;
  return Response::json(200, answer);
}

// The step as sent: a number 1..5 under statusStep, currentStep or stepNumber, or a step key.
int stepOf(const json& body) {
  // Keys are tried in order and the first one present decides, even when it is out of range. For
  // example, {statusStep: 7, stepKey: "arrival"} gives 7 and is refused, while currentStep
  // "arrival" gives 3.
  for (const char* key : {"statusStep", "currentStep", "stepNumber"}) {
    const json* v = memberOf(body, key);
    if (v && v->is_number_integer()) return v->get<int>();
    if (v && v->is_string())
      for (int i = 0; i < 5; ++i)
        if (v->get_ref<const std::string&>() == kStepKeys[i]) return i + 1;
  }
  const std::string key(textField(body, "stepKey"));
  for (int i = 0; i < 5; ++i)
    if (key == kStepKeys[i]) return i + 1;
  // 0 means no step was found, and rsoStep refuses it.
  return 0;
}

Response rsoStep(Context& ctx, Request& req, Principal& me) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  const int step = stepOf(body);
  if (step < 1 || step > 5) return Response::error(400, "VALIDATION_ERROR", "The step must be 1 to 5.");
  std::optional<Response> refusal;
  json answer;
  ctx.db->transaction([&](store::Connection& c) {
    auto rso = applications::findRsoCase(c, req.params["id"]);
    if (!rso) return void(refusal = Response::error(404, "NOT_FOUND", "Case not found."));
    // Either the case's company or its agency may move the case.
    if (rso->companyId != me.user.id && rso->agencyId != me.user.id)
      return void(refusal = Response::error(403, "FORBIDDEN", "This case belongs to another account."));
    const std::string applicationId(textField(body, "applicationId"));
    // applicationId is optional in the body, but when given it must match the case.
    if (!applicationId.empty() && applicationId != rso->applicationId)
      return void(refusal = Response::error(400, "VALIDATION_ERROR", "The case belongs to another application."));
    rso->step = step;
    rso->stepKey = kStepKeys[step - 1];
    rso->updatedAt = nowMs();
    // Step number and key are written together so they never disagree.
    applications::updateRsoStep(c, rso->id, rso->step, rso->stepKey, rso->updatedAt);
    answer = applications::rsoAssignmentJson(c, *rso);
  });
  if (refusal) return *refusal;
  return Response::json(200, {{"success", true}, {"rsoCase", answer}});
}

// Agency pitches are not received anywhere yet, so every company has none; the route answers the count
// the company's pitch channel shows, for the company itself only.
Response companyPitches(Context&, Request& req, Principal& me) {
  const auto q = listings::parseQuery(req.query);
  const auto it = q.find("companyId");
  // An absent or empty companyId means the caller's own id.
  const std::string companyId = it == q.end() || it->second.empty() ? me.user.id : it->second;
  if (companyId != me.user.id) return Response::error(403, "FORBIDDEN", "A company sees only the pitches it received.");
  return Response::json(200, {{"companyId", companyId}, {"count", 0}, {"items", json::array()}});
}

}  // namespace

// GET and PUT on notes share one handler, and the flag picks reading or writing.
void registerPipelineRoutes(http::Router& router, Context& ctx) {
  router.add("GET", "/api/applications/:id/notes",
             api::signedIn(ctx, [](Context& c, Request& r, Principal& p) { return notes(c, r, p, false); }));
  router.add("PUT", "/api/applications/:id/notes",
             api::signedIn(ctx, [](Context& c, Request& r, Principal& p) { return notes(c, r, p, true); }));
  router.add("POST", "/api/applications/:id/assign-rso", api::signedIn(ctx, assignRso));
  router.add("GET", "/api/company/employees", api::signedIn(ctx, employees));
  router.add("GET", "/api/agencies/verified", api::signedIn(ctx, verifiedAgencies));
  router.add("PATCH", "/api/agency/rso-cases/:id", api::signedIn(ctx, rsoStep));
  router.add("GET", "/api/agency/company-pitches", api::signedIn(ctx, companyPitches));
}

}  // namespace zelvo::server
