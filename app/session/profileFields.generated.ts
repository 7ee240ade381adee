// Generated from the engine's profile field table (core/accounts/profile_field_list.cpp) by
// core/accounts/profile_fields_ts.mjs: change the table and run the script, never this file.

export const PROFILE_FIELDS = [
  'fullName', 'furigana', 'birthDate', 'gender', 'birthPlace', 'nationality', 'nationalityCode', 'avatar',
  'photo', 'resumePhoto', 'logo', 'companyLogo', 'residenceCountry', 'postalCode', 'prefecture', 'city',
  'town', 'address', 'addressFurigana', 'addressHistory', 'phone', 'email', 'isEmailVerified', 'licenseType',
  'licenseOrigin', 'licenseTransmission', 'maxDrivenTonnage', 'gaimenStay3Months', 'motivation',
  'motivationJa', 'motivationPresetId', 'selfPR', 'selfPRJa', 'selfPRPresetId', 'hobbies',
  'personalRequests', 'desiredConditions', 'drivingRecord', 'education', 'educationHistory', 'workHistory',
  'driverLicenses', 'techCertificates', 'jlptStatus', 'savedItems', 'vehicles', 'hasPrivateVehicle',
  'companyName', 'companyNameJa', 'companyNameKana', 'companyType', 'representativeName', 'contactPerson',
  'companyPhone', 'corporateNumber', 'invoiceNumber', 'registryChecked', 'registryVerifiedAt',
  'registryCompanyName', 'registryAddress', 'isContractVerified', 'contractRequestedAt', 'verifiedAt',
  'establishedYear', 'capital', 'employeeCount', 'fleetSize', 'businessTypes', 'companyDescription',
  'companyDesc', 'website', 'businessHours', 'holidays', 'companyPostalCode', 'companyPrefecture',
  'companyCity', 'companyTown', 'companyBuilding', 'companyAddress', 'schoolAccreditation', 'schoolCourses',
  'schoolLangs', 'schoolFacilities', 'schoolVehicleCount', 'branches', 'verificationStatus',
  'verificationDocName', 'verificationSubmittedAt', 'visaStatus', 'residesInJapan', 'hasJapaneseLicense',
  'japaneseLicenseClass', 'targetSector', 'subSector', 'stayDaysConfirmed', 'stayDays',
  'stayDaysInIssuingCountry', 'firstLicenseIssueDate', 'licenseIssueDate', 'suspendedDays',
  'licenseCategory', 'jlptLevel', 'jftBasicPassed', 'hasLearningPlan15_16', 'isRemoteIslandOrPeninsula',
  'hasMunicipalConsent15_17', 'hasIctEmergencySystem', 'confirmedNoDepositOrPenalty',
  'completedNewDriverTraining', 'thirdPartySharingConsentGranted', 'foreignLicenseNumber',
  'foreignLicenseIssueDate', 'foreignLicenseExpiryDate', 'stayPeriodsInIssuingCountry', 'classNkSubsector',
  'classNkPassDate', 'classNkDate', 'japaneseTests', 'drivingHistory', 'currentResidenceLocation',
  'currentVisaStatus', 'japaneseLicenseClasses', 'gaimenKirikaeStage', 'hasSupportOrganization',
  'consentThirdPartyVisaExport', 'consentPassportSelfCheck', 'consentDirectApplication', 'sswConsents',
  'sswReadinessAnswers', 'calendarNotes', 'companyEmployees', 'agentSupportOptIn', 'agentSupportLangs',
  'tenkoVideoMediaId', 'hasTenkoVideo', 'stayPeriods', 'originalLicenseIssueDate',
  'requiresDrivingRecordCert', 'hasClassNkPass', 'agencyProfile', 'serviceCertification',
  'supportedVehicleClasses', 'supportedLanguages',
] as const;

/** References to images: kept only with one of the prefixes and within the length. */
export const IMAGE_PROFILE_FIELDS: readonly string[] = [
  'avatar', 'photo', 'resumePhoto', 'logo', 'companyLogo',
];

/** Written by the server alone (verification, registry checks, uploads); a client's value is ignored. */
export const SERVER_WRITTEN_PROFILE_FIELDS: readonly string[] = [
  'email', 'isEmailVerified', 'companyType', 'registryChecked', 'registryVerifiedAt', 'isContractVerified',
  'contractRequestedAt', 'verifiedAt', 'verificationStatus', 'verificationSubmittedAt', 'tenkoVideoMediaId',
  'hasTenkoVideo', 'agencyProfile',
];

export const MAX_IMAGE_REFERENCE_LENGTH = 120000;

export const IMAGE_REFERENCE_PREFIXES: readonly string[] = ['/api/media/', '/images/', 'http://', 'https://', 'data:image/'];
