#pragma once
// Where the application feature asks the engine's rules about an applicant and a listing: who may apply
// from where, and which skilled-worker track a candidate's profile puts them on.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::server::applications::engine {

// The job takes applicants from abroad, or the profile's residence country is Japan or unset.
bool canApplyFromResidence(const nlohmann::json& job, const nlohmann::json& profileData);

struct CandidateTrack {
  std::string track;  // "TRACK_PREP", "TRACK_A" …
  std::vector<std::string> missingItems;
};
// The track the profile's facts put the candidate on, judged on the day of `nowMs`.
CandidateTrack classifyCandidate(const nlohmann::json& profileData, std::int64_t nowMs);
// The listing's hiring lanes or tracks take a candidate on `track`.
bool listingAcceptsTrack(const nlohmann::json& listing, const std::string& track);

}  // namespace zelvo::server::applications::engine

namespace zelvo::server::applications::engine {

// The first fault of an interview schedule the company proposes ("invalidInterviewDate" outside the
// 31 days from today in Tokyo, "invalidInterviewSlot", "invalidInterviewMode", "invalidProposedSlot",
// "tooManyProposedSlots"), or "" when it may be stored.
std::string interviewScheduleProblem(const nlohmann::json& schedule, std::int64_t nowMs);
// "2026/05/01" from the accepted spellings; "" for no date.
std::string slashDate(const std::string& date);

// One side's copy of the private notes: the company's never holds the driver's memo, the driver's never
// the rating, HR note or tags.
nlohmann::json notesForSide(const nlohmann::json& notes, const std::string& side);

}  // namespace zelvo::server::applications::engine
