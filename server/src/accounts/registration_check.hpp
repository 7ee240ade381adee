#pragma once
// The registration request judged by the engine's sign-up rules, the very function the app runs before
// it sends the form, so the server refuses exactly the forms the app would have refused, for the same
// reason. Only the reading of the request and the HTTP answers live here.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "accounts/registration_form.hpp"
#include "http/message.hpp"

namespace zelvo::server::accounts {

// The sign-up form as the app filled it, read back from the registration request it sent (fields the
// app moves into profileData or agencyProfile are read from there). `role` is already "driver",
// "company" or "agency"; `emailVerified` says whether a verification token came along (its validity is
// checked later, against the store).
zelvo::accounts::RegistrationForm registrationFormOf(const nlohmann::json& body, const std::string& role,
                                                     bool emailVerified);

// The 400 answer for a problem (codes the app already knows where one existed; `problem` carries the
// engine's own name so the app can show the text it shows for its own check), or nullopt for None.
std::optional<http::Response> registrationRefusal(zelvo::accounts::RegistrationProblem problem);

}  // namespace zelvo::server::accounts
