#pragma once
// Who may be named as the person who referred an applicant. Referral rewards are a company's internal
// programme for people who bring in drivers, so a referrer is another driver's live account: never the
// applicant, never the company that pays the reward, never an id nobody holds.
#include <optional>
#include <string>
#include <string_view>

#include "applications/application_store.hpp"
#include "store/database.hpp"

namespace zelvo::server::applications {

// The referrer id as devices write it: "#" and "zelvo-" prefixes of member numbers removed, trimmed.
std::string normalizeReferrerId(std::string_view given);

// The referrer to store for `app` (its applicant and owner set), or none when `given` names nobody the
// rules allow. The application itself stands either way: the id usually comes from a link the applicant
// opened days ago, and a stale or foreign link must not cost them the application.
std::optional<std::string> acceptedReferrer(store::Connection& c, std::string_view given, const StoredApplication& app);

}  // namespace zelvo::server::applications
