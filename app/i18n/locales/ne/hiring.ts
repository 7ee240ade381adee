// Nepali texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "आजदेखि ३० दिनभित्रको अन्तर्वार्ता मिति छान्नुहोस्।",
  invalidInterviewSlot: "अन्तर्वार्ताको समय उपलब्ध समय-खण्डहरूबाट छान्नुहोस्।",
  invalidInterviewMode: "अन्तर्वार्ताको तरिका छान्नुहोस्।",
  invalidProposedSlot: "प्रस्तावित समयमध्ये छान्न नमिल्ने मिति वा समय छ। त्यसलाई हटाएर फेरि छान्नुहोस्।",
  tooManyProposedSlots: "बढीमा ७ वटा समय प्रस्ताव गर्न सकिन्छ।",
  notesLoading: "सर्भरमा भएका नोटहरू लोड हुँदैछन्…",
  notesSaving: "नोट सेभ हुँदैछ…",
  notesSynced: "✓ नोटहरू सर्भरमा सेभ भएका छन्",
  notesLoadFailed: "सर्भरका नोटहरू लोड गर्न सकिएन। यो उपकरणमा सेभ भएका नोटहरू देखाइँदैछ।",
  notesRetryLoad: "फेरि लोड गर्नुहोस्",
  notesSaveFailed: "नोट सर्भरमा सेभ गर्न सकिएन। यो उपकरणमा भने सेभ छ।",
  notesRetrySave: "फेरि सेभ गर्नुहोस्",
  notesConflict: "यो उपकरणको नोटमा सर्भरमा सेभ नभएका परिवर्तनहरू छन्, र सर्भरको नोट अर्को उपकरणबाट परिवर्तन गरिएको छ। कुन राख्ने?",
  notesKeepDevice: "यो उपकरणको नोट सेभ गर्नुहोस्",
  notesUseServer: "सर्भरको नोट प्रयोग गर्नुहोस्",
  driverMemoOpen: "📝 मेरो निजी नोट",
};

export default hiring;
