#pragma once
// Who may apply from where: a job that is not marked international only takes people who live in
// Japan. The app checks it before sending an application and the server checks it again.
#include "json/json.hpp"

namespace zelvo::listings {

// The profile names a country of residence other than Japan ("JP", any case). A profile without one
// counts as living in Japan.
bool residesAbroad(const json::Value& profile);

// job.isInternational is true, or the applicant does not reside abroad.
bool canApplyFromResidence(const json::Value& job, const json::Value& profile);

}  // namespace zelvo::listings
