// Nepali texts of the listing editor's work sites, prefecture picker, course prices and auto-service workshops.
const listingEditor: Record<string, string> = {
  adHiringScope: "कार्यस्थल",
  adScopeHeadquarters: "मुख्य कार्यालयमा",
  adScopeBranch: "शाखा अनुसार",
  adBranchDefaultName: "शाखा ",
  adBranchName: "शाखाको नाम",
  adTrainLine: "रेल लाइन",
  adWalkMinutes: "स्टेसनबाट पैदल (मिनेट)",
  adHeadcount: "आवश्यक सङ्ख्या",
  adBranchPhonePrivate: "फोन नम्बर निजी राख्नुहोस्",
  adBranchPhonePrivateHint: "आवेदकहरूले यसको सट्टा देख्छन्",
  adRemoveBranch: "यो शाखा हटाउनुहोस्",
  adAddBranch: "+ शाखा थप्नुहोस्",
  selectPrefecture: "प्रिफेक्चर छान्नुहोस्",
  adCoursePrices: "प्रत्येक कोर्सको शुल्क (कर सहित)",
  adCourseSubsidy: "तालिम अनुदानका लागि योग्य",
  adPriceSummary: "देखाइने शुल्क",
};

export default listingEditor;
