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

std::optional<Value> targetOf(store::Connection& c, const StoredApplication& app, ListingCache* cache) {
  const auto key = std::make_pair(app.type, app.targetId);
  if (cache)
    if (auto hit = cache->find(key); hit != cache->end()) return hit->second;
  const auto kind = app.type == "school" ? listings::Kind::School : listings::Kind::Job;
  auto listing = listings::findListing(c, kind, app.targetId);
  std::optional<Value> target;
  if (listing && !zelvo::listings::isDemoRecord(listing->record)) target = std::move(listing->record);
  if (cache) (*cache)[key] = target;
  return target;
}

}  // namespace

bool phoneVisible(std::string_view status) {
  return status == "interview" || status == "accepted" || status == "hired" || status == "enrolled";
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
  v.set("applicantData", audience == Audience::Party ? app.applicantData : referrerView(app.applicantData));
  v.set("referrerId", optionalText(app.referrerId));
  v.set("shoukaiPaid", app.shoukaiPaid);
  v.set("branchId", optionalText(app.branchId));
  v.set("branchName", optionalText(app.branchName));
  v.set("interviewSchedule", app.interviewSchedule.isObject() ? app.interviewSchedule : Value());

  const std::optional<Value> target = targetOf(c, app, cache);
  if (!target) {
    v.set("target", Value());
    return v;
  }
  v.set("target", *target);
  const std::string_view phone = target->str("phone");
  if (audience == Audience::Party && phoneVisible(app.status) && !phone.empty()) v.set("targetPhone", std::string(phone));
  return v;
}

}  // namespace zelvo::server::applications
