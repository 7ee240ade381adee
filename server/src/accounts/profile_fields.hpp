#pragma once
// Which profile fields a client may write. Everything outside the whitelist is dropped, and the fields
// that record a decision of ours (verification, contract checks, uploaded media) are never taken from a
// client, whatever it sends.
#include <nlohmann/json.hpp>

#include <string>

#include "http/message.hpp"

namespace zelvo::server::accounts {

bool isProfileField(const std::string& key);
bool isServerControlledProfileField(const std::string& key);
bool isServerControlledAgencyField(const std::string& key);

// Merges the client's profile changes into `profile` (a null value removes a field). Image fields
// longer than 120,000 characters fail with 413; image fields with an unknown scheme are dropped.
// Returns false and sets `failure` on refusal.
bool mergeProfileFields(nlohmann::json& profile, const nlohmann::json& changes, http::Response& failure);

// Same for the agency profile's own fields.
void mergeAgencyFields(nlohmann::json& agency, const nlohmann::json& changes);

}  // namespace zelvo::server::accounts
