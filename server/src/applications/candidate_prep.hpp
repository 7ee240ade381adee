#pragma once
// The skilled-worker preparation check of an application: a listing that names the hiring lanes or
// tracks it takes refuses a candidate still in preparation, with the items the candidate is missing,
// computed by the same engine rules the app shows on the candidate's passport screen.
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "accounts/user.hpp"
#include "http/message.hpp"

namespace zelvo::server::applications {

// 422 CANDIDATE_PREP_REQUIRED with missingItems and the track, or nothing when the application may go on.
std::optional<http::Response> candidatePrepRefusal(const accounts::User& applicant, const nlohmann::json& listing,
                                                   std::int64_t nowMs);

// A copy without the personal data a candidate record must never carry (My Number, domicile, passport and
// residence-card numbers …), at every level of nesting.
nlohmann::json withoutProhibitedData(const nlohmann::json& value);

}  // namespace zelvo::server::applications
