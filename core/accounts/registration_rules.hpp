// Registration rules shared by the backend and the application (through WebAssembly): the same input is
// accepted or refused in both places, so a form the app lets through is never bounced by the server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::accounts {

struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// "YYYY-MM-DD" with a real calendar day (leap years included); anything else is nullopt.
std::optional<CivilDate> parseIsoDate(std::string_view text);

// The calendar date in Asia/Tokyo (UTC+9 all year, no daylight saving) at the given Unix time.
CivilDate tokyoDate(std::int64_t unixSeconds);

// Completed years between birth and `on` (the birthday itself counts as completed).
int ageOn(const CivilDate& birth, const CivilDate& on);

inline constexpr int kMinDriverAge = 16;
inline constexpr int kMaxDriverAge = 100;

// Birth date text valid and the age on `todayTokyo` between 16 and 100 inclusive.
bool isAcceptableBirthDate(std::string_view birthDate, const CivilDate& todayTokyo);

// NFKC, then every dash look-alike (hyphens, minus signs, the long-vowel mark) to "-", spaces removed.
std::string normalizePermitText(std::string_view text);

// Japanese corporate number: 13 digits whose first digit is the check digit over the other twelve.
// Full-width digits, spaces and dashes are tolerated (normalised first).
bool isValidCorporateNumber(std::string_view text);
// The 13 digits of a corporate number after normalisation, or nullopt when it is not 13 digits.
std::optional<std::string> normalizeCorporateNumber(std::string_view text);

// Paid placement permit "NN-ユ-NNNNNN" and registered support organisation number "NN登-NNNNNN",
// both checked after normalizePermitText.
bool isValidPlacementPermit(std::string_view text);
bool isValidRsoNumber(std::string_view text);

inline constexpr std::size_t kMinPasswordLength = 8;
inline constexpr std::size_t kMaxPasswordLength = 128;

// Length counted in characters (code points), not bytes, so a Japanese password is not penalised.
bool isAcceptablePasswordLength(std::string_view password);

// The address shape the sign-up form accepts: local@domain.tld with ASCII letters, digits and ._%+-.
bool isPlausibleEmail(std::string_view email);

// Trimmed and lower-cased (ASCII): how addresses are compared and stored.
std::string canonicalEmail(std::string_view email);

}  // namespace zelvo::accounts
