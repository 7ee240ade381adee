// अपडेटसम्बन्धी स्क्रिन: अनिवार्य अपडेट संवाद, अपडेट ब्यानर र "अपडेट भयो" सूचना।
export default {
  updateRequiredTitle: 'अपडेट आवश्यक छ',
  updateRequiredBody: 'कल र जागिरका आवेदनहरू सुरक्षित रूपमा प्रयोग गरिरहन Zelvo लाई नवीनतम संस्करण (v{{version}}) मा अपडेट गर्नुहोस्।',
  updateNow: 'अहिले अपडेट गर्नुहोस्',
  restartToApply: 'लागू गर्न पुनः सुरु गर्नुहोस्',
  updateDownloadingButton: 'डाउनलोड हुँदैछ ({{progress}}%)',
  appUpdateTitle: 'एप अपडेट',
  updateDownloadingBanner: 'अपडेट v{{version}} पृष्ठभूमिमा डाउनलोड हुँदैछ... {{progress}}%',
  updateReadyBanner: 'अपडेट v{{version}} डाउनलोड र प्रमाणित भयो — सुरु गर्न तयार छ',
  updateAvailableBanner: 'नयाँ संस्करण v{{version}} उपलब्ध छ',
  updateFailedBanner: 'अपडेट स्थापना गर्न सकिएन: {{message}}',
  updateRestartButton: 'पुनः सुरु गर्नुहोस्',
  updateButton: 'अपडेट गर्नुहोस्',
  dismissUpdateBanner: 'अपडेट सूचना बन्द गर्नुहोस्',
  updatedNotice: 'नवीनतम संस्करण (v{{version}}) मा अपडेट भयो।',
};
