#pragma once
// E-mail one-time codes: six digits, ten minutes, one resend a minute, a daily cap per address and a
// global hourly cap, five attempts per code, single use. A verified code yields a short-lived token
// bound to the address, accepted once by registration or password reset.
#include <optional>
#include <string>
#include <variant>

#include "service/context.hpp"
#include "http/message.hpp"

namespace zelvo::server::accounts {

inline constexpr int kOtpDigits = 6;
inline constexpr std::int64_t kOtpLifetimeSec = 600;
inline constexpr std::int64_t kOtpResendSec = 60;
inline constexpr int kOtpDailyCap = 10;
inline constexpr int kOtpGlobalHourlyCap = 5000;
inline constexpr int kOtpMaxAttempts = 5;
inline constexpr std::int64_t kEmailTokenLifetimeSec = 1800;

// Creates and mails a code; the send-otp answer (or the refusal).
http::Response sendOtp(Context& ctx, const std::string& email);

// The code reduced to its digits after NFKC ("１２３ ４５６" -> "123456"), or nullopt unless exactly six.
std::optional<std::string> normaliseOtpCode(const std::string& input);

// Checks a code against the newest one sent to the address (or the one named by sessionId). On success
// the code is used up and its id returned.
std::variant<std::string, http::Response> checkOtp(Context& ctx, const std::string& email, const std::string& code,
                                                   const std::string& sessionId);

std::string issueEmailToken(Context& ctx, const std::string& email, const std::string& otpId);
// True when the token is one we issued for this address and it has not expired, used or not: proof that
// the caller read that mailbox. Nothing is written.
bool isEmailTokenFor(Context& ctx, const std::string& token, const std::string& email);
// True when the token is ours, unexpired, bound to this address and not used before; marks it used on
// the given connection (so a rolled-back registration does not burn it).
bool consumeEmailToken(Context& ctx, store::Connection& c, const std::string& token, const std::string& email);

}  // namespace zelvo::server::accounts
