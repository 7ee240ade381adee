/*
 * Adapts nlohmann::json values from the application feature to the engine's Value type and back,
 * through api::toEngine and api::fromEngine, and forwards them to the engine's residence, track,
 * schedule and notes rules. Each call converts its input afresh, and no state is kept between
 * calls. Profiles are trimmed before conversion: image fields are dropped for classification, and
 * only the country is passed for the residence check.
 */
#include "applications/engine_bridge.hpp"

#include "api/engine_json.hpp"
#include "listings/application_meta.hpp"
#include "listings/interview_schedule.hpp"
#include "json/json.hpp"
#include "listings/residence.hpp"
#include "ssw/track.hpp"

namespace zelvo::server::applications::engine {
namespace {

using zelvo::json::Value;

// Pictures are the bulk of a profile and none of the rules read them.
bool isImageField(const std::string& key) {
  return key == "avatar" || key == "photo" || key == "resumePhoto" || key == "logo" || key == "companyLogo";
}

}  // namespace

bool canApplyFromResidence(const nlohmann::json& job, const nlohmann::json& profileData) {
  // The residence rule reads the country only.
  Value profile = Value::object();
  if (profileData.is_object())
    if (const auto it = profileData.find("residenceCountry"); it != profileData.end() && it->is_string())
      profile.set("residenceCountry", it->get<std::string>());
  return zelvo::listings::canApplyFromResidence(api::toEngine(job), profile);
}

CandidateTrack classifyCandidate(const nlohmann::json& profileData, std::int64_t nowMs) {
  Value facts = Value::object();
  // Every profile member except the image keys is converted, so new profile facts reach the rules
  // without any change here.
  if (profileData.is_object())
    for (auto it = profileData.begin(); it != profileData.end(); ++it)
      if (!isImageField(it.key())) facts.set(it.key(), api::toEngine(it.value()));
  Value options = Value::object();
  // Engine numbers are doubles; present-day millisecond timestamps are far below 2^53, so they
  // convert exactly.
  options.set("nowMillis", static_cast<double>(nowMs));
  const Value result = ssw::classifyCandidateTrack(facts, options);
  CandidateTrack out;
  out.track = std::string(result.str("track"));
  // Non-string entries are dropped, and a missing or non-array missingItems leaves the list empty.
  if (const Value* missing = result.find("missingItems"); missing && missing->isArray())
    for (const auto& item : missing->items())
      if (item.isString()) out.missingItems.push_back(item.asString());
  return out;
}

bool listingAcceptsTrack(const nlohmann::json& listing, const std::string& track) {
  return ssw::listingAcceptsTrack(api::toEngine(listing), track);
}

}  // namespace zelvo::server::applications::engine

namespace zelvo::server::applications::engine {

std::string interviewScheduleProblem(const nlohmann::json& schedule, std::int64_t nowMs) {
  return zelvo::listings::interviewScheduleProblem(api::toEngine(schedule), nowMs);
}

std::string slashDate(const std::string& date) { return zelvo::listings::slashDate(date); }

nlohmann::json notesForSide(const nlohmann::json& notes, const std::string& side) {
  // The notes make a round trip through the engine type so that the side filter runs on the
  // engine's representation.
  return api::fromEngine(zelvo::listings::interviewMetaForSide(api::toEngine(notes), side));
}

}  // namespace zelvo::server::applications::engine
