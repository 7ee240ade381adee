#pragma once
// The application as the app receives it: the stored row plus the listing it targets, read now and
// shown as the reader may see it.
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <utility>

#include "applications/application_store.hpp"
#include "listings/listing_view.hpp"
#include "store/database.hpp"

namespace zelvo::server::applications {

enum class Audience {
  Owner,      // the listing's owner: everything
  Applicant,  // the applicant: the listing's private numbers only from the interview on
  Referrer,   // someone who only referred the applicant: no contact details of either side
};

// Who `readerId` is to this application.
Audience audienceOf(const StoredApplication& app, const std::string& readerId);

// Listings and their authors' standing read while answering one request, by type and id (a company's
// applications mostly share a few listings).
struct Target {
  nlohmann::json record;
  std::optional<listings::AuthorStanding> author;
};
using ListingCache = std::map<std::pair<std::string, std::string>, std::optional<Target>>;

// Adds `target` (the listing, its status "deleted" once withdrawn; null when it no longer exists) and,
// from the interview on, `targetPhone`.
nlohmann::json applicationJson(store::Connection& c, const StoredApplication& app, Audience audience,
                               ListingCache* cache = nullptr);

}  // namespace zelvo::server::applications
