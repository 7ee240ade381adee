// The profile fields that may be kept on the device and copied into applications. Anything else a server
// record carries (tokens, moderation data, internal flags) never reaches a stored profile.

export const PROFILE_FIELDS = [
  'fullName', 'furigana', 'birthDate', 'gender', 'birthPlace', 'nationality', 'nationalityCode', 'avatar', 'photo',
  'resumePhoto', 'logo', 'companyLogo', 'residenceCountry', 'postalCode', 'prefecture', 'city', 'town', 'address',
  'addressFurigana', 'addressHistory', 'phone', 'email', 'isEmailVerified', 'licenseType', 'licenseOrigin',
  'licenseTransmission', 'maxDrivenTonnage', 'gaimenStay3Months', 'motivation', 'motivationJa', 'motivationPresetId',
  'selfPR', 'selfPRJa', 'selfPRPresetId', 'hobbies', 'personalRequests', 'desiredConditions', 'drivingRecord',
  'education', 'educationHistory', 'workHistory', 'driverLicenses', 'techCertificates', 'jlptStatus', 'savedItems',
  'vehicles', 'hasPrivateVehicle', 'companyName', 'companyNameJa', 'companyNameKana', 'companyType',
  'representativeName', 'contactPerson', 'companyPhone', 'corporateNumber', 'invoiceNumber', 'registryChecked',
  'registryVerifiedAt', 'registryCompanyName', 'registryAddress', 'isContractVerified', 'contractRequestedAt',
  'verifiedAt', 'establishedYear', 'capital', 'employeeCount', 'fleetSize', 'businessTypes', 'companyDescription',
  'companyDesc', 'website', 'businessHours', 'holidays', 'companyPostalCode', 'companyPrefecture', 'companyCity',
  'companyTown', 'companyBuilding', 'companyAddress', 'schoolAccreditation', 'schoolCourses', 'schoolLangs',
  'schoolFacilities', 'schoolVehicleCount', 'branches', 'verificationStatus', 'verificationDocName',
  'verificationSubmittedAt', 'visaStatus', 'residesInJapan', 'hasJapaneseLicense', 'japaneseLicenseClass',
  'targetSector', 'subSector', 'stayDaysConfirmed', 'stayDays', 'stayDaysInIssuingCountry', 'firstLicenseIssueDate',
  'licenseIssueDate', 'suspendedDays', 'licenseCategory', 'jlptLevel', 'jftBasicPassed', 'hasLearningPlan15_16',
  'isRemoteIslandOrPeninsula', 'hasMunicipalConsent15_17', 'hasIctEmergencySystem', 'confirmedNoDepositOrPenalty',
  'completedNewDriverTraining', 'thirdPartySharingConsentGranted', 'foreignLicenseNumber', 'foreignLicenseIssueDate',
  'foreignLicenseExpiryDate', 'stayPeriodsInIssuingCountry', 'classNkSubsector', 'classNkPassDate', 'classNkDate',
  'japaneseTests', 'drivingHistory', 'currentResidenceLocation', 'currentVisaStatus', 'japaneseLicenseClasses',
  'gaimenKirikaeStage', 'hasSupportOrganization', 'consentThirdPartyVisaExport', 'consentPassportSelfCheck',
  'consentDirectApplication', 'sswConsents', 'sswReadinessAnswers', 'calendarNotes', 'companyEmployees',
  'agentSupportOptIn', 'agentSupportLangs', 'tenkoVideoMediaId', 'hasTenkoVideo', 'stayPeriods',
  'originalLicenseIssueDate', 'requiresDrivingRecordCert', 'hasClassNkPass', 'agencyProfile',
] as const;

export type ProfileField = (typeof PROFILE_FIELDS)[number];

const IMAGE_FIELDS = new Set(['avatar', 'photo', 'resumePhoto', 'logo', 'companyLogo']);
const MAX_IMAGE_TEXT = 120_000;
const IMAGE_PREFIXES = ['/api/media/', '/images/', 'http://', 'https://', 'data:image/'];

function isKeepableImage(value: unknown): boolean {
  return typeof value === 'string' && value.length <= MAX_IMAGE_TEXT && IMAGE_PREFIXES.some((prefix) => value.startsWith(prefix));
}

export function pickProfileFields(source: Record<string, unknown> | null | undefined): Partial<Record<ProfileField, unknown>> {
  const out: Partial<Record<ProfileField, unknown>> = {};
  if (!source || typeof source !== 'object') return out;
  for (const field of PROFILE_FIELDS) {
    const value = source[field];
    if (value === undefined) continue;
    if (IMAGE_FIELDS.has(field) && !isKeepableImage(value)) continue;
    out[field] = value;
  }
  return out;
}
