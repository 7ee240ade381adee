#include "listings/lifecycle.hpp"

#include "listings/engine_bridge.hpp"
#include "listings/listing_view.hpp"
#include "listings/query_params.hpp"
#include "util/clock.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::listings {
namespace {

using nlohmann::json;

constexpr const char* kLifecycleFields[] = {
    "status",    "moderation", "resubmit",  "previousStatus", "expiresAt",   "isActive",       "statusBeforeTrash",
    "trashedAt", "deleted",    "deletedAt", "renewedAt",      "_origStatus", "_origModeration"};

std::string statusOf(const json& record) { return std::string(textField(record, "status")); }

}  // namespace

json withoutLifecycleFields(json payload) {
  if (!payload.is_object()) return payload;
  for (const char* key : kLifecycleFields) payload.erase(key);
  return payload;
}

AuthorRequest authorRequest(const json& payload, std::int64_t now) {
  AuthorRequest asked;
  const std::string status(textField(payload, "status"));
  if (status == "active" || status == "paused" || status == "hidden") asked.status = status;
  if (const auto ends = parseTimeMs(textField(payload, "expiresAt")); ends && *ends < now + kListingLifetimeMs)
    asked.endsAt = *ends;
  return asked;
}

void startLifecycle(json& record, const AuthorRequest& asked, std::int64_t now) {
  record["status"] = asked.status.empty() ? "active" : asked.status;
  record["expiresAt"] = isoTime(asked.endsAt.value_or(now + kListingLifetimeMs));
}

namespace {

// Stopped by moderation, as only the server records it: an author's own "hidden" is not among these.
bool underModeration(const json& record) {
  const std::string status = statusOf(record);
  const json* moderation = memberOf(record, "moderation");
  const json* hidden = moderation && moderation->is_object() ? memberOf(*moderation, "hidden") : nullptr;
  return status == "rejected" || status == "pending" || (hidden && hidden->is_boolean() && hidden->get<bool>());
}

}  // namespace

void carryLifecycle(json& record, const json& previous, const AuthorRequest& asked, std::int64_t now) {
  for (const char* key : kLifecycleFields) {
    record.erase(key);
    if (const json* v = memberOf(previous, key)) record[key] = *v;
  }
  if (textField(record, "expiresAt").empty()) record["expiresAt"] = isoTime(now + kListingLifetimeMs);
  if (asked.endsAt && *asked.endsAt < expiresAtMs(record)) record["expiresAt"] = isoTime(*asked.endsAt);
  if (statusOf(record).empty()) record["status"] = "active";
  if (!underModeration(previous)) {
    const std::string status = statusOf(record);
    if (!asked.status.empty() && status != "trashed" && status != "deleted") record["status"] = asked.status;
    return;
  }
  const std::string before = statusOf(previous);
  record["previousStatus"] = before.empty() || before == "active" ? "rejected" : before;
  record["status"] = "pending";
  record["resubmit"] = true;
  json moderation =
      previous.contains("moderation") && previous["moderation"].is_object() ? previous["moderation"] : json::object();
  moderation["hidden"] = true;
  moderation["status"] = "pending";
  moderation["resubmittedAt"] = isoTime(now);
  record["moderation"] = std::move(moderation);
}

void moveToTrash(json& record, std::int64_t now) {
  const std::string status = statusOf(record);
  if (status != "trashed") record["statusBeforeTrash"] = status.empty() ? "active" : status;
  record["status"] = "trashed";
  record["trashedAt"] = isoTime(now);
}

void restoreFromTrash(json& record, std::int64_t) {
  if (statusOf(record) != "trashed") return;
  const std::string before(textField(record, "statusBeforeTrash"));
  record["status"] = before.empty() ? "active" : before;
  record.erase("statusBeforeTrash");
  record.erase("trashedAt");
}

void renew(json& record, std::int64_t now) {
  record["expiresAt"] = isoTime(now + kListingLifetimeMs);
  record["renewedAt"] = isoTime(now);
  if (statusOf(record) == "expired") record["status"] = "active";
}

bool moderate(json& record, std::string_view decision, const std::string& reason, std::int64_t now) {
  json moderation = json::object();
  moderation["decidedAt"] = isoTime(now);
  if (decision == "approve") {
    record["status"] = "active";
    moderation["status"] = "approved";
    moderation["hidden"] = false;
  } else if (decision == "reject") {
    record["status"] = "rejected";
    moderation["status"] = "rejected";
    moderation["hidden"] = true;
    if (!reason.empty()) moderation["reason"] = reason;
  } else {
    return false;
  }
  record["moderation"] = std::move(moderation);
  record.erase("resubmit");
  return true;
}

bool hiddenFromPublic(const json& record, std::int64_t now) {
  const std::string status = statusOf(record);
  return engine::isInactive(record) || engine::isDemo(record) || status == "pending" || hasEnded(record, now);
}

std::int64_t expiresAtMs(const json& record) {
  const auto text = textField(record, "expiresAt");
  if (text.empty()) return 0;
  return parseTimeMs(text).value_or(0);
}

}  // namespace zelvo::server::listings
