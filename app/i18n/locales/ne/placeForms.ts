// Nepali texts of the place picker and the branch (work site) form checks.
const placeForms: Record<string, string> = {
  placePickerNothingFound: "मिल्दो वस्तु फेला परेन",
  placePickerCustomLabel: "अन्य (आफैं लेख्नुहोस्):",
  placePickerSearch: "खोज्नुहोस्",
  placePickerUse: "छान्नुहोस्",
  branchCheckMissing: "शाखाको विवरण छैन",
  branchCheckName: "शाखाको नाम लेख्नुहोस्",
  branchCheckPostalRequired: "हुलाक कोड लेख्नुहोस्",
  branchCheckPostalFormat: "हुलाक कोड ७ अङ्कको हुनुपर्छ (जस्तै 100-0001)",
  branchCheckPrefecture: "प्रिफेक्चर छान्नुहोस्",
  branchCheckCity: "सहर वा नगर लेख्नुहोस्",
  branchCheckTown: "टोल र घर नम्बर लेख्नुहोस्",
  branchCheckPhoneRequired: "फोन नम्बर लेख्नुहोस्",
  branchCheckPhoneFormat: "फोन नम्बर मिलेन (जस्तै 03-1234-5678)",
  branchCheckWalk: "हिँड्ने समय (मिनेट) अङ्कमा लेख्नुहोस्",
  branchCheckHeadcount: "चाहिने कामदार संख्या १ वा बढी हुनुपर्छ",
};

export default placeForms;
