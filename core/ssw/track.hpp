#pragma once
// Hiring tracks: how soon a candidate can start driving, read from their facts (C: holds a Japanese
// licence and may work; B: in Japan, licence conversion or status change; A: abroad with the exam,
// the language and the stay; Prep: something is still missing), and whether a listing takes a track.
#include <string>

#include "json/json.hpp"
#include "ssw/dates.hpp"

namespace zelvo::ssw {

// TRACK_C_JP_READY, TRACK_B_IN_JP_CONVERT, TRACK_A_OVERSEAS_SSW or TRACK_PREP; the short forms and lane
// names are accepted, anything else reads as TRACK_PREP.
std::string normalizeTrack(std::string_view track);

// options: targetSector, referenceDate (or nowMillis). Facts are merged first (mergeFacts).
json::Value classifyCandidateTrack(const json::Value& facts, const json::Value& options);

bool listingAcceptsTrack(const json::Value& listing, std::string_view track);

// Visa groups shared by the track and the lane.
bool isUnrestrictedVisa(const std::string& visa);
bool isSsw1Visa(const std::string& visa);
bool isSwitchableVisa(const std::string& visa);
bool isShortStayVisa(const std::string& visa);
std::string visaOf(const json::Value& facts);
bool residesInJapan(const json::Value& facts);
// hasJapaneseLicense when given (loosely true), else a licence origin of jp_license.
bool japaneseLicenseFlag(const json::Value& facts);
// The track rule's reading of holding a Japanese licence (flags, or a resident's Japanese licence ids).
bool holdsJapaneseLicense(const json::Value& facts);
bool hasTenkoVideo(const json::Value& facts);

}  // namespace zelvo::ssw
