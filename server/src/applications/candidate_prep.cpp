#include "applications/candidate_prep.hpp"

#include "ssw/facts.hpp"
#include "ssw/track.hpp"

namespace zelvo::server::applications {
namespace {

using json::Value;

// Pictures are the bulk of a profile and none of the rules read them.
bool isImageField(const std::string& key) {
  return key == "avatar" || key == "photo" || key == "resumePhoto" || key == "logo" || key == "companyLogo";
}

Value toValue(const nlohmann::json& j, int depth = 0) {
  if (depth > 32) return Value();
  switch (j.type()) {
    case nlohmann::json::value_t::boolean: return Value(j.get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return Value(j.get<double>());
    case nlohmann::json::value_t::string: return Value(j.get_ref<const std::string&>());
    case nlohmann::json::value_t::array: {
      Value out = Value::array();
      for (const auto& item : j) out.push(toValue(item, depth + 1));
      return out;
    }
    case nlohmann::json::value_t::object: {
      Value out = Value::object();
      for (auto it = j.begin(); it != j.end(); ++it)
        if (depth > 0 || !isImageField(it.key())) out.set(it.key(), toValue(it.value(), depth + 1));
      return out;
    }
    default: return Value();
  }
}

bool listsAnything(const Value& listing, std::string_view key) {
  for (const Value* holder : {&listing, listing.find("conditions")}) {
    const Value* v = holder && holder->isObject() ? holder->find(key) : nullptr;
    if (v && v->isArray() && !v->items().empty()) return true;
  }
  return false;
}

}  // namespace

std::optional<http::Response> candidatePrepRefusal(const accounts::User& applicant, const Value& listing,
                                                   std::int64_t nowMs) {
  // A listing that says nothing about hiring lanes keeps taking every applicant, as it always has.
  if (!listing.isObject() || !(listsAnything(listing, "acceptedSswLanes") || listsAnything(listing, "allowedTracks")))
    return std::nullopt;
  const Value facts = toValue(applicant.profileData);
  Value options = Value::object();
  options.set("nowMillis", static_cast<double>(nowMs));
  const Value result = ssw::classifyCandidateTrack(facts, options);
  const std::string track(result.str("track"));
  const Value* missing = result.find("missingItems");
  // Only preparation is refused: a candidate ready on another lane is the company's call, not a gap the
  // candidate could fill.
  if (track != "TRACK_PREP" || ssw::listingAcceptsTrack(listing, track)) return std::nullopt;
  nlohmann::json extra = nlohmann::json::object();
  extra["track"] = track;
  extra["missingItems"] = nlohmann::json::array();
  if (missing && missing->isArray())
    for (const auto& item : missing->items())
      if (item.isString()) extra["missingItems"].push_back(item.asString());
  return http::Response::error(
      422, "CANDIDATE_PREP_REQUIRED",
      "This job asks for skilled-worker preparation that your Document Passport does not show yet.", extra);
}

Value withoutProhibitedData(const Value& record) { return ssw::sanitizeFacts(record).record; }

nlohmann::json withoutProhibitedData(const nlohmann::json& value) {
  if (value.is_array()) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& item : value) out.push_back(withoutProhibitedData(item));
    return out;
  }
  if (!value.is_object()) return value;
  nlohmann::json out = nlohmann::json::object();
  for (auto it = value.begin(); it != value.end(); ++it)
    if (!ssw::isProhibitedField(it.key()) && !ssw::isIdentityNumberField(it.key()))
      out[it.key()] = withoutProhibitedData(it.value());
  return out;
}

}  // namespace zelvo::server::applications
