#include "listings/listing_view.hpp"

#include "listings/engine_bridge.hpp"
#include "listings/query_params.hpp"
#include "places/strings.hpp"
#include "util/clock.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::listings {
namespace {

using nlohmann::json;

// Verification as it was copied into the record when it was written (older records) or sent by a
// client: never trusted, the account decides.
constexpr const char* kVerificationFields[] = {"verified",           "authorVerified",          "authorVerifiedAt",
                                               "verifiedAt",         "isContractVerified",      "companyVerified",
                                               "verificationStatus", "corporateNumberVerified", "registryChecked"};

// A branch marked private keeps its number for the company: false in either spelling, and the
// spellings a form might send for false.
bool branchPhoneIsPrivate(const json& branch) {
  for (const char* key : {"phonePublic", "phone_public"}) {
    const json* v = memberOf(branch, key);
    if (!v) continue;
    if (v->is_boolean() && !v->get<bool>()) return true;
    if (v->is_number() && v->get<double>() == 0) return true;
    if (v->is_string() && (*v == "false" || *v == "0")) return true;
  }
  return false;
}

std::string firstText(std::initializer_list<std::string_view> values) {
  for (auto v : values)
    if (auto trimmed = places::trim(v); !trimmed.empty()) return trimmed;
  return {};
}

}  // namespace

bool phoneSharedAt(std::string_view status) {
  return status == "interview" || status == "accepted" || status == "hired" || status == "enrolled";
}

AuthorStanding standingOf(std::string_view verificationStatus, std::optional<std::int64_t> decidedAt) {
  AuthorStanding s;
  s.verified = verificationStatus == "verified";
  if (s.verified) s.verifiedAt = decidedAt;
  return s;
}

bool phonesArePublic(const json& record) {
  const json* contact = memberOf(record, "contact");
  const std::string mode = firstText({textField(record, "phoneMode"), textField(record, "callReceptionStyle"),
                                      contact ? textField(*contact, "callReceptionStyle") : std::string_view()});
  return mode.empty() || mode == "public" || mode == "一般公開";
}

std::optional<std::int64_t> endsAtMs(const json& record) {
  return parseTimeMs(places::trim(textField(record, "expiresAt")));
}

bool hasEnded(const json& record, std::int64_t nowMs) {
  if (places::trim(textField(record, "status")) == "expired") return true;
  const auto at = endsAtMs(record);
  return at && *at <= nowMs;
}

json listingView(json record, const std::optional<AuthorStanding>& author, PhoneAccess access, std::int64_t nowMs) {
  if (!record.is_object()) return record;
  const bool owner = access == PhoneAccess::Owner;
  const bool listingPhones = owner || access == PhoneAccess::Interview || phonesArePublic(record);
  if (author)
    for (const char* key : kVerificationFields) record.erase(key);
  if (!listingPhones) {
    record.erase("phone");
    if (auto contact = record.find("contact"); contact != record.end() && contact->is_object()) contact->erase("phone");
  }
  if (auto branches = record.find("branches"); !owner && branches != record.end() && branches->is_array())
    for (auto& branch : *branches)
      if (branch.is_object() && (!listingPhones || branchPhoneIsPrivate(branch))) branch.erase("phone");
  if (author) {
    record["authorVerified"] = author->verified;
    record["isContractVerified"] = author->verified;
    if (author->verified && author->verifiedAt) record["authorVerifiedAt"] = isoTime(*author->verifiedAt);
  }
  // The end date first: it is cheap, and most listings have not ended.
  if (hasEnded(record, nowMs) && !engine::isInactive(record)) record["status"] = "expired";
  return record;
}

json tombstone(const json& record) {
  json out = json::object();
  out["id"] = std::string(textField(record, "id"));
  out["isActive"] = false;
  if (const json* at = memberOf(record, "updatedAt"); at && at->is_string()) out["updatedAt"] = *at;
  return out;
}

}  // namespace zelvo::server::listings
