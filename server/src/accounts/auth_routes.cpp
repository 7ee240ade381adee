// Sign-in, registration, one-time codes, password reset, token renewal, sign-out.
#include "accounts/auth.hpp"
#include "accounts/otp.hpp"
#include "accounts/profile_fields.hpp"
#include "accounts/session_store.hpp"
#include "accounts/registration_check.hpp"
#include "accounts/registration_form.hpp"
#include "api/body.hpp"
#include "api/request_helpers.hpp"
#include "accounts/account_routes.hpp"
#include "text/utf8.hpp"
#include "util/clock.hpp"
#include "util/crypto.hpp"

namespace zelvo::server {

using accounts::User;
using api::limit;
using api::stringField;
using http::Request;
using http::Response;
using nlohmann::json;
namespace rules = zelvo::accounts;

namespace {

// The role and company type a request names, after parseRole has mapped the legacy value and
// filled in defaults; companyType stays empty for every role except company.
struct RoleChoice {
  std::string role, companyType;
};

// "school" is how older records said "company of type driving_school"; guests never exist here.
std::optional<RoleChoice> parseRole(std::string role, std::string companyType) {
  // The legacy value is rewritten before the company branch, so "school" ends as
  // company/driving_school whatever companyType was sent.
  if (role == "school") {
    role = "company";
    companyType = "driving_school";
  }
  if (role == "company") {
    // An unnamed company type defaults to logistics. For example, company with "" gives {company,
    // logistics}, while company with "retail" gives nullopt.
    if (companyType.empty()) companyType = "logistics";
    if (companyType != "logistics" && companyType != "driving_school" && companyType != "auto_service")
      return std::nullopt;
    return RoleChoice{role, companyType};
  }
  // Drivers and agencies never carry a company type, even when one was sent; any other role,
  // including "guest" and empty, yields nullopt.
  if (role == "driver" || role == "agency") return RoleChoice{role, ""};
  return std::nullopt;
}

// The hash is built from a random password on the first call and reused for every later call, so
// the cost chosen on that first call holds for the life of the process.
const std::string& dummyPasswordHash(Context& ctx) {
  // Verified against when the address is unknown, so a wrong address takes as long as a wrong password.
  static const std::string hash =
      crypto::hashPassword(crypto::randomHex(16), ctx.config.fastPasswordHashing ? crypto::PasswordCost::Minimal
                                                                                 : crypto::PasswordCost::Interactive);
  return hash;
}

// Gives the same cost choice dummyPasswordHash makes; every password hash stored by this file uses
// it.
crypto::PasswordCost passwordCost(const Context& ctx) {
  return ctx.config.fastPasswordHashing ? crypto::PasswordCost::Minimal : crypto::PasswordCost::Interactive;
}

// Login and registration both reply through here, so both give the createSession token fields plus
// success and the user.
Response signInAnswer(const json& tokens, const User& u) {
  json body = tokens;
  body["success"] = true;
  body["user"] = accounts::userJson(u);
  return Response::json(200, body);
}

// A missing key, a non-object container and a non-string value all read as empty text, so callers
// treat absent and malformed input alike.
std::string textIn(const json& obj, const char* key) {
  if (obj.is_object() && obj.contains(key) && obj[key].is_string()) return obj[key];
  return "";
}

// Only a JSON boolean true counts; the string "true" or the number 1 gives false.
bool isTrue(const json& obj, const char* key) {
  return obj.is_object() && obj.contains(key) && obj[key].is_boolean() && obj[key].get<bool>();
}

// Thrown inside the registration transaction to roll it back when the token cannot be spent, and
// caught outside it to give the 400 answer.
struct EmailVerificationInvalid {};

Response emailVerificationInvalid() {
  return Response::error(400, "EMAIL_VERIFICATION_INVALID",
                         "The e-mail verification has expired or belongs to another address. Please verify again.");
}

// Cuts a client's text to the column's byte budget at a character boundary.
std::string bounded(const std::string& text, std::size_t maxBytes) {
  return std::string(zelvo::text::utf8Prefix(text, maxBytes));
}

Response login(Context& ctx, Request& req) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  // The same canonical form serves the lookup and the failure key below, so the two always agree.
  const std::string email = rules::canonicalEmail(stringField(body, "email"));
  const std::string password = stringField(body, "password");
  const std::string address = api::clientAddress(ctx, req);
  // Keyed by client address alone, this limit applies before any account is looked up, whatever
  // e-mail is tried.
  if (auto r = limit(ctx, "login-ip:" + address, 30, 300)) return *r;
  // Wrong passwords are counted per address and e-mail together: a guesser elsewhere locks out only
  // itself, never the owner signing in from an address that has not been failing. Every attempt counts
  // up front (parallel guesses cannot pass the limit together) and a correct one is taken back.
  const std::string failures = "login-fail:" + email + "|" + address;
  if (auto r = limit(ctx, failures, 10, 300)) return *r;

  std::optional<User> user;
  // The user is read before the check below so that the password comparison runs in every case,
  // against the real hash or the dummy one.
  ctx.db->run([&](store::Connection& c) { user = accounts::findUserByEmail(c, email); }, false);
  const bool passwordOk = crypto::verifyPassword(user ? user->passwordHash : dummyPasswordHash(ctx), password);
  // An empty password is refused even if it matched, and all three failures share one answer, so
  // the reply does not show which part was wrong.
  if (!user || !passwordOk || password.empty())
    return Response::error(401, "INVALID_CREDENTIALS", "The e-mail address or password is not correct.");
  // The up-front failure count is handed back only once the password is proven; a blocked account
  // below still has its count refunded.
  ctx.limiter.refund(failures);
  // Checked after the credentials, so SUSPENDED or ACCOUNT_DISABLED is only ever shown to someone
  // who knows the password.
  if (auto blocked = accounts::accountBlocked(*user, nowMs())) return *blocked;

  const std::string wantedRole = stringField(body, "role");
  // An empty role or "guest" skips the role check altogether; parseRole would refuse "guest"
  // anyway.
  if (!wantedRole.empty() && wantedRole != "guest") {
    auto wanted = parseRole(wantedRole, stringField(body, "companyType"));
    // A stored company with no type counts as logistics, matching parseRole's default.
    const std::string actualType =
        user->role == "company" ? (user->companyType.empty() ? "logistics" : user->companyType) : "";
    bool mismatch = !wanted || wanted->role != user->role;
    // Within companies only the driving-school distinction matters for which screens open.
    if (!mismatch && user->role == "company")
      mismatch = (wanted->companyType == "driving_school") != (actualType == "driving_school");
    if (mismatch) {
      json extra = {{"actualRole", user->role}};
      // Accounts that are not companies report actualCompanyType as JSON null rather than an empty
      // string.
      extra["actualCompanyType"] = actualType.empty() ? json(nullptr) : json(actualType);
      return Response::error(403, "ROLE_MISMATCH", "Selected role does not match account role", extra);
    }
  }
  json tokens;
  const auto device = accounts::deviceFrom(req, body);
  // Device details are read before the transaction; only session creation runs inside it.
  ctx.db->transaction([&](store::Connection& c) { tokens = accounts::createSession(ctx, c, *user, device); });
  return signInAnswer(tokens, *user);
}

// The registration, already judged by the engine's sign-up rules, copied into the account as stored:
// numbers normalised, verification left to the operator.
std::optional<Response> applyRegistration(const json& body, const RoleChoice& role, const rules::RegistrationForm& form,
                                          User& u) {
  // Anything other than an object under profileData is replaced by an empty object.
  const json profileIn =
      body.contains("profileData") && body["profileData"].is_object() ? body["profileData"] : json::object();
  Response failure;
  // mergeProfileFields fills failure when it refuses, and that response becomes the registration's
  // answer.
  if (!accounts::mergeProfileFields(u.profileData, profileIn, failure)) return failure;

  // The birth date comes from the already judged form and overwrites any birthDate merged from
  // profileData above.
  if (role.role == "driver") u.profileData["birthDate"] = form.birthDate;
  if (role.role == "company" || role.role == "agency") {
    if (!rules::isBlank(form.corporateNumber))
      u.profileData["corporateNumber"] = rules::normalizeCorporateNumber(form.corporateNumber).value_or("");
    if (role.role == "agency") {
      const json agencyIn =
          body.contains("agencyProfile") && body["agencyProfile"].is_object() ? body["agencyProfile"] : json::object();
      json agency = json::object();
      accounts::mergeAgencyFields(agency, agencyIn);
      // Copies the number stored just above. When none was set, indexing the non-const profileData
      // inserts a null corporateNumber there, and that null is what gets copied.
      agency["corpNumber"] = u.profileData["corporateNumber"];
      std::vector<std::string> kinds;
      // Only the two recognised kinds are kept, in the order sent; each kept kind sets its own
      // permit field, and a repeated kind writes the same key again.
      for (const auto& kind : form.agencySubTypes)
        if (kind == "placement" || kind == "rso") kinds.push_back(kind);
      agency["agencySubTypes"] = kinds;
      for (const auto& kind : kinds) {
        if (kind == "placement") agency["mhlwPermitNumber"] = rules::normalizePermitText(form.mhlwPermitNumber);
        else agency["isaRsoNumber"] = rules::normalizePermitText(form.isaRsoNumber);
      }
      // Verification is the operator's decision, never the applicant's.
      agency["verifiedByAdmin"] = false;
      agency["verificationStatus"] = "pending";
      u.agencyProfile = agency;
    }
    // Set for both company and agency accounts, after any agency profile is built.
    u.profileData["isContractVerified"] = false;
  }
  return std::nullopt;
}

// Steps run in this order: body, maintenance, rate limit, address, role, form rules, account
// build, token check, existence check, hash, then one transaction. Every refusal before the
// transaction writes nothing.
Response registerAccount(Context& ctx, Request& req) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  if (ctx.content->maintenance())
    return Response::error(503, "MAINTENANCE_MODE", "Registration is paused for maintenance. Please try again later.");
  // Keyed by client address only, with a one-hour window.
  if (auto r = limit(ctx, "register-ip:" + api::clientAddress(ctx, req), 30, 3600)) return *r;

  User u;
  u.email = rules::canonicalEmail(stringField(body, "email"));
  if (!rules::isPlausibleEmail(u.email))
    return Response::error(400, "INVALID_EMAIL", "Please enter a valid e-mail address.");
  const std::string password = stringField(body, "password");
  std::string companyType = stringField(body, "companyType");
  // A top-level companyType wins; only when it is empty is the one inside profileData used.
  if (companyType.empty() && body.contains("profileData")) companyType = textIn(body["profileData"], "companyType");
  auto role = parseRole(stringField(body, "role"), companyType);
  if (!role) return Response::error(400, "INVALID_ROLE", "Choose driver, company or agency.");
  const json consentsIn = body.contains("consents") ? body["consents"] : json::object();
  const std::string verificationToken = stringField(body, "verificationToken");
  // The sign-up form's rules, the same function the app runs before sending: what it refuses, we refuse.
  const auto form = accounts::registrationFormOf(body, role->role, !verificationToken.empty());
  // Date-dependent form rules are judged against tokyoDate of the current time.
  if (auto refused = accounts::registrationRefusal(rules::firstRegistrationProblem(form, rules::tokyoDate(nowSec()))))
    return *refused;

  u.role = role->role;
  u.companyType = role->companyType;
  if (auto refused = applyRegistration(body, *role, form, u)) return *refused;
  u.fullName = bounded(stringField(body, "fullName"), 120);
  u.phone = bounded(stringField(body, "phone"), 40);
  // Fallback order: top-level companyName, then profileData, then the full name for roles other
  // than driver. For example, an agency with fullName "A" and no company name gets companyName
  // "A".
  u.companyName = textIn(body, "companyName");
  if (u.companyName.empty()) u.companyName = textIn(u.profileData, "companyName");
  if (u.companyName.empty() && u.role != "driver") u.companyName = u.fullName;
  u.companyName = bounded(u.companyName, 200);
  if (u.profileData.contains("avatar") && u.profileData["avatar"].is_string()) u.avatar = u.profileData["avatar"];
  // An empty full name is filled in from profileData for drivers and from the company name just
  // chosen for the other roles.
  if (u.fullName.empty()) u.fullName = u.role == "driver" ? textIn(u.profileData, "fullName") : u.companyName;
  // terms and privacy are written true without reading consentsIn; labor, visa and marketing are
  // each false unless sent as a JSON true.
  u.consents = {{"terms", true},
                {"privacy", true},
                {"labor", isTrue(consentsIn, "labor")},
                {"visa", isTrue(consentsIn, "visa")},
                {"marketing", isTrue(consentsIn, "marketing")},
                {"version", textIn(consentsIn, "version")},
                {"acceptedAt", isoTime(nowMs())}};
  u.id = "usr_" + crypto::randomHex(12);
  u.createdAt = nowMs();

  // Whether the address has an account is told only to whoever proved they read its mailbox (a token
  // we issued for it, even one used before); anyone else learns nothing here that check-email would not.
  if (!accounts::isEmailTokenFor(ctx, verificationToken, u.email)) return emailVerificationInvalid();
  bool exists = false;
  // A taken address is refused before the costly hash; a registration racing past this check is
  // caught by the unique violation below.
  ctx.db->run([&](store::Connection& c) { exists = accounts::findUserByEmail(c, u.email).has_value(); }, false);
  if (exists) return Response::error(409, "EMAIL_EXISTS", "An account with this email already exists.");
  // Hashing before the transaction keeps that hash work out of it.
  u.passwordHash = crypto::hashPassword(password, passwordCost(ctx));

  json tokens;
  try {
    ctx.db->transaction([&](store::Connection& c) {
      // consumeEmailToken returns false for a token already spent, for example by a parallel
      // registration; throwing rolls back the insert and the session together with the spend.
      if (!accounts::consumeEmailToken(ctx, c, verificationToken, u.email)) throw EmailVerificationInvalid{};
      accounts::insertUser(c, u);
      tokens = accounts::createSession(ctx, c, u, accounts::deviceFrom(req, body));
    });
  } catch (const EmailVerificationInvalid&) {
    return emailVerificationInvalid();
  } catch (const store::UniqueViolation&) {
    return Response::error(409, "EMAIL_EXISTS", "An account with this email already exists.");
  }
  return signInAnswer(tokens, u);
}

// Only the client-address limit is applied here; per-address cooldown and caps are left to
// sendOtp.
Response sendOtpRoute(Context& ctx, Request& req) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  if (auto r = limit(ctx, "otp-send-ip:" + api::clientAddress(ctx, req), 30, 600)) return *r;
  const std::string email = rules::canonicalEmail(stringField(body, "email"));
  if (!rules::isPlausibleEmail(email))
    return Response::error(400, "INVALID_EMAIL", "Please enter a valid e-mail address.");
  return accounts::sendOtp(ctx, email);
}

Response verifyOtpRoute(Context& ctx, Request& req) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  const std::string email = rules::canonicalEmail(stringField(body, "email"));
  if (auto r = limit(ctx, "otp-verify-ip:" + api::clientAddress(ctx, req), 60, 600)) return *r;
  // Keyed by the e-mail, so guesses spread over many client addresses still share one budget of 30
  // per 600.
  if (auto r = limit(ctx, "otp-verify-email:" + email, 30, 600)) return *r;
  auto code = accounts::normaliseOtpCode(stringField(body, "code"));
  if (!code) return Response::error(400, "OTP_FORMAT", "Enter the 6-digit code.");
  // An empty session_id means the newest code sent to the address.
  auto checked = accounts::checkOtp(ctx, email, *code, stringField(body, "session_id"));
  if (auto* refusal = std::get_if<Response>(&checked)) return *refusal;
  // The returned value is the consumed code's id; the token carries it, so spending the token
  // later happens once per verified code.
  const auto token = accounts::issueEmailToken(ctx, email, std::get<std::string>(checked));
  // One token serves both registration and password recovery (the request carries no purpose).
  return Response::json(200, {{"success", true},
                              {"verified", true},
                              {"verificationToken", token},
                              {"resetToken", token},
                              {"expiresInSec", accounts::kEmailTokenLifetimeSec}});
}

// Unlike the other account routes, this one tells whether an address is registered, and it has the
// tightest window here: 30 per 60.
Response checkEmail(Context& ctx, Request& req) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  if (auto r = limit(ctx, "check-email-ip:" + api::clientAddress(ctx, req), 30, 60)) return *r;
  const std::string email = rules::canonicalEmail(stringField(body, "email"));
  if (!rules::isPlausibleEmail(email))
    return Response::error(400, "INVALID_EMAIL", "Please enter a valid e-mail address.");
  bool exists = false;
  ctx.db->run([&](store::Connection& c) { exists = accounts::findUserByEmail(c, email).has_value(); }, false);
  return Response::json(200, {{"success", true}, {"exists", exists}});
}

// Answers alike whether or not an account uses the address: the code or token is checked first (both
// exist for any address that asked for one), the new password is hashed either way, and success reads
// the same. Only check-email tells whether an account exists.
Response resetPassword(Context& ctx, Request& req) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  if (auto r = limit(ctx, "reset-ip:" + api::clientAddress(ctx, req), 20, 600)) return *r;
  const std::string email = rules::canonicalEmail(stringField(body, "email"));
  const std::string newPassword = stringField(body, "newPassword");
  // The length is checked before any code, so a rejected password does not use up a code attempt.
  if (!rules::isAcceptablePasswordLength(newPassword))
    return Response::error(400, "WEAK_PASSWORD", "New password must be between 8 and 128 characters long.");

  const Response expired = Response::error(400, "OTP_EXPIRED", "The reset code has expired. Please ask for a new one.");
  const std::string resetToken = stringField(body, "resetToken");
  // Without a token, the code is checked directly, and checkOtp consumes it on success, so it
  // cannot be used again.
  if (resetToken.empty()) {
    std::string code = stringField(body, "otpCode");
    if (code.empty()) code = stringField(body, "code");
    auto digits = accounts::normaliseOtpCode(code);
    if (!digits) return Response::error(400, "OTP_FORMAT", "Enter the 6-digit code.");
    auto checked = accounts::checkOtp(ctx, email, *digits, stringField(body, "session_id"));
    if (auto* refusal = std::get_if<Response>(&checked)) return *refusal;
  } else if (!accounts::isEmailTokenFor(ctx, resetToken, email)) {
    return expired;
  }
  // Hashed before the transaction, which keeps it short.
  const std::string hash = crypto::hashPassword(newPassword, passwordCost(ctx));
  bool tokenOk = true;
  ctx.db->transaction([&](store::Connection& c) {
    // A token spent between the check above and here, for example by two parallel resets, gives
    // the expired answer.
    if (!resetToken.empty() && !accounts::consumeEmailToken(ctx, c, resetToken, email)) {
      tokenOk = false;
      return;
    }
    auto user = accounts::findUserByEmail(c, email);
    // With no account, nothing is changed, and the answer below is still success.
    if (!user) return;
    const auto now = nowMs();
    accounts::setPasswordHash(c, user->id, hash, now);
    // Whoever knew the old password is signed out everywhere.
    accounts::revokeAllSessions(c, user->id, "SESSION_REVOKED", now);
  });
  if (!tokenOk) return expired;
  return Response::json(200, {{"success", true}});
}

// Tokens over 512 bytes are turned away before any lookup, with the same 401 as a missing token.
Response refresh(Context& ctx, Request& req) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  const std::string token =
      body.contains("refreshToken") && body["refreshToken"].is_string() ? body["refreshToken"].get<std::string>() : "";
  if (token.empty() || token.size() > 512)
    return Response::error(401, "INVALID_REFRESH_TOKEN", "A refresh token is required.");
  auto outcome = accounts::refreshSession(ctx, token, accounts::deviceFrom(req, body));
  if (auto* refusal = std::get_if<Response>(&outcome)) return *refusal;
  return Response::json(200, std::get<json>(outcome));
}

Response logout(Context& ctx, Request& req) {
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;
  const std::string refreshToken =
      body.contains("refreshToken") && body["refreshToken"].is_string() ? body["refreshToken"].get<std::string>() : "";
  // The answer is success in every branch, including when nothing was revoked or the token exceeds
  // 512 bytes.
  if (!refreshToken.empty()) {
    // The refresh token names the session to end, whatever bearer comes with it (a device holding
    // several accounts signs out one of them).
    if (refreshToken.size() <= 512) accounts::revokeByRefreshToken(ctx, refreshToken);
  } else {
    // A client that lost its refresh token still ends the session its access token was issued for.
    accounts::revokeByAccessToken(ctx, accounts::bearerToken(req));
  }
  return Response::json(200, {{"success", true}});
}

}  // namespace

void registerAuthRoutes(http::Router& router, Context& ctx) {
  // Each handler is wrapped into a callable that takes only the request; ctx is captured by
  // reference and must outlive the router.
  auto bind = [&ctx](Response (*fn)(Context&, Request&)) { return [&ctx, fn](Request& r) { return fn(ctx, r); }; };
  // The three routes marked Heavy are the ones that hash or verify passwords.
  router.add("POST", "/api/auth/login", bind(login), http::Cost::Heavy);
  router.add("POST", "/api/auth/register", bind(registerAccount), http::Cost::Heavy);
  router.add("POST", "/api/auth/send-otp", bind(sendOtpRoute));
  router.add("POST", "/api/auth/verify-otp", bind(verifyOtpRoute));
  router.add("POST", "/api/auth/check-email", bind(checkEmail));
  router.add("POST", "/api/auth/reset-password", bind(resetPassword), http::Cost::Heavy);
  router.add("POST", "/api/auth/refresh", bind(refresh));
  router.add("POST", "/api/auth/logout", bind(logout));
}

}  // namespace zelvo::server
