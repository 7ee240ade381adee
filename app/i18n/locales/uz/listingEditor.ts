// Uzbek texts of the listing editor's work sites, prefecture picker, course prices and auto-service workshops.
const listingEditor: Record<string, string> = {
  adHiringScope: "Ish joyi va yollash manzili",
  adScopeHeadquarters: "Bosh ofis yoki asosiy maktabda",
  adScopeBranch: "Har bir filial bo'yicha",
  adBranchDefaultName: "Filial ",
  adBranchName: "Filial nomi",
  adTrainLine: "Temir yo'l liniyasi",
  adWalkMinutes: "Bekatdan piyoda (daqiqa)",
  adHeadcount: "Kerakli xodimlar soni",
  adBranchPhonePrivate: "Telefon raqamini ko'rsatmaslik",
  adBranchPhonePrivateHint: "Nomzodlar quyidagini ko'radi",
  adRemoveBranch: "Bu filialni o'chirish",
  adAddBranch: "+ Filial qo'shish",
  selectPrefecture: "Prefekturani tanlang",
  adCoursePrices: "Har bir kurs narxi (soliq bilan)",
  adCourseSubsidy: "O'quv subsidiyasi qo'llanadi",
  adPriceSummary: "Narx matni",
};

export default listingEditor;
