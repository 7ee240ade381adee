// Applying to a job or a driving school, the lists of one's own, received and referred applications,
// and status changes: the listing's owner moves an application along, the applicant may only withdraw.
#include "applications/application_routes.hpp"

#include <cmath>
#include <cstdio>

#include "accounts/auth.hpp"
#include "api/body.hpp"
#include "api/request_helpers.hpp"
#include "api/signed_in.hpp"
#include "applications/application_record.hpp"
#include "applications/application_store.hpp"
#include "applications/candidate_prep.hpp"
#include "applications/employee_record.hpp"
#include "applications/engine_bridge.hpp"
#include "applications/pipeline_routes.hpp"
#include "applications/pipeline_rules.hpp"
#include "applications/referrer.hpp"
#include "listings/engine_bridge.hpp"
#include "listings/listing_store.hpp"
#include "listings/listing_view.hpp"
#include "listings/query_params.hpp"
#include "text/utf8.hpp"
#include "util/clock.hpp"
#include "util/json_text.hpp"

namespace zelvo::server {
namespace {

using accounts::Principal;
using applications::StoredApplication;
using http::Request;
using http::Response;
using nlohmann::json;

// The applicant's details are a snapshot of their profile; a photo or an attachment does not belong
// in it, so anything this large is a client fault.
constexpr std::size_t kMaxApplicantDataBytes = 64 * 1024;
constexpr std::size_t kMaxScheduleBytes = 16 * 1024;
// Enough for every application a company receives in practice; the app accepts no more either.
constexpr int kMaxListed = 2500;

bool isCompanySide(const accounts::User& u) { return u.role == "company" || u.role == "agency"; }

std::string scheduleMessage(const std::string& problem) {
  if (problem == "invalidInterviewDate") return "The interview date must be within 31 days from today (Japan time).";
  if (problem == "invalidInterviewSlot") return "The interview time must be one of the offered slots.";
  if (problem == "invalidInterviewMode") return "The interview mode must be video, audio or in_person.";
  if (problem == "tooManyProposedSlots") return "At most 7 interview slots can be proposed.";
  return "Every proposed slot must be an offered time within 31 days from today (Japan time).";
}

// A number as an id: whole numbers without a fraction ("42", also when sent as 42.0), others in their
// shortest round-trip form.
std::string numberLabel(const json& n) {
  if (n.is_number_integer() || n.is_number_unsigned()) return n.dump();
  const double v = n.get<double>();
  char buf[40];
  if (v == std::floor(v) && std::fabs(v) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", v);
  else std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// An optional id or name: a string, or a number for ids written as numbers; longer text is cut.
std::optional<std::string> optionalLabel(const json& body, std::string_view key, std::size_t maxBytes) {
  const json* v = memberOf(body, key);
  if (!v) return std::nullopt;
  std::string text;
  if (v->is_string()) text = v->get<std::string>();
  else if (v->is_number()) text = numberLabel(*v);
  if (text.empty()) return std::nullopt;
  return std::string(zelvo::text::utf8Prefix(text, maxBytes));
}

Response applicationAnswer(Context& ctx, int status, const StoredApplication& app, const accounts::User& reader,
                           bool withSuccess) {
  json body = json::object();
  ctx.db->run(
      [&](store::Connection& c) {
        body["application"] = applications::applicationJson(c, app, applications::audienceOf(app, reader.id));
      },
      false);
  if (withSuccess) body["success"] = true;
  return Response::json(status, body);
}

Response apply(Context& ctx, Request& req, Principal& me) {
  if (isCompanySide(me.user))
    return Response::error(403, "FORBIDDEN", "Company and agency accounts cannot apply to listings.");
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;

  const std::string type(textField(body, "type"));
  if (type != "job" && type != "school")
    return Response::error(400, "VALIDATION_ERROR", "type must be \"job\" or \"school\".");
  const auto targetId = api::requiredText(body, "targetId", 128);
  if (!targetId) return Response::error(400, "VALIDATION_ERROR", "targetId is required.");
  const json* applicantData = memberOf(body, "applicantData");
  if (applicantData && !applicantData->is_null() && !applicantData->is_object())
    return Response::error(400, "VALIDATION_ERROR", "applicantData must be an object.");
  StoredApplication app;
  // Personal numbers and prohibited personal data never reach storage, whatever the client put in.
  if (applicantData && applicantData->is_object())
    app.applicantData = applications::withoutProhibitedData(*applicantData);
  if (writeJson(app.applicantData).size() > kMaxApplicantDataBytes)
    return Response::error(413, "PAYLOAD_TOO_LARGE", "The applicant details are too large.");
  if (auto r = api::limit(ctx, "apply:" + me.user.id, 120, 3600)) return *r;

  app.id = applications::newApplicationId();
  app.type = type;
  app.targetId = *targetId;
  app.applicantId = me.user.id;
  const auto referrer = optionalLabel(body, "referrerId", 128);
  app.branchId = optionalLabel(body, "branchId", 128);
  app.branchName = optionalLabel(body, "branchName", 200);
  app.createdAt = app.updatedAt = nowMs();

  const auto kind = type == "job" ? listings::Kind::Job : listings::Kind::School;
  std::optional<Response> refusal;
  try {
    ctx.db->transaction([&](store::Connection& c) {
      const auto listing = listings::findListing(c, kind, app.targetId);
      if (!listing || listings::engine::isDemo(listing->record) || listings::engine::isInactive(listing->record) ||
          textField(listing->record, "status") == "pending")
        return void(refusal = Response::error(404, "NOT_FOUND", "This listing no longer exists."));
      if (listings::hasEnded(listing->record, app.createdAt))
        return void(refusal = Response::error(410, "LISTING_EXPIRED",
                                              "This listing has ended and takes no more applications."));
      if (kind == listings::Kind::Job &&
          !applications::engine::canApplyFromResidence(listing->record, me.user.profileData))
        return void(refusal = Response::error(403, "JAPAN_RESIDENTS_ONLY",
                                              "This job is only open to applicants who live in Japan."));
      if (kind == listings::Kind::Job)
        if (auto prep = applications::candidatePrepRefusal(me.user, listing->record, app.createdAt))
          return void(refusal = std::move(*prep));
      if (applications::findLiveApplication(c, me.user.id, type, app.targetId))
        return void(refusal = Response::error(409, "ALREADY_APPLIED", "You have already applied to this listing."));
      app.ownerId = listing->authorId;
      if (referrer) app.referrerId = applications::acceptedReferrer(c, *referrer, app);
      applications::insertApplication(c, app);
    });
  } catch (const store::UniqueViolation&) {
    // A second request for the same listing won the race.
    return Response::error(409, "ALREADY_APPLIED", "You have already applied to this listing.");
  }
  if (refusal) return *refusal;
  return applicationAnswer(ctx, 201, app, me.user, false);
}

Response list(Context& ctx, Request& req, Principal& me) {
  const auto query = listings::parseQuery(req.query);
  const auto flag = query.find("referred");
  const bool referred = flag != query.end() && (flag->second == "1" || flag->second == "true");
  const auto side = referred                 ? applications::Side::Referrer
                    : isCompanySide(me.user) ? applications::Side::Owner
                                             : applications::Side::Applicant;
  json items = json::array();
  applications::ListingCache targets;
  ctx.db->run(
      [&](store::Connection& c) {
        // Someone who both applied and referred is the applicant of their own application.
        for (const auto& app : applications::listApplications(c, side, me.user.id, kMaxListed))
          items.push_back(applications::applicationJson(c, app, applications::audienceOf(app, me.user.id), &targets));
      },
      false);
  return Response::json(200, {{"applications", std::move(items)}});
}

Response change(Context& ctx, Request& req, Principal& me) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;

  const json* status = memberOf(body, "status");
  const json* schedule = memberOf(body, "interviewSchedule");
  const json* paid = memberOf(body, "shoukaiPaid");
  if (status && !(status->is_string() && applications::isKnownStatus(status->get_ref<const std::string&>())))
    return Response::error(400, "VALIDATION_ERROR", "Unknown application status.");
  if (schedule && !schedule->is_null() && !schedule->is_object())
    return Response::error(400, "VALIDATION_ERROR", "interviewSchedule must be an object.");
  if (schedule && writeJson(*schedule).size() > kMaxScheduleBytes)
    return Response::error(413, "PAYLOAD_TOO_LARGE", "The interview schedule is too large.");
  if (paid && !paid->is_boolean())
    return Response::error(400, "VALIDATION_ERROR", "shoukaiPaid must be true or false.");

  std::optional<Response> refusal;
  StoredApplication app;
  const std::int64_t now = nowMs();
  ctx.db->transaction([&](store::Connection& c) {
    auto found = applications::findApplication(c, req.params["id"]);
    if (!found) return void(refusal = Response::error(404, "NOT_FOUND", "Application not found."));
    app = std::move(*found);
    const bool owner = app.ownerId == me.user.id;
    const bool applicant = app.applicantId == me.user.id;
    if (!owner && !applicant)
      return void(refusal = Response::error(403, "FORBIDDEN", "This application belongs to another account."));
    if (owner) {
      if (status && *status == "withdrawn")
        return void(refusal = Response::error(403, "FORBIDDEN", "Only the applicant can withdraw an application."));
      // A withdrawn application is closed; the applicant may have applied again since.
      if (status && app.status == "withdrawn")
        return void(refusal =
                        Response::error(409, "APPLICATION_WITHDRAWN", "The applicant has withdrawn this application."));
      if (schedule && schedule->is_object()) {
        const std::string problem = applications::engine::interviewScheduleProblem(*schedule, now);
        if (!problem.empty()) return void(refusal = Response::error(400, problem, scheduleMessage(problem)));
      }
    } else {
      // The applicant withdraws, or answers the company's proposal; nothing else.
      const bool sameStatus = status && *status == app.status;
      if ((status && *status != "withdrawn" && !sameStatus) || paid)
        return void(refusal = Response::error(403, "FORBIDDEN", "Applicants can only withdraw their application."));
      if (status && *status == "withdrawn" && !applications::isWithdrawable(app.status))
        return void(refusal = Response::error(409, "NOT_WITHDRAWABLE",
                                              "An application can no longer be withdrawn once it was decided."));
      if (schedule) {
        auto answered = applications::candidateAnswer(app, *schedule, now);
        if (auto* failure = std::get_if<Response>(&answered)) return void(refusal = std::move(*failure));
        app.interviewSchedule = std::move(std::get<json>(answered));
        schedule = nullptr;
      }
    }
    const std::string before = app.status;
    if (status) app.status = status->get<std::string>();
    if (schedule) app.interviewSchedule = schedule->is_object() ? applications::companySchedule(*schedule) : json();
    if (paid) app.shoukaiPaid = paid->get<bool>();
    app.updatedAt = std::max(now, app.updatedAt + 1);
    applications::updateApplication(c, app);
    if (owner && status) applications::followStatusChange(c, app, before, now);
  });
  if (refusal) return *refusal;
  return applicationAnswer(ctx, 200, app, me.user, true);
}

}  // namespace

void registerApplicationRoutes(http::Router& router, Context& ctx) {
  router.add("POST", "/api/applications", api::signedIn(ctx, apply));
  router.add("GET", "/api/applications", api::signedIn(ctx, list));
  router.add("PATCH", "/api/applications/:id", api::signedIn(ctx, change));
  registerPipelineRoutes(router, ctx);
}

}  // namespace zelvo::server
