/*
 * Issues, mails and checks e-mail one-time codes, and turns a checked code into a signed e-mail
 * token. sendOtp runs the cooldown, daily cap, global cap and insert in one transaction, mails
 * only after that commits, and deletes the code if mailing fails. checkOtp counts an attempt
 * before comparing and returns the code id on success. issueEmailToken puts that id into the token
 * as jti, and consumeEmailToken later spends that jti once through the store. Codes are kept only
 * as a hash salted with their own id.
 */
#include "accounts/otp.hpp"

#include "accounts/otp_store.hpp"

#include "text/normalize.hpp"
#include "util/clock.hpp"
#include "util/crypto.hpp"

namespace zelvo::server::accounts {
namespace {

// Prefixing the id means the same six digits hash differently for every code.
std::string codeHash(const std::string& otpId, const std::string& code) {
  return crypto::sha256Hex(otpId + ":" + code);
}

std::string otpMailBody(const std::string& code) {
  return "Zelvo の確認コード / Your Zelvo verification code:\n\n    " + code +
         "\n\nこのコードの有効期限は10分です。心当たりがない場合は、このメールを破棄してください。\n"
         "The code is valid for 10 minutes. If you did not ask for it, you can ignore this message.\n";
}

}  // namespace

http::Response sendOtp(Context& ctx, const std::string& email) {
  const auto now = nowMs();
  std::optional<http::Response> refusal;
  const std::string id = "otp_" + crypto::randomHex(16);
  const std::string code = crypto::randomDigits(kOtpDigits);
  const bool postgres = ctx.db->engine() == "postgresql";
  ctx.db->transaction([&](store::Connection& c) {
    // On PostgreSQL, concurrent sends to one address wait on a transaction-scoped lock, so two
    // requests cannot both pass the cooldown check; other engines take no lock here.
    queueSendsTo(c, postgres, email);
    if (const auto last = lastCodeAt(c, email); last && now - *last < kOtpResendSec * 1000) {
      // Rounds up to whole seconds. For example, a code sent 59,500 ms ago gives 60,000 − 59,500 =
      // 500, plus 999 = 1,499, divided by 1,000 = 1 second.
      const auto wait = (*last + kOtpResendSec * 1000 - now + 999) / 1000;
      refusal = http::rateLimited("OTP_COOLDOWN", "Please wait before asking for another code.", wait,
                                  {{"resendAfterSec", wait}});
      return;
    }
    const auto daily = codesSentTo(c, email, now - 86'400'000);
    if (daily.count >= kOtpDailyCap) {
      // The wait lasts until the oldest code of the past 24 hours leaves the window.
      const auto wait = (daily.oldestAt + 86'400'000 - now + 999) / 1000;
      refusal = http::rateLimited("OTP_SEND_LIMIT", "Too many codes were sent to this address today.", wait);
      return;
    }
    // Counts codes to every address over the past hour; the suggested wait is a fixed 300 seconds.
    if (codesSent(c, now - 3'600'000) >= kOtpGlobalHourlyCap) {
      refusal =
          http::rateLimited("OTP_GLOBAL_LIMIT", "Too many codes are being sent right now. Please try later.", 300);
      return;
    }
    insertCode(c, {id, email, codeHash(id, code), now, now + kOtpLifetimeSec * 1000});
  });
  if (refusal) return *refusal;
  // The row is committed before mailing; deleting it after a failed send keeps that attempt out of
  // the cooldown and the caps.
  if (!ctx.mail->send({email, "Zelvo 確認コード / verification code: " + code, otpMailBody(code)})) {
    ctx.db->run([&](store::Connection& c) { deleteCode(c, id); }, false);
    return http::Response::error(503, "OTP_DELIVERY_FAILED", "The code could not be sent. Please try again.");
  }
  return http::Response::json(200, {{"success", true},
                                    {"session_id", id},
                                    {"expiresInSec", kOtpLifetimeSec},
                                    {"resendAfterSec", kOtpResendSec},
                                    {"delayed", false},
                                    {"message", "A verification code was sent to your e-mail address."}});
}

std::optional<std::string> normaliseOtpCode(const std::string& input) {
  std::string digits;
  // After folding, digits are kept and spaces and hyphens skipped. For example, "123-456" gives
  // "123456", while "12345a" gives nullopt.
  for (char c : zelvo::text::normalizeCompat(input)) {
    if (c >= '0' && c <= '9') digits.push_back(c);
    else if (c != ' ' && c != '-') return std::nullopt;
  }
  if (digits.size() != static_cast<std::size_t>(kOtpDigits)) return std::nullopt;
  return digits;
}

std::variant<std::string, http::Response> checkOtp(Context& ctx, const std::string& email, const std::string& code,
                                                   const std::string& sessionId) {
  const auto now = nowMs();
  std::variant<std::string, http::Response> outcome =
      http::Response::error(400, "OTP_NOT_FOUND", "No code is waiting for this address. Please ask for a new one.");
  ctx.db->transaction([&](store::Connection& c) {
    const auto found = findCode(c, email, sessionId);
    // A consumed code gets the same not-found answer as a missing one.
    if (!found || found->consumed) return;
    const std::string& id = found->id;
    if (found->locked) {
      outcome = http::Response::error(400, "OTP_LOCKED", "Too many wrong codes. Please ask for a new one.",
                                      {{"attemptsLeft", 0}});
      return;
    }
    if (found->expiresAt <= now) {
      outcome = http::Response::error(400, "OTP_EXPIRED", "The code has expired. Please ask for a new one.");
      return;
    }
    // Count the attempt before comparing, atomically, so parallel guesses cannot exceed the limit.
    const auto attempts = countAttempt(c, id, kOtpMaxAttempts);
    // nullopt means the attempt limit was already reached, or a parallel check consumed the code
    // first.
    if (!attempts) {
      outcome = http::Response::error(400, "OTP_LOCKED", "Too many wrong codes. Please ask for a new one.",
                                      {{"attemptsLeft", 0}});
      return;
    }
    if (crypto::constantTimeEqual(codeHash(id, code), found->codeHash)) {
      markCodeConsumed(c, id, now);
      outcome = id;
      return;
    }
    // For example, a third wrong guess leaves 2; a fifth leaves 0 and locks the code.
    const auto left = kOtpMaxAttempts - *attempts;
    if (left <= 0) {
      lockCode(c, id);
      outcome = http::Response::error(400, "OTP_LOCKED", "Too many wrong codes. Please ask for a new one.",
                                      {{"attemptsLeft", 0}});
      return;
    }
    outcome = http::Response::error(400, "OTP_INVALID", "The code is not correct.", {{"attemptsLeft", left}});
  });
  return outcome;
}

std::string issueEmailToken(Context& ctx, const std::string& email, const std::string& otpId) {
  const auto now = nowSec();
  return ctx.signer->sign(
      {{"typ", "email"}, {"email", email}, {"jti", otpId}, {"iat", now}, {"exp", now + kEmailTokenLifetimeSec}});
}

namespace {
// The signer checks the signature and expiry at the current time; the claims must also say typ
// email, name this exact address and carry a string jti.
std::optional<nlohmann::json> emailTokenClaims(Context& ctx, const std::string& token, const std::string& email) {
  if (token.empty()) return std::nullopt;
  auto claims = ctx.signer->verify(token, nowSec());
  if (!claims || claims->value("typ", "") != "email" || claims->value("email", "") != email ||
      !claims->contains("jti") || !(*claims)["jti"].is_string())
    return std::nullopt;
  return claims;
}
}  // namespace

bool isEmailTokenFor(Context& ctx, const std::string& token, const std::string& email) {
  return emailTokenClaims(ctx, token, email).has_value();
}

bool consumeEmailToken(Context& ctx, store::Connection& c, const std::string& token, const std::string& email) {
  auto claims = emailTokenClaims(ctx, token, email);
  if (!claims) return false;
  // The jti is the code id issued by issueEmailToken; a repeat spend returns false.
  return spendEmailToken(c, (*claims)["jti"].get<std::string>(), nowMs());
}

}  // namespace zelvo::server::accounts
