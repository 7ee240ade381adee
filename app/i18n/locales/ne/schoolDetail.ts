// ड्राइभिङ स्कुलको विवरण: लोड हुँदै, हटाइएको विज्ञापन, शुल्क, ठेगाना, फोन, भर्ना।
export default {
  schoolLoading: "लोड हुँदैछ…",
  schoolNotFound: "यो ड्राइभिङ स्कुल अब सूचीमा छैन।",
  schoolCustomPrice: "शुल्क सहमतिअनुसार",
  schoolCourses: "कोर्सहरू",
  schoolAddress: "ठेगाना",
  schoolAddressMaskedNotice: "अन्तर्वार्ता तय भएपछि पूरा ठेगाना दिइनेछ",
  schoolStation: "नजिकको स्टेसन",
  schoolPhone: "फोन",
  schoolPhoneHidden: "अन्तर्वार्ता वा आवेदनपछि दिइनेछ",
  schoolEmail: "इमेल",
  schoolApplyNow: "भर्नाका लागि आवेदन",
  schoolApplied: "आवेदन दिइयो",
};
