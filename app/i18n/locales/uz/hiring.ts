// Uzbek texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "Suhbat kunini bugundan boshlab 30 kun ichidan tanlang.",
  invalidInterviewSlot: "Suhbat vaqtini taklif qilingan vaqt oraliqlaridan tanlang.",
  invalidInterviewMode: "Suhbat usulini tanlang.",
  invalidProposedSlot: "Taklif qilingan vaqtlar orasida tanlab bo'lmaydigan sana yoki vaqt bor. Uni o'chirib, qaytadan tanlang.",
  tooManyProposedSlots: "Ko'pi bilan 7 ta vaqt taklif qilish mumkin.",
};

export default hiring;
