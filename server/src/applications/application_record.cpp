#include "applications/application_record.hpp"

#include "applications/pipeline_store.hpp"
#include "listings/engine_bridge.hpp"
#include "listings/listing_store.hpp"
#include "util/clock.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::applications {
namespace {

using nlohmann::json;

json optionalText(const std::optional<std::string>& v) { return v ? json(*v) : json(); }

// A referrer follows the referral (status, reward) but is not the company: of the applicant's details
// only the name is passed on.
json referrerView(const json& applicantData) {
  json out = json::object();
  if (const json* name = memberOf(applicantData, "name"); name && name->is_string()) out["name"] = *name;
  return out;
}

std::optional<Target> targetOf(store::Connection& c, const StoredApplication& app, ListingCache* cache) {
  const auto key = std::make_pair(app.type, app.targetId);
  if (cache)
    if (auto hit = cache->find(key); hit != cache->end()) return hit->second;
  const auto kind = app.type == "school" ? listings::Kind::School : listings::Kind::Job;
  auto listing = listings::findListing(c, kind, app.targetId);
  std::optional<Target> target;
  if (listing && !listings::engine::isDemo(listing->record))
    target = Target{std::move(listing->record), listings::readStanding(c, listing->authorId)};
  if (cache) (*cache)[key] = target;
  return target;
}

listings::PhoneAccess phoneAccess(Audience audience, std::string_view status) {
  if (audience == Audience::Owner) return listings::PhoneAccess::Owner;
  if (audience == Audience::Applicant && listings::phoneSharedAt(status)) return listings::PhoneAccess::Interview;
  return listings::PhoneAccess::Public;
}

}  // namespace

Audience audienceOf(const StoredApplication& app, const std::string& readerId) {
  if (readerId == app.ownerId) return Audience::Owner;
  if (readerId == app.applicantId) return Audience::Applicant;
  return Audience::Referrer;
}

json applicationJson(store::Connection& c, const StoredApplication& app, Audience audience, ListingCache* cache) {
  json v = json::object();
  v["id"] = app.id;
  v["type"] = app.type;
  v["targetType"] = app.type;
  v["targetId"] = app.targetId;
  v["applicantId"] = app.applicantId;
  v["ownerId"] = app.ownerId;
  v["status"] = app.status;
  v["createdAt"] = isoTime(app.createdAt);
  v["updatedAt"] = isoTime(app.updatedAt);
  v["applicantData"] = audience == Audience::Referrer ? referrerView(app.applicantData) : app.applicantData;
  v["referrerId"] = optionalText(app.referrerId);
  v["shoukaiPaid"] = app.shoukaiPaid;
  v["branchId"] = optionalText(app.branchId);
  v["branchName"] = optionalText(app.branchName);
  v["interviewSchedule"] = app.interviewSchedule.is_object() ? app.interviewSchedule : json();
  // The support organisation connected after an offer, for the company and the candidate.
  if (audience != Audience::Referrer && (app.status == "accepted" || app.status == "hired"))
    if (const auto rso = findRsoCaseOfApplication(c, app.id)) {
      v["rsoCaseId"] = rso->id;
      v["rsoAssignment"] = rsoAssignmentJson(c, *rso);
    }

  const std::optional<Target> target = targetOf(c, app, cache);
  if (!target) {
    v["target"] = nullptr;
    return v;
  }
  const auto access = phoneAccess(audience, app.status);
  json shown = listings::listingView(target->record, target->author, access, nowMs());
  // The number to call once the interview is arranged: the listing's own, else its contact's.
  if (audience != Audience::Referrer && listings::phoneSharedAt(app.status)) {
    std::string phone(textField(shown, "phone"));
    if (phone.empty())
      if (const json* contact = memberOf(shown, "contact")) phone = textField(*contact, "phone");
    if (!phone.empty()) v["targetPhone"] = phone;
  }
  v["target"] = std::move(shown);
  return v;
}

}  // namespace zelvo::server::applications
