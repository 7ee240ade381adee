#pragma once
// Licence ids as the forms, the résumé and older records write them, reduced to one normalised id
// (lic_oogata, OGATA and oogata are all "oogata"), and the Japanese licence class they amount to.
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace zelvo::ssw {

// Trimmed and lower-cased, through the alias table, else without a leading "lic_"; empty stays empty.
std::string normalizeLicenseId(std::string_view id);
// The normalised non-empty ids of a list, each once, in first-seen order.
std::vector<std::string> normalizeLicenseIds(const json::Value& list);
// Skill certificates: "cert_" reads as "tech_", then the alias table, else without the prefix.
std::string normalizeCertificateId(std::string_view id);

// none, class1_ordinary, class1_medium, class1_large or class2: the stated class unless "none", else
// from the licence ids and the licence type text.
std::string inferLicenseClass(const json::Value& facts);
// motorcycle_or_moped_only when no category is stated and every listed licence is a motorcycle, moped
// or small special vehicle; else ordinary_or_higher (or the stated category).
std::string inferLicenseCategory(const json::Value& facts);

}  // namespace zelvo::ssw
