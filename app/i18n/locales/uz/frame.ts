// Uzbek texts of the window's frame: crash screen, call companion, tab bar, titles, request banners.
const frame: Record<string, string> = {
  crashTitle: "Kutilmagan xatolik",
  crashSubtitle: "Zelvo Guardian bu nosozlikni ajratib oldi",
  crashMessage: "Hisobingiz xavfsiz. Davom etish uchun ilovani qayta yuklang yoki mahalliy qoralamalarni avtomatik tiklang.",
  crashReload: "Qayta yuklash",
  crashRepair: "Qoralamalarni tiklab, davom etish",
  crashDetails: "Texnik tafsilotlar",
  callCompanionFallbackTitle: "Zelvo Meet jonli seansi",
  callCompanionMinimized: "Qo'ng'iroq kichraytirilgan, lekin davom etmoqda.",
  callCompanionReturnButton: "🎥 Uchrashuv davom etmoqda — To'liq ekranga qaytish",
  callCompanionGuestButton: "Vakansiyalar va avtomaktablarni ko'rish (mehmon rejimi)",
  navService: "Servis",
  documentTitleHome: "Zelvo — Yaponiyada haydovchilar uchun ish va ta'lim",
  langSelectTagline: "ゼルボ — Yaponiyadagi yo'lingiz",
  incidentDuplicateEmail: "Bu elektron pochta allaqachon ro'yxatdan o'tgan. Pochta maydoni tahrirlash uchun ochildi, yoki to'g'ridan-to'g'ri Kirish sahifasiga o'tishingiz mumkin.",
  incidentRoleMismatch: "Tanlangan rol (Haydovchi yoki Kompaniya) bu akkauntga mos kelmaydi. Kirish uchun rolni almashtiring.",
  incidentRateLimited: "Qisqa vaqtda ko'p so'rov yuborildi. Biroz kutib qayta urinib ko'ring.",
  incidentPayloadTooLarge: "Yuklangan rasm yoki ma'lumot hajmi juda katta. Kichikroq fayl bilan urinib ko'ring.",
  incidentNetworkUnreachable: "Server bilan bog'lanib bo'lmadi (bu parol xatosi emas). Internet aloqangizni tekshiring.",
  incidentServerBusy: "Server vaqtincha band (HTTP {{status}}). Kiritgan ma'lumotlaringiz saqlab qolindi.",
};

export default frame;
