#include "listings/listing_view.hpp"

#include "listings/query_params.hpp"
#include "listings/status.hpp"
#include "places/strings.hpp"
#include "util/clock.hpp"

namespace zelvo::server::listings {
namespace {

using json::Value;

// Verification as it was copied into the record when it was written (older records) or sent by a
// client: never trusted, the account decides.
constexpr std::string_view kVerificationFields[] = {"verified",           "authorVerified",          "authorVerifiedAt",
                                                    "verifiedAt",         "isContractVerified",      "companyVerified",
                                                    "verificationStatus", "corporateNumberVerified", "registryChecked"};

bool isVerificationField(std::string_view key) {
  for (auto f : kVerificationFields)
    if (key == f) return true;
  return false;
}

Value withoutPhone(const Value& object) {
  Value out = Value::object();
  for (const auto& [key, value] : object.members())
    if (key != "phone") out.set(key, value);
  return out;
}

// A branch marked private keeps its number for the company: false in either spelling, and the
// spellings a form might send for false.
bool branchPhoneIsPrivate(const Value& branch) {
  for (const char* key : {"phonePublic", "phone_public"}) {
    const Value* v = branch.find(key);
    if (!v) continue;
    if (v->isBool() && !v->asBool()) return true;
    if (v->isNumber() && v->asNumber() == 0) return true;
    if (v->isString() && (v->asString() == "false" || v->asString() == "0")) return true;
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

std::optional<AuthorStanding> readStanding(store::Connection& c, const std::string& authorId) {
  const auto r = c.exec("SELECT verification_status, verification_decided_at FROM users WHERE id = $1", {authorId});
  if (r.empty()) return std::nullopt;
  return standingOf(r.rows.front().text(0), r.rows.front().optionalInteger(1));
}

bool phonesArePublic(const Value& record) {
  const Value* contact = record.find("contact");
  const std::string mode =
      firstText({record.str("phoneMode"), record.str("callReceptionStyle"),
                 contact && contact->isObject() ? contact->str("callReceptionStyle") : std::string_view()});
  return mode.empty() || mode == "public" || mode == "一般公開";
}

bool hasEnded(const Value& record, std::int64_t nowMs) {
  if (places::trim(record.str("status")) == "expired") return true;
  const auto at = parseTimeMs(places::trim(record.str("expiresAt")));
  return at && *at <= nowMs;
}

Value listingView(const Value& record, const std::optional<AuthorStanding>& author, PhoneAccess access,
                  std::int64_t nowMs) {
  if (!record.isObject()) return record;
  const bool owner = access == PhoneAccess::Owner;
  const bool listingPhones = owner || access == PhoneAccess::Interview || phonesArePublic(record);
  Value out = Value::object();
  for (const auto& [key, value] : record.members()) {
    if (author && isVerificationField(key)) continue;
    if (key == "phone" && !listingPhones) continue;
    if (key == "contact" && value.isObject() && !listingPhones) {
      out.set(key, withoutPhone(value));
      continue;
    }
    if (key == "branches" && value.isArray() && !owner) {
      Value branches = Value::array();
      for (const auto& branch : value.items()) {
        const bool hide = branch.isObject() && (!listingPhones || branchPhoneIsPrivate(branch));
        branches.push(hide ? withoutPhone(branch) : branch);
      }
      out.set(key, std::move(branches));
      continue;
    }
    out.set(key, value);
  }
  if (author) {
    out.set("authorVerified", author->verified);
    out.set("isContractVerified", author->verified);
    if (author->verified && author->verifiedAt) out.set("authorVerifiedAt", isoTime(*author->verifiedAt));
  }
  if (!zelvo::listings::isInactiveListing(out) && hasEnded(out, nowMs)) out.set("status", "expired");
  return out;
}

Value tombstone(const Value& record) {
  Value out = Value::object();
  out.set("id", std::string(record.str("id")));
  out.set("isActive", false);
  if (const Value* at = record.find("updatedAt"); at && at->isString()) out.set("updatedAt", *at);
  return out;
}

}  // namespace zelvo::server::listings
