// Yangilanish ekranlari: majburiy yangilash oynasi, yangilanish banneri va "yangilandi" xabari.
export default {
  updateRequiredTitle: 'Yangilash talab etiladi',
  updateRequiredBody: "Qo'ng'iroqlar va vakansiyalarga arizalardan xavfsiz foydalanishda davom etish uchun Zelvo'ni eng so'nggi versiyaga (v{{version}}) yangilang.",
  updateNow: 'Hozir yangilash',
  restartToApply: "Qo'llash uchun qayta ishga tushirish",
  updateDownloadingButton: 'Yuklab olinmoqda ({{progress}}%)',
  appUpdateTitle: 'Ilova yangilanishi',
  updateDownloadingBanner: 'v{{version}} yangilanishi fonda yuklab olinmoqda... {{progress}}%',
  updateReadyBanner: "v{{version}} yangilanishi yuklab olindi va tekshirildi — ishga tushirishga tayyor",
  updateAvailableBanner: 'Yangi v{{version}} versiyasi mavjud',
  updateFailedBanner: "Yangilanishni o'rnatib bo'lmadi: {{message}}",
  updateRestartButton: 'Qayta ishga tushirish',
  updateButton: 'Yangilash',
  dismissUpdateBanner: 'Yangilanish xabarini yopish',
  updatedNotice: "Eng so'nggi versiyaga (v{{version}}) yangilandi.",
};
