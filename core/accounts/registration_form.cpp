#include "accounts/registration_form.hpp"

#include <algorithm>

#include "text/normalize.hpp"

namespace zelvo::accounts {
namespace {

bool contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A postal code counts when its digits (full-width ones included) are exactly seven; "100-0001" is fine.
bool isPostalCode(std::string_view text) {
  const std::string s = text::normalizeCompat(text);
  return std::count_if(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }) == 7;
}

std::size_t codePoints(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

RegistrationProblem driverProblem(const RegistrationForm& f, const CivilDate& today) {
  if (isBlank(f.fullName)) return RegistrationProblem::NameRequired;
  if (!isAcceptableBirthDate(f.birthDate, today)) return RegistrationProblem::BirthDateInvalid;
  if (isBlank(f.phone)) return RegistrationProblem::PhoneRequired;
  if (f.residenceCountry == "JP" && isBlank(f.address) && !isPostalCode(f.driverZipCode))
    return RegistrationProblem::AddressRequired;
  return RegistrationProblem::None;
}

RegistrationProblem agencyProblem(const RegistrationForm& f) {
  if (isBlank(f.companyName)) return RegistrationProblem::AgencyNameRequired;
  if (!isValidCorporateNumber(f.corporateNumber)) return RegistrationProblem::CorporateNumberInvalid;
  const bool placement = contains(f.agencySubTypes, "placement"), rso = contains(f.agencySubTypes, "rso");
  if (!placement && !rso) return RegistrationProblem::AgencyLicenseRequired;
  if (placement) {
    if (!isValidPlacementPermit(f.mhlwPermitNumber)) return RegistrationProblem::PermitNumberInvalid;
    if (!parseIsoDate(f.mhlwPermitValidUntil)) return RegistrationProblem::PermitExpiryRequired;
  }
  if (rso) {
    if (!isValidRsoNumber(f.isaRsoNumber)) return RegistrationProblem::RsoNumberInvalid;
    const bool anyLanguage = std::any_of(f.supportedLanguages.begin(), f.supportedLanguages.end(),
                                         [](const std::string& l) { return !isBlank(l); });
    if (!anyLanguage) return RegistrationProblem::SupportedLanguagesRequired;
  }
  return RegistrationProblem::None;
}

}  // namespace

std::string_view problemName(RegistrationProblem problem) {
  switch (problem) {
    case RegistrationProblem::None: return "";
    case RegistrationProblem::RoleInvalid: return "roleInvalid";
    case RegistrationProblem::TermsRequired: return "termsRequired";
    case RegistrationProblem::EmailNotVerified: return "emailNotVerified";
    case RegistrationProblem::PasswordTooShort: return "passwordTooShort";
    case RegistrationProblem::PasswordTooLong: return "passwordTooLong";
    case RegistrationProblem::NameRequired: return "nameRequired";
    case RegistrationProblem::BirthDateInvalid: return "birthDateInvalid";
    case RegistrationProblem::PhoneRequired: return "phoneRequired";
    case RegistrationProblem::AddressRequired: return "addressRequired";
    case RegistrationProblem::CorporateNumberInvalid: return "corporateNumberInvalid";
    case RegistrationProblem::AgencyNameRequired: return "agencyNameRequired";
    case RegistrationProblem::AgencyLicenseRequired: return "agencyLicenseRequired";
    case RegistrationProblem::PermitNumberInvalid: return "permitNumberInvalid";
    case RegistrationProblem::PermitExpiryRequired: return "permitExpiryRequired";
    case RegistrationProblem::RsoNumberInvalid: return "rsoNumberInvalid";
    case RegistrationProblem::SupportedLanguagesRequired: return "supportedLanguagesRequired";
  }
  return "";
}

RegistrationProblem passwordLengthProblem(std::string_view password) {
  const std::size_t length = codePoints(password);
  if (length < kMinPasswordLength) return RegistrationProblem::PasswordTooShort;
  if (length > kMaxPasswordLength) return RegistrationProblem::PasswordTooLong;
  return RegistrationProblem::None;
}

bool isBlank(std::string_view text) { return text::trimWhitespace(text).empty(); }

RegistrationProblem firstRegistrationProblem(const RegistrationForm& f, const CivilDate& todayTokyo) {
  if (f.role != "driver" && f.role != "company" && f.role != "agency") return RegistrationProblem::RoleInvalid;
  if (!f.consentTerms) return RegistrationProblem::TermsRequired;
  if (!f.emailVerified) return RegistrationProblem::EmailNotVerified;
  if (auto problem = passwordLengthProblem(f.password); problem != RegistrationProblem::None) return problem;
  if (f.role == "driver") return driverProblem(f, todayTokyo);
  if (f.role == "company") {
    // A company may register before it has its number; one that is given must be right.
    if (!isBlank(f.corporateNumber) && !isValidCorporateNumber(f.corporateNumber))
      return RegistrationProblem::CorporateNumberInvalid;
    return RegistrationProblem::None;
  }
  return agencyProblem(f);
}

}  // namespace zelvo::accounts
