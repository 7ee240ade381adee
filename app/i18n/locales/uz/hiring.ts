// Uzbek texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "Suhbat kunini bugundan boshlab 30 kun ichidan tanlang.",
  invalidInterviewSlot: "Suhbat vaqtini taklif qilingan vaqt oraliqlaridan tanlang.",
  invalidInterviewMode: "Suhbat usulini tanlang.",
  invalidProposedSlot: "Taklif qilingan vaqtlar orasida tanlab bo'lmaydigan sana yoki vaqt bor. Uni o'chirib, qaytadan tanlang.",
  tooManyProposedSlots: "Ko'pi bilan 7 ta vaqt taklif qilish mumkin.",
  notesLoading: "Serverdagi eslatmalar yuklanmoqda…",
  notesSaving: "Eslatma saqlanmoqda…",
  notesSynced: "✓ Eslatmalar serverda saqlangan",
  notesLoadFailed: "Serverdagi eslatmalarni yuklab bo'lmadi. Shu qurilmada saqlangan eslatmalar ko'rsatilmoqda.",
  notesRetryLoad: "Qayta yuklash",
  notesSaveFailed: "Eslatmani serverga saqlab bo'lmadi. U shu qurilmada saqlanib qoldi.",
  notesRetrySave: "Qayta saqlash",
  notesConflict: "Shu qurilmadagi eslatmada serverga saqlanmagan o'zgarish bor, serverdagi eslatma esa boshqa qurilmada o'zgartirilgan. Qaysi birini qoldirasiz?",
  notesKeepDevice: "Shu qurilmadagi eslatmani saqlash",
  notesUseServer: "Serverdagi eslatmani olish",
  driverMemoOpen: "📝 Shaxsiy eslatma",
};

export default hiring;
