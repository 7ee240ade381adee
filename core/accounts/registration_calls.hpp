// The registration rules as the batched entry point (api/dispatch) offers them to the app: plain JSON
// in and out, missing or mistyped fields read as empty so a half-filled form is judged, never rejected.
#pragma once

#include <cstdint>

#include "accounts/registration_form.hpp"
#include "json/json.hpp"

namespace zelvo::accounts {

// The sign-up form as the app keeps it (string fields, string lists, consentTerms).
RegistrationForm registrationFormFromJson(const json::Value& form, std::string_view role, bool emailVerified);

// The Tokyo calendar date at a JavaScript time value (milliseconds since the epoch).
CivilDate tokyoDateAtMillis(std::int64_t unixMillis);

// firstRegistrationProblem as JSON: the problem's name, or null when the form can be sent.
json::Value registrationProblemOf(const json::Value& form, std::string_view role, bool emailVerified,
                                  std::int64_t nowMillis);

// passwordLengthProblem as JSON: "passwordTooShort", "passwordTooLong" or null.
json::Value passwordLengthProblemOf(std::string_view password);

}  // namespace zelvo::accounts
