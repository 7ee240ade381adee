#pragma once
// The fields a published listing derives from its form rather than taking as typed: coordinates kept
// only while the address is unchanged, the skilled-worker lanes and tracks, licences inferred from the
// title, the salary range, the agency fee caps, and the resubmission of a listing moderation stopped.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace zelvo::listings {

// Licences a job needs when the company chose none, read from its title and subcategory.
std::vector<std::string> inferJobLicences(std::string_view title, std::string_view subcategory);

struct LanesAndTracks {
  std::vector<std::string> lanes;   // "C", "B", "A"
  std::vector<std::string> tracks;  // "TRACK_C_JP_READY", …
};
// The chosen lanes (never "A" for a job closed to applicants abroad), else all three for an
// international job and "C" otherwise; the tracks follow from them.
LanesAndTracks lanesAndTracks(const std::vector<std::string>& chosenLanes, bool isInternational);
std::vector<std::string> tracksFromLanes(const std::vector<std::string>& lanes);

// A listing moderation stopped ("rejected", "hidden", "pending", or moderation.hidden) goes back to
// review when it is saved again.
bool needsResubmission(bool resubmitFlag, std::string_view previousStatus, bool moderationHidden);

struct Coordinates2 {
  double lat = 0, lng = 0;
};
// The stored coordinates while prefecture and city are the remembered ones and the coordinates are
// valid; otherwise the approximate point of the new prefecture and city.
Coordinates2 publishCoordinates(bool editing, std::string_view prefecture, std::string_view city,
                                std::string_view originalPrefecture, std::string_view originalCity,
                                std::optional<double> lat, std::optional<double> lng);

// Agency fee caps as typed: yen without ",", spaces, "¥" and "円" (at least 0), percent within 0..100.
std::int64_t agencyFeeYen(std::string_view text);
double agencyFeePercent(std::string_view text);

// The derived fields of a job or school form (the app's editor form or an earlier listing), as JSON:
// jobs {licenses, category, subcategory, acceptedSswLanes, allowedTracks, minSalary, maxSalary, lat, lng,
// status, resubmit, previousStatus?, nearestStation, carCommuteOk, shoukaiAmount, maxAgencyFeeYen?,
// maxAgencyFeePercent?}; schools {lat, lng, status, resubmit, previousStatus?, nearestStation,
// hasShoukai, shoukaiAmount, hasAccommodation}.
json::Value jobPublishRules(const json::Value& form);
json::Value schoolPublishRules(const json::Value& form);

}  // namespace zelvo::listings
