#include "accounts/profile_field_list.hpp"

#include <algorithm>

namespace zelvo::accounts {
namespace {

constexpr auto Value = ProfileFieldKind::Value;
constexpr auto Image = ProfileFieldKind::Image;
constexpr auto Client = ProfileFieldWriter::Client;
constexpr auto Server = ProfileFieldWriter::Server;

// Order is the order the app's generated list keeps; it means nothing else.
constexpr ProfileField kFields[] = {
    {"fullName", Value, Client},
    {"furigana", Value, Client},
    {"birthDate", Value, Client},
    {"gender", Value, Client},
    {"birthPlace", Value, Client},
    {"nationality", Value, Client},
    {"nationalityCode", Value, Client},
    {"avatar", Image, Client},
    {"photo", Image, Client},
    {"resumePhoto", Image, Client},
    {"logo", Image, Client},
    {"companyLogo", Image, Client},
    {"residenceCountry", Value, Client},
    {"postalCode", Value, Client},
    {"prefecture", Value, Client},
    {"city", Value, Client},
    {"town", Value, Client},
    {"address", Value, Client},
    {"addressFurigana", Value, Client},
    {"addressHistory", Value, Client},
    {"phone", Value, Client},
    {"email", Value, Server},
    {"isEmailVerified", Value, Server},
    {"licenseType", Value, Client},
    {"licenseOrigin", Value, Client},
    {"licenseTransmission", Value, Client},
    {"maxDrivenTonnage", Value, Client},
    {"gaimenStay3Months", Value, Client},
    {"motivation", Value, Client},
    {"motivationJa", Value, Client},
    {"motivationPresetId", Value, Client},
    {"selfPR", Value, Client},
    {"selfPRJa", Value, Client},
    {"selfPRPresetId", Value, Client},
    {"hobbies", Value, Client},
    {"personalRequests", Value, Client},
    {"desiredConditions", Value, Client},
    {"drivingRecord", Value, Client},
    {"education", Value, Client},
    {"educationHistory", Value, Client},
    {"workHistory", Value, Client},
    {"driverLicenses", Value, Client},
    {"techCertificates", Value, Client},
    {"jlptStatus", Value, Client},
    {"savedItems", Value, Client},
    {"vehicles", Value, Client},
    {"hasPrivateVehicle", Value, Client},
    {"companyName", Value, Client},
    {"companyNameJa", Value, Client},
    {"companyNameKana", Value, Client},
    {"companyType", Value, Server},
    {"representativeName", Value, Client},
    {"contactPerson", Value, Client},
    {"companyPhone", Value, Client},
    {"corporateNumber", Value, Client},
    {"invoiceNumber", Value, Client},
    {"registryChecked", Value, Server},
    {"registryVerifiedAt", Value, Server},
    {"registryCompanyName", Value, Client},
    {"registryAddress", Value, Client},
    {"isContractVerified", Value, Server},
    {"contractRequestedAt", Value, Server},
    {"verifiedAt", Value, Server},
    {"establishedYear", Value, Client},
    {"capital", Value, Client},
    {"employeeCount", Value, Client},
    {"fleetSize", Value, Client},
    {"businessTypes", Value, Client},
    {"companyDescription", Value, Client},
    {"companyDesc", Value, Client},
    {"website", Value, Client},
    {"businessHours", Value, Client},
    {"holidays", Value, Client},
    {"companyPostalCode", Value, Client},
    {"companyPrefecture", Value, Client},
    {"companyCity", Value, Client},
    {"companyTown", Value, Client},
    {"companyBuilding", Value, Client},
    {"companyAddress", Value, Client},
    {"schoolAccreditation", Value, Client},
    {"schoolCourses", Value, Client},
    {"schoolLangs", Value, Client},
    {"schoolFacilities", Value, Client},
    {"schoolVehicleCount", Value, Client},
    {"branches", Value, Client},
    {"verificationStatus", Value, Server},
    {"verificationDocName", Value, Client},
    {"verificationSubmittedAt", Value, Server},
    {"visaStatus", Value, Client},
    {"residesInJapan", Value, Client},
    {"hasJapaneseLicense", Value, Client},
    {"japaneseLicenseClass", Value, Client},
    {"targetSector", Value, Client},
    {"subSector", Value, Client},
    {"stayDaysConfirmed", Value, Client},
    {"stayDays", Value, Client},
    {"stayDaysInIssuingCountry", Value, Client},
    {"firstLicenseIssueDate", Value, Client},
    {"licenseIssueDate", Value, Client},
    {"suspendedDays", Value, Client},
    {"licenseCategory", Value, Client},
    {"jlptLevel", Value, Client},
    {"jftBasicPassed", Value, Client},
    {"hasLearningPlan15_16", Value, Client},
    {"isRemoteIslandOrPeninsula", Value, Client},
    {"hasMunicipalConsent15_17", Value, Client},
    {"hasIctEmergencySystem", Value, Client},
    {"confirmedNoDepositOrPenalty", Value, Client},
    {"completedNewDriverTraining", Value, Client},
    {"thirdPartySharingConsentGranted", Value, Client},
    {"foreignLicenseNumber", Value, Client},
    {"foreignLicenseIssueDate", Value, Client},
    {"foreignLicenseExpiryDate", Value, Client},
    {"stayPeriodsInIssuingCountry", Value, Client},
    {"classNkSubsector", Value, Client},
    {"classNkPassDate", Value, Client},
    {"classNkDate", Value, Client},
    {"japaneseTests", Value, Client},
    {"drivingHistory", Value, Client},
    {"currentResidenceLocation", Value, Client},
    {"currentVisaStatus", Value, Client},
    {"japaneseLicenseClasses", Value, Client},
    {"gaimenKirikaeStage", Value, Client},
    {"hasSupportOrganization", Value, Client},
    {"consentThirdPartyVisaExport", Value, Client},
    {"consentPassportSelfCheck", Value, Client},
    {"consentDirectApplication", Value, Client},
    {"sswConsents", Value, Client},
    {"sswReadinessAnswers", Value, Client},
    {"calendarNotes", Value, Client},
    {"companyEmployees", Value, Client},
    {"agentSupportOptIn", Value, Client},
    {"agentSupportLangs", Value, Client},
    {"tenkoVideoMediaId", Value, Server},
    {"hasTenkoVideo", Value, Server},
    {"stayPeriods", Value, Client},
    {"originalLicenseIssueDate", Value, Client},
    {"requiresDrivingRecordCert", Value, Client},
    {"hasClassNkPass", Value, Client},
    {"agencyProfile", Value, Server},
    {"serviceCertification", Value, Client},
    {"supportedVehicleClasses", Value, Client},
    {"supportedLanguages", Value, Client},
};

}  // namespace

std::span<const ProfileField> profileFields() { return kFields; }

const ProfileField* findProfileField(std::string_view name) {
  const auto* it =
      std::find_if(std::begin(kFields), std::end(kFields), [&](const ProfileField& f) { return f.name == name; });
  return it == std::end(kFields) ? nullptr : it;
}

bool hasImageReferencePrefix(std::string_view value) {
  return std::any_of(std::begin(kImageReferencePrefixes), std::end(kImageReferencePrefixes),
                     [&](std::string_view prefix) { return value.starts_with(prefix); });
}

json::Value profileFieldTableJson() {
  json::Value fields = json::Value::array();
  for (const auto& f : kFields) {
    json::Value row = json::Value::object();
    row.set("name", f.name);
    row.set("kind", f.kind == ProfileFieldKind::Image ? "image" : "value");
    row.set("writer", f.writer == ProfileFieldWriter::Server ? "server" : "client");
    fields.push(std::move(row));
  }
  json::Value prefixes = json::Value::array();
  for (auto prefix : kImageReferencePrefixes) prefixes.push(json::Value(prefix));
  json::Value table = json::Value::object();
  table.set("fields", std::move(fields));
  table.set("maxImageReferenceLength", static_cast<double>(kMaxImageReferenceLength));
  table.set("imageReferencePrefixes", std::move(prefixes));
  return table;
}

}  // namespace zelvo::accounts
