#include "listings/residence.hpp"

namespace zelvo::listings {

bool residesAbroad(const json::Value& profile) {
  if (!profile.isObject()) return false;
  std::string_view country = profile.str("residenceCountry");
  while (!country.empty() && country.front() == ' ') country.remove_prefix(1);
  while (!country.empty() && country.back() == ' ') country.remove_suffix(1);
  if (country.empty()) return false;
  const bool japan = country.size() == 2 && (country[0] | 0x20) == 'j' && (country[1] | 0x20) == 'p';
  return !japan;
}

bool canApplyFromResidence(const json::Value& job, const json::Value& profile) {
  const json::Value* international = job.isObject() ? job.find("isInternational") : nullptr;
  if (international && international->isBool() && international->asBool()) return true;
  return !residesAbroad(profile);
}

}  // namespace zelvo::listings
