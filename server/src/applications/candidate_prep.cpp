#include "applications/candidate_prep.hpp"

#include "applications/engine_bridge.hpp"
#include "ssw/facts.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::applications {
namespace {

using nlohmann::json;

bool listsAnything(const json& listing, std::string_view key) {
  for (const json* holder : {&listing, memberOf(listing, "conditions")}) {
    const json* v = holder ? memberOf(*holder, key) : nullptr;
    if (v && v->is_array() && !v->empty()) return true;
  }
  return false;
}

}  // namespace

std::optional<http::Response> candidatePrepRefusal(const accounts::User& applicant, const json& listing,
                                                   std::int64_t nowMs) {
  // A listing that says nothing about hiring lanes keeps taking every applicant, as it always has.
  if (!listing.is_object() || !(listsAnything(listing, "acceptedSswLanes") || listsAnything(listing, "allowedTracks")))
    return std::nullopt;
  const auto candidate = engine::classifyCandidate(applicant.profileData, nowMs);
  // Only preparation is refused: a candidate ready on another lane is the company's call, not a gap the
  // candidate could fill.
  if (candidate.track != "TRACK_PREP" || engine::listingAcceptsTrack(listing, candidate.track)) return std::nullopt;
  return http::Response::error(
      422, "CANDIDATE_PREP_REQUIRED",
      "This job asks for skilled-worker preparation that your Document Passport does not show yet.",
      {{"track", candidate.track}, {"missingItems", candidate.missingItems}});
}

json withoutProhibitedData(const json& value) {
  if (value.is_array()) {
    json out = json::array();
    for (const auto& item : value) out.push_back(withoutProhibitedData(item));
    return out;
  }
  if (!value.is_object()) return value;
  json out = json::object();
  for (auto it = value.begin(); it != value.end(); ++it)
    if (!ssw::isProhibitedField(it.key()) && !ssw::isIdentityNumberField(it.key()))
      out[it.key()] = withoutProhibitedData(it.value());
  return out;
}

}  // namespace zelvo::server::applications
