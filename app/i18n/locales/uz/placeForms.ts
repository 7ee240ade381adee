// Uzbek texts of the place picker and the branch (work site) form checks.
const placeForms: Record<string, string> = {
  placePickerNothingFound: "Mos keladigan narsa topilmadi",
  placePickerCustomLabel: "Boshqa (qo'lda kiriting):",
  placePickerSearch: "Qidirish",
  placePickerUse: "Tanlash",
  branchCheckMissing: "Filial ma'lumotlari yo'q",
  branchCheckName: "Filial nomini kiriting",
  branchCheckPostalRequired: "Pochta indeksini kiriting",
  branchCheckPostalFormat: "Pochta indeksi 7 ta raqam bo'lsin (masalan, 100-0001)",
  branchCheckPrefecture: "Prefekturani tanlang",
  branchCheckCity: "Shahar yoki tumanni kiriting",
  branchCheckTown: "Ko'cha va uy raqamini kiriting",
  branchCheckPhoneRequired: "Telefon raqamini kiriting",
  branchCheckPhoneFormat: "Telefon raqami noto'g'ri (masalan, 03-1234-5678)",
  branchCheckWalk: "Piyoda yurish vaqtini raqamda kiriting",
  branchCheckHeadcount: "Kerakli xodimlar soni 1 yoki undan ko'p bo'lsin",
};

export default placeForms;
