#pragma once
// What the server stores for a listing a company sends: the payload as written, the validator's
// normalized fields laid over it, and the fields only the server may set (ownership, publication and
// change times).
#include <nlohmann/json.hpp>

#include <string>

#include "accounts/user.hpp"
#include "listings/listing_store.hpp"

namespace zelvo::server::listings {

// A listing body larger than this is refused with 413 before it is parsed: descriptions are text, and
// photos travel as links, not inline.
inline constexpr std::size_t kMaxListingBytes = 512 * 1024;

// "job_<ms>_<6 base-36>" / "school_<ms>_<6 base-36>".
std::string newListingId(Kind kind, std::int64_t nowMs);

// The stored record: payload + validated fields + server fields. `previous` is the stored record on
// an update (its publication time and anything the update leaves out are kept).
nlohmann::json composeRecord(Kind kind, const nlohmann::json& payload, const nlohmann::json& validated,
                             const accounts::User& author, const nlohmann::json* previous, std::int64_t nowMs);

}  // namespace zelvo::server::listings
