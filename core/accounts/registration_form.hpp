// The sign-up form's checks, in the order the user is told about them. The app runs them before it
// sends the form and the backend applies the same rules, so both refuse the same forms for the same reason.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "accounts/registration_rules.hpp"

namespace zelvo::accounts {

struct RegistrationForm {
  std::string role;  // "driver", "company" or "agency"
  bool consentTerms = false;
  bool emailVerified = false;
  std::string password;
  std::string fullName;
  std::string companyName;  // the agency's name
  std::string phone;
  std::string birthDate;         // YYYY-MM-DD
  std::string residenceCountry;  // "JP" for drivers living in Japan
  std::string driverZipCode;
  std::string address;
  std::string corporateNumber;
  std::vector<std::string> agencySubTypes;  // "placement" and/or "rso"
  std::string mhlwPermitNumber;
  std::string mhlwPermitValidUntil;  // YYYY-MM-DD
  std::string isaRsoNumber;
  std::vector<std::string> supportedLanguages;
};

enum class RegistrationProblem {
  None,
  RoleInvalid,
  TermsRequired,
  EmailNotVerified,
  PasswordTooShort,
  PasswordTooLong,
  NameRequired,
  BirthDateInvalid,
  PhoneRequired,
  AddressRequired,
  CorporateNumberInvalid,
  AgencyNameRequired,
  AgencyLicenseRequired,
  PermitNumberInvalid,
  PermitExpiryRequired,
  RsoNumberInvalid,
  SupportedLanguagesRequired,
};

// Stable camelCase names ("termsRequired", ...) that cross to the app; "" for None.
std::string_view problemName(RegistrationProblem problem);

// PasswordTooShort, PasswordTooLong or None: the length rule of sign-up and password reset alike.
RegistrationProblem passwordLengthProblem(std::string_view password);

// The first problem of the form, or None when it can be sent. `todayTokyo` decides the driver's age.
RegistrationProblem firstRegistrationProblem(const RegistrationForm& form, const CivilDate& todayTokyo);

// Nothing but white space (an ideographic space or a no-break space alone counts as empty).
bool isBlank(std::string_view text);

}  // namespace zelvo::accounts
