// The signed-in user's own record: profile, company verification, licence, deletion, sessions.
#include "accounts/auth.hpp"
#include "accounts/profile_fields.hpp"
#include "accounts/session_store.hpp"
#include "accounts/registration_rules.hpp"
#include "api/body.hpp"
#include "api/signed_in.hpp"
#include "api/request_helpers.hpp"
#include "accounts/account_routes.hpp"
#include "text/utf8.hpp"
#include "util/clock.hpp"
#include "util/crypto.hpp"

namespace zelvo::server {

using accounts::Principal;
using accounts::User;
using http::Request;
using http::Response;
using nlohmann::json;
namespace rules = zelvo::accounts;

namespace {

// Thirty days in milliseconds (2,592,000,000); a deletion request sets the account's deleteAt this
// far ahead.
constexpr std::int64_t kDeletionGraceMs = 30LL * 24 * 3600 * 1000;
// One day in milliseconds (86,400,000); after a rejection, a new verification request is refused
// until this long after the decision.
constexpr std::int64_t kVerificationCooldownMs = 24LL * 3600 * 1000;
// 2 MiB (2,097,152 bytes) of decoded JPEG; submitLicense estimates the decoded size from the
// base64 length before it decodes anything.
constexpr std::size_t kMaxLicensePhotoBytes = 2 * 1024 * 1024;

// Gives an empty string when obj is not an object, the key is absent or its value is not a string,
// so a numeric corporateNumber reads as no number at all.
std::string textIn(const json& obj, const char* key) {
  if (obj.is_object() && obj.contains(key) && obj[key].is_string()) return obj[key];
  return "";
}

// Every successful write on the user's own record answers with this shape, built from the row as
// saved.
Response userAnswer(const User& u) { return Response::json(200, {{"success", true}, {"user", accounts::userJson(u)}}); }

Response getMe(Context&, Request&, Principal& p) { return userAnswer(p.user); }

// Cuts a client's text to the column's byte budget at a character boundary.
std::string bounded(const std::string& text, std::size_t maxBytes) {
  return std::string(zelvo::text::utf8Prefix(text, maxBytes));
}

// Applies the whitelisted changes of a profile save to `u`; role, e-mail, id and every verification
// flag stay as they are. Returns the column groups to write, or the refusal.
std::variant<unsigned, Response> applyProfileChanges(const json& body, User& u) {
  // Filled by mergeProfileFields only when it refuses the merge; it is then returned as the
  // refusal.
  Response failure;
  // Snapshots taken before anything is merged, so the identity checks below compare the saved
  // values with the old ones.
  const std::string oldCorp = textIn(u.profileData, "corporateNumber");
  const json oldAgency = u.agencyProfile;

  // Top-level keys are kept only if isProfileField accepts them, while every entry of a
  // profileData object is copied and overrides a top-level key of the same name:
  // {"fullName":"A","profileData":{"fullName":"B"}} saves "B".
  json profileChanges = json::object();
  for (auto it = body.begin(); it != body.end(); ++it)
    if (it.key() != "profileData" && accounts::isProfileField(it.key())) profileChanges[it.key()] = *it;
  if (body.contains("profileData") && body["profileData"].is_object())
    for (auto it = body["profileData"].begin(); it != body["profileData"].end(); ++it) profileChanges[it.key()] = *it;
  // Leaves u.profileData to mergeProfileFields; on false the failure it filled is returned and
  // nothing below runs.
  if (!accounts::mergeProfileFields(u.profileData, profileChanges, failure)) return failure;

  // The fullName, companyName and phone columns are cut to 120, 200 and 40 bytes; a non-string
  // value leaves the column untouched.
  if (profileChanges.contains("fullName") && profileChanges["fullName"].is_string())
    u.fullName = bounded(profileChanges["fullName"].get<std::string>(), 120);
  if (profileChanges.contains("companyName") && profileChanges["companyName"].is_string())
    u.companyName = bounded(profileChanges["companyName"].get<std::string>(), 200);
  if (profileChanges.contains("phone") && profileChanges["phone"].is_string())
    u.phone = bounded(profileChanges["phone"].get<std::string>(), 40);
  // A string avatar in the merged profile always wins; an explicit null only clears the column
  // when the merged profile holds no string avatar.
  if (u.profileData.contains("avatar") && u.profileData["avatar"].is_string()) u.avatar = u.profileData["avatar"];
  else if (profileChanges.contains("avatar") && profileChanges["avatar"].is_null()) u.avatar.clear();

  // Agency details are taken only from an agencyProfile object and only for agency accounts; other
  // roles' agencyProfile input is ignored.
  if (u.role == "agency" && body.contains("agencyProfile") && body["agencyProfile"].is_object())
    accounts::mergeAgencyFields(u.agencyProfile, body["agencyProfile"]);

  // A new corporate, permit or RSO number has to be checked again by the operator.
  const std::string newCorp = textIn(u.profileData, "corporateNumber");
  bool identityChanged = false;
  // Clearing a stored number counts as a change; a new one must normalise to a valid 13-digit
  // number or the whole save is refused with 422.
  if (newCorp != oldCorp) {
    if (!newCorp.empty()) {
      auto digits = rules::normalizeCorporateNumber(newCorp);
      if (!digits || !rules::isValidCorporateNumber(*digits))
        return Response::error(
            422, "CORPORATE_NUMBER_INVALID",
            "Invalid 13-digit Japanese Corporate Number checksum. Please enter a valid 13-digit number.");
      u.profileData["corporateNumber"] = *digits;
    }
    // Compared after normalising, so re-entering the stored number in a form that normalises to
    // the same digits is not an identity change.
    identityChanged = textIn(u.profileData, "corporateNumber") != oldCorp;
  }
  // Permit and RSO numbers are compared as raw text with the old agency profile; any difference,
  // including clearing one, marks the identity as changed.
  if (u.role == "agency" && u.agencyProfile.is_object()) {
    const std::string permit = textIn(u.agencyProfile, "mhlwPermitNumber");
    const std::string rso = textIn(u.agencyProfile, "isaRsoNumber");
    if (permit != textIn(oldAgency, "mhlwPermitNumber")) {
      if (!permit.empty() && !rules::isValidPlacementPermit(permit))
        return Response::error(422, "PERMIT_NUMBER_INVALID",
                               "The placement permit number must look like 13-ユ-123456.");
      if (!permit.empty()) u.agencyProfile["mhlwPermitNumber"] = rules::normalizePermitText(permit);
      identityChanged = true;
    }
    if (rso != textIn(oldAgency, "isaRsoNumber")) {
      if (!rso.empty() && !rules::isValidRsoNumber(rso))
        return Response::error(422, "RSO_NUMBER_INVALID",
                               "The support organisation number must look like 19登-123456.");
      if (!rso.empty()) u.agencyProfile["isaRsoNumber"] = rules::normalizePermitText(rso);
      identityChanged = true;
    }
    // A changed identity withdraws the operator's agency approval and copies the current corporate
    // number into corpNumber.
    if (identityChanged) {
      u.agencyProfile["verifiedByAdmin"] = false;
      u.agencyProfile["verificationStatus"] = "pending";
      u.agencyProfile["corpNumber"] = u.profileData.value("corporateNumber", "");
    }
  }
  // The column mask always holds Profile; Verification is added only when the status below is
  // reset.
  unsigned columns = accounts::UserColumns::Profile;
  // Drivers never lose verification here; for other roles only a verified or pending status goes
  // back to pending, while a rejected or other status stays and just loses isContractVerified.
  if (identityChanged && u.role != "driver") {
    u.profileData["isContractVerified"] = false;
    if (u.verificationStatus == "verified" || u.verificationStatus == "pending") {
      u.verificationStatus = "pending";
      u.verificationRequestedAt = nowMs();
      columns |= accounts::UserColumns::Verification;
    }
  }
  // Measured on the serialised profile after every merge, so many small fields can add up to the
  // 1,500,000-byte limit too.
  if (u.profileData.dump().size() > 1'500'000)
    return Response::error(413, "PAYLOAD_TOO_LARGE", "The profile is too large.");
  return columns;
}

Response accountGone() { return Response::error(401, "USER_NOT_FOUND", "The account no longer exists."); }

Response patchMe(Context& ctx, Request& req, Principal& p) {
  json body;
  // A body that readBody refuses is answered before the user row is touched.
  if (auto refused = api::readBody(req, body)) return *refused;
  // Applied to the row as it is now, not to the copy read when the token was checked: a password reset
  // or an operator's decision that landed in between must survive this save.
  std::optional<Response> refusal;
  // modifyUser hands the lambda the current row and gives back the saved user, or nothing when the
  // account is gone; the lambda returns the column groups to write.
  auto saved = accounts::modifyUser(*ctx.db, p.user.id, [&](User& u) -> unsigned {
    auto outcome = applyProfileChanges(body, u);
    // On a refusal the lambda returns 0 columns and parks the response for after modifyUser
    // returns.
    if (auto* r = std::get_if<Response>(&outcome)) {
      refusal = std::move(*r);
      return 0;
    }
    return std::get<unsigned>(outcome);
  });
  // Checked before saved, so a refused save answers with its own error rather than as a missing
  // account.
  if (refusal) return *refusal;
  if (!saved) return accountGone();
  return userAnswer(*saved);
}

// Reads the principal's copy of the row taken when the token was checked, not a fresh one.
Response getVerification(Context&, Request&, Principal& p) {
  if (p.user.role == "driver")
    return Response::error(404, "NOT_APPLICABLE", "Verification applies to companies and agencies.");
  return Response::json(200, {{"success", true}, {"verification", accounts::verificationJson(p.user)}});
}

// Checks in order: driver 404, verified or pending 409, rejected within the cooldown 429, missing
// fields 422; for example, rejected at T and asked again at T+1h gives 429 with retryAt T+24h.
std::optional<Response> verificationRefusal(const User& u, std::int64_t now) {
  if (u.role == "driver")
    return Response::error(404, "NOT_APPLICABLE", "Verification applies to companies and agencies.");
  if (u.verificationStatus == "verified")
    return Response::error(409, "ALREADY_VERIFIED", "This account is already verified.");
  if (u.verificationStatus == "pending")
    return Response::error(409, "ALREADY_PENDING", "A verification request is already waiting.");
  // A rejection with no decision time recorded skips the cooldown and goes straight to the field
  // check.
  if (u.verificationStatus == "rejected" && u.verificationDecidedAt &&
      now - *u.verificationDecidedAt < kVerificationCooldownMs)
    return Response::error(429, "COOLDOWN", "Please wait before asking again.",
                           {{"retryAt", isoTime(*u.verificationDecidedAt + kVerificationCooldownMs)}});
  const auto missing = accounts::missingVerificationFields(u);
  if (!missing.empty())
    return Response::error(422, "NOT_ELIGIBLE", "Some company details are missing.", {{"missing", missing}});
  return std::nullopt;
}

Response requestVerification(Context& ctx, Request&, Principal& p) {
  // One timestamp for the cooldown check, verificationRequestedAt and contractRequestedAt, so all
  // three agree.
  const auto now = nowMs();
  std::optional<Response> refusal;
  auto saved = accounts::modifyUser(*ctx.db, p.user.id, [&](User& u) -> unsigned {
    // The refusal is judged on the row as modifyUser reads it, so a request that another save
    // already made pending gets 409.
    if ((refusal = verificationRefusal(u, now))) return 0;
    u.verificationStatus = "pending";
    u.verificationRequestedAt = now;
    u.profileData["contractRequestedAt"] = isoTime(now);
    return accounts::UserColumns::Profile | accounts::UserColumns::Verification;
  });
  if (refusal) return *refusal;
  if (!saved) return accountGone();
  return Response::json(
      200,
      {{"success", true}, {"verification", accounts::verificationJson(*saved)}, {"user", accounts::userJson(*saved)}});
}

// Works on a copy and strips the photo, so neither licence answer ever carries the image; a
// non-object licence gives {}.
json licenseJson(const User& u) {
  json l = u.license.is_object() ? u.license : json::object();
  l.erase("photo");
  return l;
}

Response getLicense(Context&, Request&, Principal& p) {
  if (!p.user.license.is_object()) return Response::error(404, "NO_LICENSE", "No licence has been submitted.");
  return Response::json(200, {{"success", true}, {"license", licenseJson(p.user)}});
}

Response submitLicense(Context& ctx, Request& req, Principal& p) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  // The type is cut to 60 bytes before the empty check, so the stored value never exceeds that.
  const std::string type = bounded(api::stringField(body, "type"), 60);
  const std::string expiresAt = api::stringField(body, "expiresAt");
  const std::string image = api::stringField(body, "image");
  if (type.empty()) return Response::error(400, "VALIDATION_ERROR", "Choose the licence type.");
  if (!rules::parseIsoDate(expiresAt))
    return Response::error(400, "VALIDATION_ERROR", "Enter the expiry date as YYYY-MM-DD.");
  constexpr std::string_view kPrefix = "data:image/jpeg;base64,";
  // rfind at position 0 is a starts-with test: only a JPEG data URL passes.
  if (image.rfind(kPrefix, 0) != 0) return Response::error(400, "VALIDATION_ERROR", "The photo must be a JPEG image.");
  // Every 4 base64 characters carry 3 bytes: 2,796,200 characters estimate 2,097,150 bytes and
  // pass, 2,796,204 estimate 2,097,153 and get 413.
  if ((image.size() - kPrefix.size()) / 4 * 3 > kMaxLicensePhotoBytes)
    return Response::error(413, "PAYLOAD_TOO_LARGE", "The photo is too large (2 MB at most).");
  std::string raw;
  // Besides decoding, the photo must start with the JPEG start-of-image bytes 0xFF 0xD8 and have
  // at least 3 bytes.
  if (!crypto::base64Decode(std::string_view(image).substr(kPrefix.size()), raw) || raw.size() < 3 ||
      static_cast<unsigned char>(raw[0]) != 0xFF || static_cast<unsigned char>(raw[1]) != 0xD8)
    return Response::error(400, "VALIDATION_ERROR", "The photo must be a JPEG image.");
  // Starts from the principal's copy, but only the License columns are written, so other columns
  // keep what the row holds.
  User u = p.user;
  // Each submission replaces the previous licence and puts it back to pending with an empty note.
  u.license = {
      {"type", type}, {"expiresAt", expiresAt}, {"status", "pending"}, {"note", ""}, {"submittedAt", isoTime(nowMs())}};
  // The photo is kept apart from the record and removed once an operator has reviewed it.
  ctx.db->transaction([&](store::Connection& c) {
    // The licence columns and the photo are written in one transaction; the photo is stored as the
    // full data URL, prefix included.
    accounts::writeUserColumns(c, u, accounts::UserColumns::License);
    accounts::setLicensePhoto(c, u.id, image);
  });
  return Response::json(200, {{"success", true}, {"license", licenseJson(u)}, {"user", accounts::userJson(u)}});
}

Response requestDeletion(Context& ctx, Request& req, Principal& p) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  const std::string reason = api::stringField(body, "reason");
  // An empty reason is accepted and clears any earlier reason; any other value must be one of the
  // four listed.
  if (!reason.empty() && reason != "found_job" && reason != "fewer_notifications" && reason != "other_account" &&
      reason != "temporary_break")
    return Response::error(400, "VALIDATION_ERROR", "Unknown reason.");
  auto saved = accounts::modifyUser(*ctx.db, p.user.id, [&](User& u) -> unsigned {
    // A second request keeps the first deadline, so asking again never pushes deletion further
    // away, though the reason is replaced.
    if (!u.deleteAt) u.deleteAt = nowMs() + kDeletionGraceMs;
    u.deleteReason = reason;
    return accounts::UserColumns::Deletion;
  });
  if (!saved) return accountGone();
  return userAnswer(*saved);
}

Response cancelDeletion(Context& ctx, Request&, Principal& p) {
  // Clears the deadline and reason unconditionally, so cancelling with no pending deletion still
  // writes and answers 200.
  auto saved = accounts::modifyUser(*ctx.db, p.user.id, [&](User& u) -> unsigned {
    u.deleteAt.reset();
    u.deleteReason.clear();
    return accounts::UserColumns::Deletion;
  });
  if (!saved) return accountGone();
  return userAnswer(*saved);
}

Response listSessions(Context& ctx, Request&, Principal& p) {
  std::vector<accounts::SessionSummary> live;
  ctx.db->run([&](store::Connection& c) { live = accounts::listLiveSessions(c, p.user.id, nowMs()); }, false);
  json sessions = json::array();
  // current marks the session whose id came from the caller's token.
  for (const auto& s : live)
    sessions.push_back({{"id", s.id},
                        {"deviceId", s.deviceId},
                        {"platform", s.platform},
                        {"appVersion", s.appVersion},
                        {"deviceName", s.deviceName},
                        {"createdAt", isoTime(s.createdAt)},
                        {"lastSeenAt", isoTime(s.lastSeenAt)},
                        {"expiresAt", isoTime(s.refreshExpiresAt)},
                        {"current", s.id == p.sessionId}});
  return Response::json(200, {{"success", true}, {"sessions", sessions}, {"serverTime", isoTime(nowMs())}});
}

Response revokeSession(Context& ctx, Request& req, Principal& p) {
  bool ended = false;
  ctx.db->run(
      [&](store::Connection& c) {
        // The owner's id is passed with the session id, and a false result answers 404.
        ended = accounts::revokeSession(c, req.params["id"], p.user.id, "SESSION_REVOKED", nowMs());
      },
      false);
  if (!ended) return Response::error(404, "NOT_FOUND", "No such session.");
  return Response::json(200, {{"success", true}});
}

}  // namespace

// Each handler is wrapped by signedIn, which resolves the caller before the handler runs with its
// Principal.
void registerAccountRoutes(http::Router& router, Context& ctx) {
  router.add("GET", "/api/auth/me", api::signedIn(ctx, getMe));
  router.add("PATCH", "/api/auth/me", api::signedIn(ctx, patchMe));
  router.add("GET", "/api/auth/me/verification", api::signedIn(ctx, getVerification));
  router.add("POST", "/api/auth/me/verification", api::signedIn(ctx, requestVerification));
  router.add("GET", "/api/auth/me/license", api::signedIn(ctx, getLicense));
  router.add("POST", "/api/auth/me/license", api::signedIn(ctx, submitLicense));
  router.add("POST", "/api/auth/me/delete-request", api::signedIn(ctx, requestDeletion));
  router.add("POST", "/api/auth/me/delete-request/cancel", api::signedIn(ctx, cancelDeletion));
  router.add("GET", "/api/auth/sessions", api::signedIn(ctx, listSessions));
  router.add("DELETE", "/api/auth/sessions/:id", api::signedIn(ctx, revokeSession));
}

}  // namespace zelvo::server
