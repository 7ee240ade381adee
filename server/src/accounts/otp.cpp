#include "accounts/otp.hpp"

#include "text/normalize.hpp"
#include "util/clock.hpp"
#include "util/crypto.hpp"

namespace zelvo::server::accounts {
namespace {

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
    // The cooldown and the caps are read-then-insert: concurrent sends for one address must queue, or
    // each sees no recent code and mails its own. SQLite's write transaction already serialises them;
    // PostgreSQL's read-committed one does not, so it takes a lock on the address until commit.
    if (postgres) c.exec("SELECT pg_advisory_xact_lock(7317002, hashtext($1))", {email});
    auto last = c.exec("SELECT created_at FROM otp_codes WHERE email = $1 ORDER BY created_at DESC LIMIT 1", {email});
    if (!last.empty() && now - last.rows[0].integer(0) < kOtpResendSec * 1000) {
      const auto wait = (last.rows[0].integer(0) + kOtpResendSec * 1000 - now + 999) / 1000;
      refusal = http::rateLimited("OTP_COOLDOWN", "Please wait before asking for another code.", wait,
                                  {{"resendAfterSec", wait}});
      return;
    }
    auto daily = c.exec("SELECT COUNT(*), MIN(created_at) FROM otp_codes WHERE email = $1 AND created_at > $2",
                        {email, now - 86'400'000});
    if (daily.rows[0].integer(0) >= kOtpDailyCap) {
      const auto wait = (daily.rows[0].integer(1) + 86'400'000 - now + 999) / 1000;
      refusal = http::rateLimited("OTP_SEND_LIMIT", "Too many codes were sent to this address today.", wait);
      return;
    }
    auto global = c.exec("SELECT COUNT(*) FROM otp_codes WHERE created_at > $1", {now - 3'600'000});
    if (global.rows[0].integer(0) >= kOtpGlobalHourlyCap) {
      refusal =
          http::rateLimited("OTP_GLOBAL_LIMIT", "Too many codes are being sent right now. Please try later.", 300);
      return;
    }
    c.exec("INSERT INTO otp_codes (id, email, code_hash, created_at, expires_at) VALUES ($1, $2, $3, $4, $5)",
           {id, email, codeHash(id, code), now, now + kOtpLifetimeSec * 1000});
  });
  if (refusal) return *refusal;
  if (!ctx.mail->send({email, "Zelvo 確認コード / verification code: " + code, otpMailBody(code)})) {
    ctx.db->exec("DELETE FROM otp_codes WHERE id = $1", {id});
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
    auto found = sessionId.empty()
                     ? c.exec("SELECT id, code_hash, expires_at, consumed_at, locked FROM otp_codes WHERE email = $1 "
                              "ORDER BY created_at DESC LIMIT 1",
                              {email})
                     : c.exec("SELECT id, code_hash, expires_at, consumed_at, locked FROM otp_codes WHERE email = $1 "
                              "AND id = $2",
                              {email, sessionId});
    if (found.empty() || !found.rows[0].isNull(3)) return;
    const auto& row = found.rows[0];
    const std::string id = row.text(0);
    if (row.integer(4) != 0) {
      outcome = http::Response::error(400, "OTP_LOCKED", "Too many wrong codes. Please ask for a new one.",
                                      {{"attemptsLeft", 0}});
      return;
    }
    if (row.integer(2) <= now) {
      outcome = http::Response::error(400, "OTP_EXPIRED", "The code has expired. Please ask for a new one.");
      return;
    }
    // Count the attempt before comparing, atomically, so parallel guesses cannot exceed the limit.
    auto counted =
        c.exec("UPDATE otp_codes SET attempts = attempts + 1 WHERE id = $1 AND attempts < $2 AND consumed_at IS NULL "
               "RETURNING attempts",
               {id, std::int64_t{kOtpMaxAttempts}});
    if (counted.empty()) {
      outcome = http::Response::error(400, "OTP_LOCKED", "Too many wrong codes. Please ask for a new one.",
                                      {{"attemptsLeft", 0}});
      return;
    }
    const auto attempts = counted.rows[0].integer(0);
    if (crypto::constantTimeEqual(codeHash(id, code), row.text(1))) {
      c.exec("UPDATE otp_codes SET consumed_at = $2 WHERE id = $1", {id, now});
      outcome = id;
      return;
    }
    const auto left = kOtpMaxAttempts - attempts;
    if (left <= 0) {
      c.exec("UPDATE otp_codes SET locked = 1 WHERE id = $1", {id});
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
  auto inserted = c.exec("INSERT INTO used_email_tokens (jti, used_at) VALUES ($1, $2) ON CONFLICT (jti) DO NOTHING",
                         {(*claims)["jti"].get<std::string>(), nowMs()});
  return inserted.affected == 1;
}

}  // namespace zelvo::server::accounts
