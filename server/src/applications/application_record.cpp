#include "applications/application_record.hpp"

#include "listings/listing_store.hpp"
#include "listings/status.hpp"
#include "util/clock.hpp"

namespace zelvo::server::applications {
namespace {

using json::Value;

Value optionalText(const std::optional<std::string>& v) { return v ? Value(*v) : Value(); }

// A referrer follows the referral (status, reward) but is not the company: of the applicant's details
// only the name is passed on.
Value referrerView(const Value& applicantData) {
  Value out = Value::object();
  if (const Value* name = applicantData.find("name"); name && name->isString()) out.set("name", *name);
  return out;
}

std::optional<Target> targetOf(store::Connection& c, const StoredApplication& app, ListingCache* cache) {
  const auto key = std::make_pair(app.type, app.targetId);
  if (cache)
    if (auto hit = cache->find(key); hit != cache->end()) return hit->second;
  const auto kind = app.type == "school" ? listings::Kind::School : listings::Kind::Job;
  auto listing = listings::findListing(c, kind, app.targetId);
  std::optional<Target> target;
  if (listing && !zelvo::listings::isDemoRecord(listing->record))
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

Value applicationJson(store::Connection& c, const StoredApplication& app, Audience audience, ListingCache* cache) {
  Value v = Value::object();
  v.set("id", app.id);
  v.set("type", app.type);
  v.set("targetType", app.type);
  v.set("targetId", app.targetId);
  v.set("applicantId", app.applicantId);
  v.set("ownerId", app.ownerId);
  v.set("status", app.status);
  v.set("createdAt", isoTime(app.createdAt));
  v.set("updatedAt", isoTime(app.updatedAt));
  v.set("applicantData", audience == Audience::Referrer ? referrerView(app.applicantData) : app.applicantData);
  v.set("referrerId", optionalText(app.referrerId));
  v.set("shoukaiPaid", app.shoukaiPaid);
  v.set("branchId", optionalText(app.branchId));
  v.set("branchName", optionalText(app.branchName));
  v.set("interviewSchedule", app.interviewSchedule.isObject() ? app.interviewSchedule : Value());

  const std::optional<Target> target = targetOf(c, app, cache);
  if (!target) {
    v.set("target", Value());
    return v;
  }
  const auto access = phoneAccess(audience, app.status);
  Value shown = listings::listingView(target->record, target->author, access, nowMs());
  // The number to call once the interview is arranged: the listing's own, else its contact's.
  if (audience != Audience::Referrer && listings::phoneSharedAt(app.status)) {
    std::string phone(shown.str("phone"));
    if (phone.empty())
      if (const Value* contact = shown.find("contact"); contact && contact->isObject()) phone = contact->str("phone");
    if (!phone.empty()) v.set("targetPhone", phone);
  }
  v.set("target", std::move(shown));
  return v;
}

}  // namespace zelvo::server::applications
