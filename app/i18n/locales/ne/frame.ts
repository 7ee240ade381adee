// Nepali texts of the window's frame: crash screen, call companion, tab bar, titles, request banners.
const frame: Record<string, string> = {
  crashTitle: "अनपेक्षित त्रुटि भयो",
  crashSubtitle: "Zelvo Guardian ले यो त्रुटिलाई अलग गर्‍यो",
  crashMessage: "तपाईंको खाता सुरक्षित छ। तुरुन्तै जारी राख्न एप फेरि लोड गर्नुहोस् वा स्थानीय ड्राफ्टहरू स्वतः मर्मत गर्नुहोस्।",
  crashReload: "एप फेरि लोड गर्नुहोस्",
  crashRepair: "ड्राफ्ट मर्मत गरी पुनःसुरु गर्नुहोस्",
  crashDetails: "प्राविधिक विवरण",
  callCompanionFallbackTitle: "Zelvo Meet प्रत्यक्ष सत्र",
  callCompanionMinimized: "कल सानो बनाइएको छ र अझै चलिरहेको छ।",
  callCompanionReturnButton: "🎥 बैठक चलिरहेको छ — पूरा स्क्रिनमा फर्कनुहोस्",
  callCompanionGuestButton: "जागिर र ड्राइभिङ स्कूल हेर्नुहोस् (अतिथि मोड)",
  navService: "सेवा",
  documentTitleHome: "Zelvo — जापानमा चालकहरूका लागि काम र सिकाइ",
  langSelectTagline: "ゼルボ — जापानमा तपाईंको मार्ग",
  incidentDuplicateEmail: "यो इमेल पहिले नै दर्ता भइसकेको छ। इमेल फिल्ड सम्पादनका लागि खोलिएको छ, वा तपाईं सिधै साइन इनमा जान सक्नुहुन्छ।",
  incidentRoleMismatch: "छानिएको भूमिका (चालक वा कम्पनी) यो खातासँग मेल खाँदैन। साइन इन गर्न भूमिका बदल्नुहोस्।",
  incidentRateLimited: "छोटो समयमा धेरै अनुरोधहरू पठाइए। कृपया केही बेर पर्खेर फेरि प्रयास गर्नुहोस्।",
  incidentPayloadTooLarge: "अपलोड गरिएको तस्बिर वा डाटा धेरै ठूलो छ। कृपया सानो फाइल प्रयास गर्नुहोस्।",
  incidentNetworkUnreachable: "सर्भरसम्म पुग्न सकिएन (यो पासवर्ड त्रुटि होइन)। कृपया आफ्नो नेटवर्क जडान जाँच गर्नुहोस्।",
  incidentServerBusy: "सर्भर अस्थायी रूपमा व्यस्त छ (HTTP {{status}})। तपाईंले भरेको विवरण सुरक्षित राखिएको छ।",
};

export default frame;
