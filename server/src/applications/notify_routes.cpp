// Mail about applications and listings (POST /api/auth/notify-company). Recipients always come from our
// own records, never from the request: the company that owns a listing the caller applied to, the
// applicant of an application on the caller's listing, or the caller's own address. So the endpoint
// cannot be used to mail anyone else, whatever a client puts in the body.
#include "applications/notify_routes.hpp"

#include "accounts/auth.hpp"
#include "accounts/registration_rules.hpp"
#include "api/body.hpp"
#include "api/signed_in.hpp"
#include "api/request_helpers.hpp"
#include "applications/application_store.hpp"
#include "listings/listing_store.hpp"
#include "text/utf8.hpp"
#include "util/json_text.hpp"

namespace zelvo::server {
namespace {

using accounts::User;
using api::stringField;
using http::Request;
using http::Response;
using nlohmann::json;

// Cuts to at most `maxBytes` without splitting a UTF-8 sequence, on one line.
std::string shortLine(std::string text, std::size_t maxBytes) {
  // The cut stays on a character boundary: at 160 bytes, a run of 3-byte Japanese characters keeps
  // 53 of them (159 bytes) rather than half of one. Line breaks become spaces so body text cannot
  // spread the subject over several lines.
  text.resize(zelvo::text::utf8Prefix(text, maxBytes).size());
  for (auto& ch : text)
    if (ch == '\r' || ch == '\n') ch = ' ';
  return text;
}

std::string listingTitle(store::Connection& c, const applications::StoredApplication& app) {
  // Any type other than "school" is looked up as a job.
  const auto kind = app.type == "school" ? listings::Kind::School : listings::Kind::Job;
  const auto listing = listings::findListing(c, kind, app.targetId);
  if (!listing) return "";
  return std::string(textField(listing->record, kind == listings::Kind::School ? "name" : "title"));
}

// `to` stays empty when no recipient is found, and notify then answers sent false without mailing.
struct Mail {
  std::optional<User> to;
  std::string subject, text;
};

Mail newApplication(Context& ctx, const User& me, const json& body) {
  std::string targetId = stringField(body, "jobId");
  if (targetId.empty()) targetId = stringField(body, "targetId");
  Mail mail;
  // An empty or overlong target id ends here before any query, leaving `to` empty.
  if (targetId.empty() || targetId.size() > 128) return mail;
  std::string jobTitle = shortLine(stringField(body, "jobTitle"), 160);
  std::string applicantName = shortLine(stringField(body, "applicantName"), 80);
  ctx.db->run(
      [&](store::Connection& c) {
        // Type "" matches a live job or school application. The recipient is the owner recorded on
        // the caller's own application, so a target the caller never applied to finds nothing.
        const auto app = applications::findLiveApplication(c, me.id, "", targetId);
        if (!app) return;
        mail.to = accounts::findUserById(c, app->ownerId);
        // Values from the body win; the stored title and applicant name only fill blanks.
        if (jobTitle.empty()) jobTitle = shortLine(listingTitle(c, *app), 160);
        if (applicantName.empty()) applicantName = shortLine(std::string(textField(app->applicantData, "name")), 80);
      },
      false);
  // The caller's account name is the last fallback for the applicant name.
  if (applicantName.empty()) applicantName = shortLine(me.fullName, 80);
  if (!mail.to) return mail;
  mail.subject = "新しい応募 / New application: " + jobTitle;
  mail.text = applicantName + " さんから「" + jobTitle + "」に応募がありました。\n" + applicantName +
              " applied for \"" + jobTitle + "\". Open Zelvo to review the application.\n";
  return mail;
}

Mail statusUpdate(Context& ctx, const User& me, const json& body) {
  Mail mail;
  const std::string applicationId = stringField(body, "applicationId");
  if (applicationId.empty() || applicationId.size() > 128) return mail;
  std::string jobTitle = shortLine(stringField(body, "jobTitle"), 160);
  std::string status;
  ctx.db->run(
      [&](store::Connection& c) {
        const auto app = applications::findApplication(c, applicationId);
        // Only the application's owner gets a recipient; for any other caller `to` stays empty.
        if (!app || app->ownerId != me.id) return;
        mail.to = accounts::findUserById(c, app->applicantId);
        status = app->status;  // what the application says now, not what the body claims
        if (jobTitle.empty()) jobTitle = shortLine(listingTitle(c, *app), 160);
      },
      false);
  if (!mail.to) return mail;
  const std::string companyName = shortLine(me.companyName.empty() ? me.fullName : me.companyName, 120);
  mail.subject = "応募状況の更新 / Application update: " + jobTitle;
  mail.text = companyName + " が「" + jobTitle + "」への応募の状況を更新しました: " + status + "\n" + companyName +
              " updated your application for \"" + jobTitle + "\": " + status + "\n";
  return mail;
}

Mail jobPublished(const User& me, const json& body) {
  Mail mail;
  // The mail goes only to the caller, and only when the body's address canonicalises to the
  // caller's own; any other address yields no mail.
  if (zelvo::accounts::canonicalEmail(stringField(body, "companyEmail")) != me.email) return mail;
  const std::string jobTitle = shortLine(stringField(body, "jobTitle"), 160);
  mail.to = me;
  mail.subject = "求人を公開しました / Listing published: " + jobTitle;
  mail.text = "「" + jobTitle + "」を公開しました。\nYour listing \"" + jobTitle + "\" is now published.\n";
  return mail;
}

Response notify(Context& ctx, Request& req, accounts::Principal& caller) {
  const auto& me = caller.user;
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  // The limit key carries the caller's id, so each account is counted on its own.
  if (auto r = api::limit(ctx, "notify:" + me.id, 30, 3600)) return *r;

  const std::string type = stringField(body, "type");
  Mail mail;
  if (type == "new_application") mail = newApplication(ctx, me, body);
  else if (type == "application_status_update") mail = statusUpdate(ctx, me, body);
  else if (type == "job_published") mail = jobPublished(me, body);
  else return Response::error(400, "INVALID_TYPE", "Unknown notification type.");
  // A skipped or failed send still answers 200 with success true; only "sent" tells the client
  // whether mail went out.
  const bool sent = mail.to && ctx.mail->send({mail.to->email, mail.subject, mail.text});
  return Response::json(200, {{"success", true}, {"sent", sent}});
}

}  // namespace

void registerNotifyRoutes(http::Router& router, Context& ctx) {
  router.add("POST", "/api/auth/notify-company", api::signedIn(ctx, notify));
}

}  // namespace zelvo::server
