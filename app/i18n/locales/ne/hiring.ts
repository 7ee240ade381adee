// Nepali texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "आजदेखि ३० दिनभित्रको अन्तर्वार्ता मिति छान्नुहोस्।",
  invalidInterviewSlot: "अन्तर्वार्ताको समय उपलब्ध समय-खण्डहरूबाट छान्नुहोस्।",
  invalidInterviewMode: "अन्तर्वार्ताको तरिका छान्नुहोस्।",
  invalidProposedSlot: "प्रस्तावित समयमध्ये छान्न नमिल्ने मिति वा समय छ। त्यसलाई हटाएर फेरि छान्नुहोस्।",
  tooManyProposedSlots: "बढीमा ७ वटा समय प्रस्ताव गर्न सकिन्छ।",
};

export default hiring;
