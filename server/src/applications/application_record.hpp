#pragma once
// The application as the app receives it: the stored row plus the listing it targets, read now.
#include <map>
#include <optional>
#include <utility>

#include "applications/application_store.hpp"
#include "json/json.hpp"
#include "store/database.hpp"

namespace zelvo::server::applications {

enum class Audience {
  Party,     // the applicant or the listing owner: everything
  Referrer,  // someone who only referred the applicant: no contact details of the applicant
};

// Listings read while answering one request, by type and id (a company's applications mostly share a
// few listings).
using ListingCache = std::map<std::pair<std::string, std::string>, std::optional<json::Value>>;

// Adds `target` (the listing, its status "deleted" once withdrawn; null when it no longer exists) and,
// from the interview on, `targetPhone`.
json::Value applicationJson(store::Connection& c, const StoredApplication& app, Audience audience = Audience::Party,
                            ListingCache* cache = nullptr);

// The listing's phone is shared with the applicant only once an interview is arranged.
bool phoneVisible(std::string_view status);

}  // namespace zelvo::server::applications
