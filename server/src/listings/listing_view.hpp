#pragma once
// A listing as one reader may see it, built at the moment of answering: contact numbers the reader may
// not use are left out, the verified badge follows the author's verification as it stands now (a
// revoked company loses the badge on every listing at once), and a listing past its end date reads as
// ended.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace zelvo::server::listings {

// Who is reading, as far as phone numbers go.
enum class PhoneAccess {
  Public,     // anyone else: only numbers the company published
  Interview,  // an applicant whose application reached the interview: the listing's numbers too
  Owner,      // the listing's author: everything
};

// "interview", "accepted", "hired", "enrolled": from here on the company expects the applicant's call.
bool phoneSharedAt(std::string_view applicationStatus);

struct AuthorStanding {
  bool verified = false;
  std::optional<std::int64_t> verifiedAt;
};
// From the author's account columns (verification status and decision time). Listings without an
// account behind them (the sample listings of a local run) have no standing, and keep the verification
// the server wrote into them (see readStanding in listing_store.hpp).
AuthorStanding standingOf(std::string_view verificationStatus, std::optional<std::int64_t> decidedAt);

// The reception style of the listing's numbers says they are for everyone ("public", "一般公開", unset).
bool phonesArePublic(const nlohmann::json& record);

// `expiresAt` at or before `nowMs`, or already marked "expired".
bool hasEnded(const nlohmann::json& record, std::int64_t nowMs);
// The end date `hasEnded` reads (ms), when the listing has a readable one.
std::optional<std::int64_t> endsAtMs(const nlohmann::json& record);

// The listing for one reader: phones by `access`, verification from `author`, and status "expired"
// once an otherwise active listing has passed its end date. Taken by value: callers that read a record
// just to show it move it in.
nlohmann::json listingView(nlohmann::json record, const std::optional<AuthorStanding>& author, PhoneAccess access,
                           std::int64_t nowMs);

// What a reader who may not see a withdrawn or hidden listing still needs to drop a cached copy.
nlohmann::json tombstone(const nlohmann::json& record);

}  // namespace zelvo::server::listings
