#include "accounts/registration_check.hpp"

#include <initializer_list>
#include <utility>

namespace zelvo::server::accounts {
namespace {

using nlohmann::json;
using zelvo::accounts::RegistrationProblem;

const json& objectAt(const json& obj, const char* key) {
  static const json kEmpty = json::object();
  if (!obj.is_object()) return kEmpty;
  auto it = obj.find(key);
  return it != obj.end() && it->is_object() ? *it : kEmpty;
}

std::string textAt(const json& obj, const char* key) {
  if (!obj.is_object()) return "";
  auto it = obj.find(key);
  return it != obj.end() && it->is_string() ? it->get<std::string>() : "";
}

// The first of several places the app may have put a field that holds any text.
std::string firstText(std::initializer_list<std::pair<const json*, const char*>> places) {
  for (const auto& [obj, key] : places)
    if (std::string value = textAt(*obj, key); !value.empty()) return value;
  return "";
}

std::vector<std::string> textsAt(const json& obj, const char* key) {
  std::vector<std::string> out;
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_array()) return out;
  for (const auto& item : *it)
    if (item.is_string()) out.push_back(item.get<std::string>());
  return out;
}

bool isTrue(const json& obj, const char* key) {
  auto it = obj.find(key);
  return it != obj.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

zelvo::accounts::RegistrationForm registrationFormOf(const json& body, const std::string& role, bool emailVerified) {
  const json& profile = objectAt(body, "profileData");
  const json& agency = objectAt(body, "agencyProfile");
  const json& consents = objectAt(body, "consents");

  zelvo::accounts::RegistrationForm f;
  f.role = role;
  f.emailVerified = emailVerified;
  // The form has one box for both; the app sends its answer as both consents.
  f.consentTerms = isTrue(consents, "terms") && isTrue(consents, "privacy");
  f.password = textAt(body, "password");
  f.fullName = firstText({{&body, "fullName"}, {&profile, "fullName"}});
  f.companyName = firstText({{&body, "companyName"}, {&profile, "companyName"}, {&agency, "agencyName"}});
  f.phone = firstText({{&body, "phone"}, {&profile, "phone"}});
  f.birthDate = firstText({{&profile, "birthDate"}, {&body, "birthDate"}});
  f.residenceCountry = firstText({{&profile, "residenceCountry"}, {&body, "residenceCountry"}});
  f.driverZipCode = textAt(profile, "postalCode");
  f.address = firstText({{&profile, "address"}, {&body, "address"}});
  f.corporateNumber = firstText({{&profile, "corporateNumber"}, {&agency, "corpNumber"}});
  f.agencySubTypes = textsAt(agency, "agencySubTypes");
  f.mhlwPermitNumber = textAt(agency, "mhlwPermitNumber");
  f.mhlwPermitValidUntil = textAt(agency, "mhlwPermitValidUntil");
  f.isaRsoNumber = textAt(agency, "isaRsoNumber");
  f.supportedLanguages = textsAt(agency, "supportedLanguages");
  return f;
}

std::optional<http::Response> registrationRefusal(RegistrationProblem problem) {
  const char* code = "";
  const char* message = "";
  switch (problem) {
    case RegistrationProblem::None: return std::nullopt;
    case RegistrationProblem::RoleInvalid: code = "INVALID_ROLE", message = "Choose driver, company or agency."; break;
    case RegistrationProblem::TermsRequired:
      code = "CONSENT_REQUIRED", message = "Please accept the terms of use and the privacy policy.";
      break;
    case RegistrationProblem::EmailNotVerified:
      code = "EMAIL_NOT_VERIFIED", message = "Please verify your email address with the 6-digit code first.";
      break;
    case RegistrationProblem::PasswordTooShort:
    case RegistrationProblem::PasswordTooLong:
      code = "WEAK_PASSWORD", message = "Password must be between 8 and 128 characters long.";
      break;
    case RegistrationProblem::NameRequired: code = "NAME_REQUIRED", message = "Please enter your full name."; break;
    case RegistrationProblem::BirthDateInvalid:
      code = "INVALID_BIRTH_DATE", message = "Please enter a valid date of birth (age must be between 16 and 100).";
      break;
    case RegistrationProblem::PhoneRequired: code = "PHONE_REQUIRED", message = "Please enter a phone number."; break;
    case RegistrationProblem::AddressRequired:
      code = "ADDRESS_REQUIRED", message = "Please enter your address or a 7-digit postal code.";
      break;
    case RegistrationProblem::CorporateNumberInvalid:
      code = "CORPORATE_NUMBER_INVALID",
      message = "Invalid 13-digit Japanese Corporate Number checksum. Please enter a valid 13-digit number.";
      break;
    case RegistrationProblem::AgencyNameRequired:
      code = "AGENCY_NAME_REQUIRED", message = "Please enter the agency's name.";
      break;
    case RegistrationProblem::AgencyLicenseRequired:
      code = "AGENCY_TYPE_REQUIRED", message = "Choose at least one licence category (placement or RSO).";
      break;
    case RegistrationProblem::PermitNumberInvalid:
      code = "PERMIT_NUMBER_INVALID", message = "The placement permit number must look like 13-ユ-123456.";
      break;
    case RegistrationProblem::PermitExpiryRequired:
      code = "PERMIT_EXPIRY_INVALID", message = "Enter the permit's expiry date (YYYY-MM-DD).";
      break;
    case RegistrationProblem::RsoNumberInvalid:
      code = "RSO_NUMBER_INVALID", message = "The support organisation number must look like 19登-123456.";
      break;
    case RegistrationProblem::SupportedLanguagesRequired:
      code = "SUPPORTED_LANGUAGES_REQUIRED", message = "Choose at least one supported language.";
      break;
  }
  return http::Response::error(400, code, message, {{"problem", std::string(zelvo::accounts::problemName(problem))}});
}

}  // namespace zelvo::server::accounts
