// Avtomaktab tafsilotlari: yuklanish, tugagan e'lon, narx, manzil, telefon, ariza.
export default {
  schoolLoading: "Yuklanmoqda…",
  schoolNotFound: "Bu avtomaktab endi ro'yxatda yo'q.",
  schoolCustomPrice: "Narx kelishiladi",
  schoolCourses: "Kurslar",
  schoolAddress: "Manzil",
  schoolAddressMaskedNotice: "To'liq manzil suhbat belgilanganda ochiladi",
  schoolStation: "Eng yaqin bekat",
  schoolPhone: "Telefon",
  schoolPhoneHidden: "Suhbat yoki arizadan so'ng ochiladi",
  schoolEmail: "Elektron pochta",
  schoolApplyNow: "O'qishga yozilish",
  schoolApplied: "Ariza yuborilgan",
};
