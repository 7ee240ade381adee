#include "listings/status.hpp"

#include <algorithm>

#include "listings/text_scan.hpp"
#include "places/strings.hpp"

namespace zelvo::listings {
namespace {

using json::Value;

constexpr std::string_view kDemoRecordIds[] = {
    "dev-job-101",    "dev-job-102",    "dev-job-103",     "dev-log-job-1",   "dev-log-job-2",
    "dev-school-201", "dev-school-202", "dev-saved-job-1", "dev-saved-job-2", "dev-saved-school-1"};
constexpr std::string_view kDemoUserIds[] = {"dev-driver-01", "dev-logistics-01", "dev-school-01"};

bool digitsOnly(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "dev-" + one of `kinds` + "-" + digits, the whole value, any letter case.
bool matchesDevPattern(std::string_view value, std::initializer_list<std::string_view> kinds) {
  const std::string v = lowerAscii(value);
  if (v.rfind("dev-", 0) != 0) return false;
  const std::string_view rest = std::string_view(v).substr(4);
  for (auto kind : kinds)
    if (rest.size() > kind.size() + 1 && rest.substr(0, kind.size()) == kind && rest[kind.size()] == '-' &&
        digitsOnly(rest.substr(kind.size() + 1)))
      return true;
  return false;
}

std::string idText(const Value* v) {
  if (!v) return {};
  if (v->isString()) return v->asString();
  if (v->isNumber()) return std::to_string(static_cast<long long>(v->asNumber()));
  return {};
}

bool listed(std::string_view value, const std::vector<std::string>& extra) {
  return std::find(extra.begin(), extra.end(), value) != extra.end();
}

}  // namespace

bool isDemoRecord(const Value& record, const DemoMarkers& markers) {
  if (!record.isObject()) return false;
  if (isTrue(record, "isSeed") || isTrue(record, "isDevSeed")) return true;
  for (const char* key : {"id", "jobId", "schoolId"}) {
    const std::string id = idText(record.find(key));
    if (id.empty()) continue;
    for (auto demo : kDemoRecordIds)
      if (id == demo) return true;
    if (listed(id, markers.recordIds)) return true;
    if (matchesDevPattern(id, {"job", "log-job", "school", "saved-job", "saved-school"})) return true;
  }
  for (const char* key : {"authorId", "companyId", "ownerId"}) {
    const std::string id = idText(record.find(key));
    if (id.empty()) continue;
    for (auto demo : kDemoUserIds)
      if (id == demo) return true;
    if (listed(id, markers.userIds)) return true;
    if (matchesDevPattern(id, {"driver", "logistics", "school"})) return true;
  }
  if (!markers.emails.empty()) {
    std::string email(record.str("email"));
    if (email.empty())
      if (const Value* contact = record.find("contact"); contact && contact->isObject()) email = contact->str("email");
    email = lowerAscii(places::trim(email));
    if (!email.empty() && listed(email, markers.emails)) return true;
  }
  return false;
}

bool isInactiveListing(const Value& record) {
  if (!record.isObject()) return true;
  if (const Value* a = record.find("isActive"); a && a->isBool() && !a->asBool()) return true;
  if (isTrue(record, "deleted")) return true;
  if (const Value* d = record.find("deletedAt");
      d && !d->isNull() && !(d->isBool() && !d->asBool()) && !(d->isString() && d->asString().empty()))
    return true;
  const std::string status = lowerAscii(places::trim(record.str("status")));
  for (std::string_view s : {"deleted", "trashed", "archived", "paused", "hidden", "closed", "rejected", "inactive"})
    if (status == s) return true;
  return false;
}

}  // namespace zelvo::listings
