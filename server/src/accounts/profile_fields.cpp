#include "accounts/profile_fields.hpp"

#include "applications/candidate_prep.hpp"

#include <unordered_set>

namespace zelvo::server::accounts {
namespace {

const std::unordered_set<std::string>& profileFields() {
  static const std::unordered_set<std::string> fields = {
      "fullName", "furigana", "birthDate", "gender", "birthPlace", "nationality", "nationalityCode", "avatar",
      "photo", "resumePhoto", "logo", "companyLogo", "residenceCountry", "postalCode", "prefecture", "city", "town",
      "address", "addressFurigana", "addressHistory", "phone", "email", "isEmailVerified", "licenseType",
      "licenseOrigin", "licenseTransmission", "maxDrivenTonnage", "gaimenStay3Months", "motivation", "motivationJa",
      "motivationPresetId", "selfPR", "selfPRJa", "selfPRPresetId", "hobbies", "personalRequests",
      "desiredConditions", "drivingRecord", "education", "educationHistory", "workHistory", "driverLicenses",
      "techCertificates", "jlptStatus", "savedItems", "vehicles", "hasPrivateVehicle", "companyName",
      "companyNameJa", "companyNameKana", "companyType", "representativeName", "contactPerson", "companyPhone",
      "corporateNumber", "invoiceNumber", "registryChecked", "registryVerifiedAt", "registryCompanyName",
      "registryAddress", "isContractVerified", "contractRequestedAt", "verifiedAt", "establishedYear", "capital",
      "employeeCount", "fleetSize", "businessTypes", "companyDescription", "companyDesc", "website",
      "businessHours", "holidays", "companyPostalCode", "companyPrefecture", "companyCity", "companyTown",
      "companyBuilding", "companyAddress", "schoolAccreditation", "schoolCourses", "schoolLangs",
      "schoolFacilities", "schoolVehicleCount", "branches", "verificationStatus", "verificationDocName",
      "verificationSubmittedAt", "visaStatus", "residesInJapan", "hasJapaneseLicense", "japaneseLicenseClass",
      "targetSector", "subSector", "stayDaysConfirmed", "stayDays", "stayDaysInIssuingCountry",
      "firstLicenseIssueDate", "licenseIssueDate", "suspendedDays", "licenseCategory", "jlptLevel",
      "jftBasicPassed", "hasLearningPlan15_16", "isRemoteIslandOrPeninsula", "hasMunicipalConsent15_17",
      "hasIctEmergencySystem", "confirmedNoDepositOrPenalty", "completedNewDriverTraining",
      "thirdPartySharingConsentGranted", "foreignLicenseNumber", "foreignLicenseIssueDate",
      "foreignLicenseExpiryDate", "stayPeriodsInIssuingCountry", "classNkSubsector", "classNkPassDate",
      "classNkDate", "japaneseTests", "drivingHistory", "currentResidenceLocation", "currentVisaStatus",
      "japaneseLicenseClasses", "gaimenKirikaeStage", "hasSupportOrganization", "consentThirdPartyVisaExport",
      "consentPassportSelfCheck", "consentDirectApplication", "sswConsents", "sswReadinessAnswers",
      "calendarNotes", "companyEmployees", "agentSupportOptIn", "agentSupportLangs", "tenkoVideoMediaId",
      "hasTenkoVideo", "stayPeriods", "originalLicenseIssueDate", "requiresDrivingRecordCert", "hasClassNkPass",
      "agencyProfile",
      // Auto-service registration fields (not in the shared profile list but part of their sign-up form).
      "serviceCertification", "supportedVehicleClasses", "supportedLanguages"};
  return fields;
}

// Set by the server (operator decisions, registry checks, uploads), or stored elsewhere.
const std::unordered_set<std::string>& serverControlled() {
  static const std::unordered_set<std::string> fields = {
      "isContractVerified", "verificationStatus", "verifiedAt", "registryChecked", "registryVerifiedAt",
      "contractRequestedAt", "verificationSubmittedAt", "tenkoVideoMediaId", "hasTenkoVideo", "email",
      "isEmailVerified", "companyType", "agencyProfile"};
  return fields;
}

const std::unordered_set<std::string>& imageFields() {
  static const std::unordered_set<std::string> fields = {"avatar", "photo", "resumePhoto", "logo", "companyLogo"};
  return fields;
}

bool acceptableImageReference(const std::string& s) {
  for (const char* prefix : {"/api/media/", "/images/", "http://", "https://", "data:image/"})
    if (s.rfind(prefix, 0) == 0) return true;
  return s.empty();
}

}  // namespace

bool isProfileField(const std::string& key) { return profileFields().count(key) > 0; }
bool isServerControlledProfileField(const std::string& key) { return serverControlled().count(key) > 0; }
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
    if (imageFields().count(key)) {
      if (!it->is_string()) continue;
      const auto& s = it->get_ref<const std::string&>();
      if (s.size() > 120000) {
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
