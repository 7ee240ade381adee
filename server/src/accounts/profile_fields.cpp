#include "accounts/profile_fields.hpp"

#include "accounts/profile_field_list.hpp"
#include "applications/candidate_prep.hpp"

namespace zelvo::server::accounts {
namespace {

namespace core = zelvo::accounts;

bool isImageField(const std::string& key) {
  const auto* field = core::findProfileField(key);
  return field && field->kind == core::ProfileFieldKind::Image;
}

bool acceptableImageReference(const std::string& s) { return s.empty() || core::hasImageReferencePrefix(s); }

}  // namespace

// The list itself is the engine's, shared with the app (which keeps exactly these fields on the device).
bool isProfileField(const std::string& key) { return core::findProfileField(key) != nullptr; }
bool isServerControlledProfileField(const std::string& key) {
  const auto* field = core::findProfileField(key);
  return field && field->writer == core::ProfileFieldWriter::Server;
}
bool isServerControlledAgencyField(const std::string& key) {
  return key == "verifiedByAdmin" || key == "verificationStatus" || key == "verifiedAt" || key == "kycStatus";
}

bool mergeProfileFields(nlohmann::json& profile, const nlohmann::json& changes, http::Response& failure) {
  if (!changes.is_object()) return true;
  for (auto it = changes.begin(); it != changes.end(); ++it) {
    const std::string& key = it.key();
    if (!isProfileField(key) || isServerControlledProfileField(key)) continue;
    if (it->is_null()) {
      profile.erase(key);
      continue;
    }
    if (isImageField(key)) {
      if (!it->is_string()) continue;
      const auto& s = it->get_ref<const std::string&>();
      if (s.size() > core::kMaxImageReferenceLength) {
        failure = http::Response::error(413, "PAYLOAD_TOO_LARGE", "The image is too large; please use a smaller one.");
        return false;
      }
      if (!acceptableImageReference(s)) continue;
    }
    // Nested records (consents, readiness answers, histories) may carry personal numbers; they are not kept.
    profile[key] = applications::withoutProhibitedData(*it);
  }
  return true;
}

void mergeAgencyFields(nlohmann::json& agency, const nlohmann::json& changes) {
  if (!changes.is_object()) return;
  if (!agency.is_object()) agency = nlohmann::json::object();
  for (auto it = changes.begin(); it != changes.end(); ++it) {
    if (isServerControlledAgencyField(it.key())) continue;
    if (it->is_null()) agency.erase(it.key());
    else agency[it.key()] = *it;
  }
}

}  // namespace zelvo::server::accounts
