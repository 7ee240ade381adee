#include "accounts/user.hpp"

#include "util/clock.hpp"

namespace zelvo::server::accounts {

std::vector<std::string> missingVerificationFields(const User& u) {
  auto has = [&](std::initializer_list<const char*> keys) {
    for (auto k : keys) {
      if (u.profileData.contains(k) && u.profileData[k].is_string() && !u.profileData[k].get<std::string>().empty())
        return true;
    }
    return false;
  };
  std::vector<std::string> missing;
  if (!has({"corporateNumber"})) missing.push_back("corporateNumber");
  if (u.companyName.empty() && !has({"companyName"})) missing.push_back("companyName");
  if (!has({"companyAddress", "address"})) missing.push_back("address");
  if (u.phone.empty() && !has({"companyPhone", "phone"})) missing.push_back("phone");
  return missing;
}

nlohmann::json verificationJson(const User& u) {
  const auto missing = missingVerificationFields(u);
  nlohmann::json v = {{"status", u.verificationStatus}, {"eligible", missing.empty()}, {"missing", missing}};
  v["requestedAt"] = u.verificationRequestedAt ? nlohmann::json(isoTime(*u.verificationRequestedAt)) : nullptr;
  return v;
}

nlohmann::json userJson(const User& u) {
  nlohmann::json profile = u.profileData;
  profile["userId"] = u.id;
  profile["email"] = u.email;
  profile["isEmailVerified"] = true;
  if (u.role == "company") profile["companyType"] = u.companyType.empty() ? "logistics" : u.companyType;
  nlohmann::json j = {
      {"id", u.id},
      {"email", u.email},
      {"fullName", u.fullName},
      {"companyName", u.companyName},
      {"role", u.role},
      {"phone", u.phone},
      {"avatar", u.avatar},
      {"isEmailVerified", true},
      {"profileData", profile},
      {"verification", verificationJson(u)},
      {"createdAt", isoTime(u.createdAt)},
  };
  if (u.role == "company") j["companyType"] = profile["companyType"];
  if (u.role == "agency") j["agencyProfile"] = u.agencyProfile.is_object() ? u.agencyProfile : nlohmann::json::object();
  if (u.deleteAt) j["deletion"] = {{"deleteAt", isoTime(*u.deleteAt)}, {"reason", u.deleteReason}};
  return j;
}

}  // namespace zelvo::server::accounts
